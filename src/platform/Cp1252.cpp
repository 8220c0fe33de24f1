/*
 * Converts between Windows-1252 bytes and QString: bytes 0x80..0x9F go through kHighTable, every
 * other byte keeps its value. Encoding looks each character up with byteFor(), which
 * firstUnencodable() also uses to name the first character that does not fit.
 */
#include "Cp1252.h"

#include <array>

namespace {

// 0x80..0x9F; the other bytes map to the Unicode code point of the same value.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Example: U+0041 gives 0x41 and U+00E9 gives 0xE9 directly; a character of the table gives 0x80
// plus its index; anything else gives -1.
int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(kHighTable.size()); ++i) {
        if (kHighTable[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

namespace cp1252 {

QString decode(const QByteArray &bytes)
{
    // One QChar per byte, so the text is sized once and written through a pointer.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u >= 0x80 && u < 0xA0 ? kHighTable[u - 0x80] : char16_t(u));
    }
    return text;
}

bool encode(const QString &text, QByteArray *out)
{
    out->clear();
    // One byte per character at most, as encode() stops at the first character without one.
    out->reserve(text.size());
    for (const QChar c : text) {
        const int b = byteFor(c.unicode());
        if (b < 0)
            return false;
        out->append(char(b));
    }
    return true;
}

bool canEncode(const QString &text)
{
    return firstUnencodable(text).isEmpty();
}

QString firstUnencodable(const QString &text)
{
    // Works on UTF-16 units: a character outside the BMP is always unencodable, and its high
    // surrogate is the unit found first.
    for (int i = 0; i < text.size(); ++i) {
        if (byteFor(text.at(i).unicode()) < 0) {
            // Keep a surrogate pair together so the message shows the real character.
            if (text.at(i).isHighSurrogate() && i + 1 < text.size())
                return text.mid(i, 2);
            return text.mid(i, 1);
        }
    }
    return {};
}

} // namespace cp1252
