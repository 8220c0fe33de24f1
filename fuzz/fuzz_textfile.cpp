// The decoding every reader shares: encoding detection, UTF-8 or
// Windows-1252, line ends.
#include "platform/Cp1252.h"
#include "platform/TextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TextEncoding encoding = TextEncoding::Windows1252;
    const QStringList lines = TextFile::splitLines(bytes, &encoding);
    for (const QString &line : lines) {
        if (line.contains(QLatin1Char('\n')))
            std::abort(); // a line end inside a line
    }
    // Windows-1252 reads every byte: what it read it writes back byte for byte.
    if (encoding == TextEncoding::Windows1252 && !bytes.contains('\r')) {
        QByteArray joined;
        if (!TextFile::joinLines(lines, &joined, nullptr))
            std::abort();
        QByteArray expected = bytes;
        if (!expected.isEmpty() && !expected.endsWith('\n'))
            expected += '\n';
        if (joined.replace("\r\n", "\n") != expected)
            std::abort();
    }
    return 0;
}
