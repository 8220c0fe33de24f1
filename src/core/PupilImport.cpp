/*
 * Turns the raw bytes of a class list into pupil entries. decode picks the encoding from a byte
 * order mark or the bytes themselves, findSeparator chooses a separator from the first non-blank
 * line, and records splits the text into fields with quotes followed. parse then drops blank
 * records, recognises a header by its name columns and builds one Entry per row, keeping only rows
 * whose full name is not empty.
 */
#include "PupilImport.h"

#include "platform/Cp1252.h"

#include <QStringDecoder>
#include <QStringList>

namespace pupilimport {

namespace {

QString decode(const QByteArray &bytes, QString *encoding)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        *encoding = QStringLiteral("UTF-8");
        // The UTF-8 byte order mark is cut off before decoding.
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        *encoding = QStringLiteral("UTF-16");
        // The byte order mark tells the byte order, and is dropped.
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16.decode(bytes);
    }
    // Pure ASCII, the empty file included, skips the UTF-8 attempt and is read as Windows-1252,
    // which decodes ASCII the same way.
    bool ascii = true;
    for (const char b : bytes)
        ascii = ascii && static_cast<unsigned char>(b) < 0x80;
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        // Bytes that are not valid UTF-8 fall back to Windows-1252.
        if (!utf8.hasError()) {
            *encoding = QStringLiteral("UTF-8");
            return text;
        }
    }
    *encoding = QStringLiteral("Windows-1252");
    return cp1252::decode(bytes);
}

// The first line that holds more than blanks, up to its line end; quotes
// are not followed (a separator inside quotes on the header line is rare).
QChar findSeparator(const QString &text)
{
    qsizetype start = 0;
    QString line;
    // Lines holding only blanks are skipped; if every line is blank, the last one tried counts
    // nothing and the separator stays null.
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        // A last line with no line end runs to the end of the text.
        if (end < 0)
            end = text.size();
        line = text.mid(start, end - start);
        if (!line.trimmed().isEmpty())
            break;
        start = end + 1;
    }
    QChar best;
    qsizetype most = 0;
    for (const QChar candidate : {QChar(u';'), QChar(u'\t'), QChar(u',')}) {
        const qsizetype count = line.count(candidate);
        // The strict comparison keeps the earlier candidate on a tie, giving the order ";", tab,
        // ","; with none present, best stays null.
        if (count > most) {
            most = count;
            best = candidate;
        }
    }
    return best;
}

// Records of fields, quotes followed (a quoted field may hold separators and
// line ends). A null separator gives one field per line.
QList<QStringList> records(const QString &text, QChar separator)
{
    QList<QStringList> out;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool fieldStarted = false; // only blanks so far: a quote opens the field
    const auto endField = [&] {
        fields << field;
        field.clear();
        fieldStarted = false;
    };
    const auto endRecord = [&] {
        endField();
        out << fields;
        fields.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote inside quotes gives one quote character.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                // After the closing quote, characters up to the separator still join the field,
                // and a further quote is kept as text because fieldStarted stays true.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
            // Blanks before the opening quote are discarded.
            field.clear(); // blanks before the quote
        } else if (!separator.isNull() && c == separator) {
            endField();
        } else if (c == u'\n') {
            endRecord();
        } else if (c == u'\r') {
            // For CR LF the CR is skipped and the following LF ends the record, so it ends once.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                continue;
            endRecord(); // a lone CR ends a line too
        } else {
            field += c;
            // Leading blanks do not start the field, so ` "Léa"` still opens a quoted field.
            fieldStarted = fieldStarted || !c.isSpace();
        }
    }
    // A last record without a line end is kept; a text ending with a line end adds no empty
    // record.
    if (!field.isEmpty() || !fields.isEmpty())
        endRecord();
    return out;
}

// "Prénom de l'élève" → "prenom de l'eleve".
QString plain(const QString &header)
{
    // "Prénom" becomes "prenom": the é decomposes into e and a combining accent, which the loop
    // drops.
    const QString decomposed = header.simplified().toLower().normalized(QString::NormalizationForm_D);
    QString out;
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    }
    return out;
}

bool namesColumn(const QString &header, const QString &word)
{
    const QString h = plain(header);
    // With word "nom", "Nom", "Nom de famille" and "nom d'usage" match, while "nombre" does not.
    return h == word || h.startsWith(word + QLatin1Char(' ')) || h.startsWith(word + QLatin1Char('\''))
           || h.startsWith(word + QChar(u'\u2019'));
}

bool blank(const QStringList &fields)
{
    for (const QString &f : fields) {
        if (!f.trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace

Parsed parse(const QByteArray &bytes)
{
    Parsed parsed;
    const QString text = decode(bytes, &parsed.encoding);
    const QChar separator = findSeparator(text);
    QList<QStringList> rows = records(text, separator);
    rows.removeIf(blank);
    if (rows.isEmpty())
        return parsed;

    qsizetype firstColumn = -1;
    qsizetype familyColumn = -1;
    const QStringList &header = rows.first();
    for (qsizetype i = 0; i < header.size(); ++i) {
        // The first matching column of each kind wins, and the else keeps one column from counting
        // as both.
        if (firstColumn < 0 && namesColumn(header.at(i), QStringLiteral("prenom")))
            firstColumn = i;
        else if (familyColumn < 0 && namesColumn(header.at(i), QStringLiteral("nom")))
            familyColumn = i;
    }
    // A header with only one name column still is a header; its column then gives the whole name.
    const bool hasHeader = firstColumn >= 0 || familyColumn >= 0;
    parsed.hasNameColumns = firstColumn >= 0 && familyColumn >= 0;
    if (hasHeader)
        rows.removeFirst();

    const auto at = [](const QStringList &fields, qsizetype i) {
        // A short row lacks the column, and gives an empty field.
        return i >= 0 && i < fields.size() ? fields.at(i).simplified() : QString();
    };
    for (const QStringList &fields : std::as_const(rows)) {
        Entry entry;
        if (parsed.hasNameColumns) {
            entry.firstName = at(fields, firstColumn);
            entry.familyName = at(fields, familyColumn);
        } else if (hasHeader) {
            entry.whole = at(fields, firstColumn >= 0 ? firstColumn : familyColumn);
        } else if (separator == u',') {
            // Without a header a comma is part of the name ("Zoé, la grande").
            entry.whole = fields.join(QLatin1Char(',')).simplified();
        } else {
            // Non-empty fields are joined by one blank: "Martin;;Léa" gives "Martin Léa".
            QStringList parts;
            for (const QString &f : fields) {
                if (!f.simplified().isEmpty())
                    parts << f.simplified();
            }
            entry.whole = parts.join(QLatin1Char(' '));
        }
        // Rows whose name comes out empty are dropped.
        if (!nameOf(entry, Form::FullName).isEmpty())
            parsed.entries.append(entry);
    }
    return parsed;
}

QString nameOf(const Entry &entry, Form form)
{
    // A set whole name wins; when all three fields are empty the empty whole is returned.
    if (!entry.whole.isEmpty() || (entry.firstName.isEmpty() && entry.familyName.isEmpty()))
        return entry.whole;
    if (entry.firstName.isEmpty())
        return entry.familyName;
    if (entry.familyName.isEmpty())
        return entry.firstName;
    switch (form) {
    case Form::FirstName:
        return entry.firstName;
    case Form::FirstNameInitial:
        // "Léa" and "martin" give "Léa M".
        return entry.firstName + QLatin1Char(' ') + entry.familyName.left(1).toUpper();
    case Form::FullName:
        return entry.firstName + QLatin1Char(' ') + entry.familyName;
    }
    // Reached only for a value outside the three Form names.
    return {};
}

} // namespace pupilimport
