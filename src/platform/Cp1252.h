#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the 8-bit code page of every data file of the program.
// Every byte decodes; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 control of the same value,
// so any file round-trips byte for byte.
namespace cp1252 {

QString decode(const QByteArray &bytes);

// Returns false (and leaves *out partly filled) when a character cannot be
// held by the code page: such a text must never be written as "?".
bool encode(const QString &text, QByteArray *out);

bool canEncode(const QString &text);

// The first character of text the code page cannot hold, or a null QChar.
QString firstUnencodable(const QString &text);

} // namespace cp1252
