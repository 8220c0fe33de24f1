/*
 * Vets a file name built from user text: isSafe() refuses path tricks, control characters, signs
 * Windows forbids and device stems, fitsEveryFileSystem() bounds the longest derived name in UTF-8
 * bytes, and nameProblem() runs both, in that order, into French text.
 */
#include "FileNames.h"

#include "platform/Messages.h"

#include "FileLock.h"
#include "SafeSave.h"

#include <QRegularExpression>

namespace filenames {

bool isSafe(const QString &fileName)
{
    // Any two dots in a row are refused, not only a ".." component, so "a..b" fails too.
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
    // The stem runs to the first dot with trailing spaces dropped: "nul .txt" gives "nul" and is
    // refused, while "COM0" passes.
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

int longestDerivedNameBytes(const QString &fileName)
{
    // The count is in UTF-8 bytes: "Léa.txt" counts 8, since é takes two, before the lock and
    // temporary suffixes are added.
    return int((fileName + FileLock::suffix()).toUtf8().size()) + SafeSave::suffixBytes();
}

bool fitsEveryFileSystem(const QString &fileName)
{
    return longestDerivedNameBytes(fileName) <= maxNameBytes;
}

bool sameIgnoringCase(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString nameProblem(const QString &fileName)
{
    if (!isSafe(fileName))
        return unsafeMessage(fileName);
    if (!fitsEveryFileSystem(fileName))
        return messages::nameTooLong();
    return {};
}

} // namespace filenames
