/*
 * Turns the text of /proc/self/mountinfo into a list of mounts and finds the mount that holds a
 * path. parse() splits lines and fields, unescapes the mount point, type and source, and keeps the
 * mounts in file order. mountOf() walks that list with holds() and relies on that order when two
 * mounts share a point.
 */
#include "MountTable.h"

#include <QFile>

namespace {

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// Whether mountPoint is path itself or one of its leading folders.
bool holds(const QString &mountPoint, const QString &path)
{
    // Root needs no slash check, because every absolute path lies under it.
    if (mountPoint == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    // The slash check stops "/media/CLE" from holding "/media/CLEF/x". Equality is tested first,
    // so at() is only reached when path is longer than mountPoint.
    return path == mountPoint || (path.startsWith(mountPoint) && path.at(mountPoint.size()) == QLatin1Char('/'));
}

} // namespace

MountTable MountTable::parse(const QByteArray &mountInfo)
{
    MountTable table;
    for (const QByteArray &line : mountInfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Six fixed fields, any number of tags, "-", then type and source.
        const qsizetype separator = fields.indexOf(QByteArrayLiteral("-"), 6);
        // The search for "-" starts at index 6, where the tags begin. The empty piece after the
        // final line feed has too few fields and is skipped.
        if (fields.size() < 7 || separator < 0 || separator + 2 >= fields.size() || !fields.at(4).startsWith('/'))
            continue;
        table.m_mounts.append(
            {unescape(fields.at(4)), unescape(fields.at(separator + 1)), unescape(fields.at(separator + 2))});
    }
    return table;
}

std::optional<Mount> MountTable::mountOf(const QString &path) const
{
    std::optional<Mount> found;
    for (const Mount &mount : m_mounts) {
        // Using ">=" lets a later mount on the same point win. For "/media/CLE/a", "/media/CLE"
        // (10 characters) beats "/" (1 character).
        if (holds(mount.mountPoint, path) && (!found || mount.mountPoint.size() >= found->mountPoint.size()))
            found = mount;
    }
    return found;
}

QString MountTable::unescape(const QByteArray &field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // "\ooo", three octal digits of one byte (so the first is at most 3).
        if (field.at(i) == '\\' && i + 3 < field.size() && isOctalDigit(field.at(i + 1)) && field.at(i + 1) <= '3'
            && isOctalDigit(field.at(i + 2)) && isOctalDigit(field.at(i + 3))) {
            // "\040" gives (0<<6)|(4<<3)|0 = 32, a blank, so "/media/CLE\040USB" becomes
            // "/media/CLE USB".
            bytes.append(
                char(((field.at(i + 1) - '0') << 6) | ((field.at(i + 2) - '0') << 3) | (field.at(i + 3) - '0')));
            i += 3;
        } else {
            bytes.append(field.at(i));
        }
    }
    return QFile::decodeName(bytes);
}
