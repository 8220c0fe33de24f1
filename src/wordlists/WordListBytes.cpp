#include "WordListBytes.h"
#include "platform/Messages.h"

#include "platform/Cp1252.h"
#include "platform/TextFile.h"

namespace {

QString hex(unsigned char byte)
{
    // Pads to two upper-case digits: byte 10 gives "a", then "A", then "0A", so "0x0A".
    return QStringLiteral("0x%1").arg(QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0')));
}

// Length of the UTF-8 multi-byte sequence starting at `at`, or 0. A real
// Windows-1252 word never holds such a pair ("Ã©" for "é"), so one found
// means the file was saved in the wrong encoding.
int utf8SequenceAt(const QByteArray &bytes, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(bytes.at(at));
    int length = 0;
    // Any other lead byte, including 0xC0 and 0xC1, starts no sequence and gives 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || at + length > bytes.size())
        return 0;
    // Every continuation byte must lie in 0x80..0xBF: bytes C3 41 give 0, so a lone 0xC3 followed
    // by plain ASCII is left to be read as a Windows-1252 letter.
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes.at(at + i));
        if (next < 0x80 || next > 0xBF)
            return 0;
    }
    return length;
}

bool undefinedInCp1252(unsigned char byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// The first breach in a line read as UTF-8: a control character.
QString characterBreach(const QString &line)
{
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        // Tested before the control range so that a CR left in the line gets the lone-CR message.
        if (u == u'\r')
            return messages::findingLoneCr();
        // U+FFFD is what QString::fromUtf8 puts in place of invalid bytes. The code is formatted
        // as four upper-case hex digits: 0x1F gives "U+001F".
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xFFFD)
            return messages::findingControlByte(
                QStringLiteral("U+%1").arg(QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'))));
    }
    return {};
}

} // namespace

QString WordListBytes::byteBreach(const QByteArray &line)
{
    // The tests run in order (CR, control byte, UTF-8 sequence, undefined byte), and only the
    // first breach found is returned, so a line gets at most one message.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line.at(i));
        if (byte == '\r')
            return messages::findingLoneCr();
        if (byte < 0x20 || byte == 0x7F)
            return messages::findingControlByte(hex(byte));
        if (const int length = utf8SequenceAt(line, i))
            return messages::findingUtf8Character(QString::fromUtf8(line.mid(i, length)));
        if (undefinedInCp1252(byte))
            return messages::findingUndefinedByte(hex(byte));
    }
    return {};
}

WordListBytes::Lines WordListBytes::scan(const QByteArray &bytes, int expectedLines, QList<ListFinding> *findings)
{
    Lines lines;
    QStringList &items = lines.items;
    qsizetype start = 0;
    // Scriboline reads a list a text editor saved in UTF-8, and writes it
    // back in Windows-1252: the file is reported once, and checked as read.
    const bool utf8 = TextFile::detectEncoding(bytes) == TextEncoding::Utf8;
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (utf8)
        findings->append({0, {}, messages::findingUtf8File(bom)});
    else if (bom)
        findings->append({1, {}, messages::findingBom()});
    // The mark is skipped either way, so that its bytes do not stick to the first item.
    if (bom)
        start = 3;
    const auto decoded = [utf8](const QByteArray &line) {
        return utf8 ? QString::fromUtf8(line) : cp1252::decode(line);
    };
    while (start < bytes.size()) {
        const int lineNumber = int(items.size()) + 1;
        qsizetype end = bytes.indexOf('\n', start);
        QByteArray line;
        if (end < 0) {
            line = bytes.mid(start);
            if (line.endsWith('\r'))
                line.chop(1);
            findings->append({lineNumber, decoded(line), messages::findingNoFinalCrLf()});
            // Setting end to the size makes start pass the end, which ends the loop.
            end = bytes.size();
        } else {
            line = bytes.mid(start, end - start);
            if (line.endsWith('\r'))
                line.chop(1);
            else
                findings->append({lineNumber, decoded(line), messages::findingLfOnly()});
        }
        const QString item = decoded(line);
        // Any CR still in the line is not the one before an LF, so both checks report it as lone.
        const QString breach = utf8 ? characterBreach(item) : byteBreach(line);
        if (!breach.isEmpty()) {
            findings->append({lineNumber, item, breach});
            lines.garbledLines.insert(lineNumber);
        }
        items.append(item);
        start = end + 1;
    }
    // Compared with the expected count after the split; too many or too few lines give one line-0
    // finding.
    if (items.size() != expectedLines)
        findings->append({0, {}, messages::findingLineCount(int(items.size()), expectedLines)});
    return lines;
}
