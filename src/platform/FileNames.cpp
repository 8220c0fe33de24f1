#include "FileNames.h"

#include "platform/Messages.h"

#include <QRegularExpression>

namespace filenames {

bool isSafe(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : fileName) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            return false;
        if (QStringLiteral("/\\<>:\"|?*").contains(c))
            return false;
    }
    // Windows opens a device for these stems whatever the extension.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    return !device.match(stem).hasMatch();
}

QString unsafeMessage(const QString &fileName)
{
    Q_UNUSED(fileName);
    return messages::unsafeName();
}

} // namespace filenames
