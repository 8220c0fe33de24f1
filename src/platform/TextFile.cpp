#include "TextFile.h"

#include "platform/Messages.h"

#include "BusyRetry.h"
#include "Cp1252.h"
#include "FileErrors.h"
#include "FileLock.h"
#include "SafeSave.h"
#include "ServerStat.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// Length of the well-formed UTF-8 sequence at bytes[at] (1 for ASCII), or 0.
// Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
int utf8SequenceLength(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

QString lineTooLongIn(const QString &name, const QStringList &lines, int maxLength)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).size() > maxLength)
            return messages::lineTooLong(name, i + 1, maxLength);
    }
    return {};
}

} // namespace

bool TextFile::exists(const QString &name)
{
    return QFileInfo::exists(name);
}

ReadLimits TextFile::defaultLimits()
{
    return {16 * 1024 * 1024, 1000000, 1000000};
}

TextEncoding TextFile::detectEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return TextEncoding::Utf8;
    bool multiByte = false;
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = utf8SequenceLength(bytes, i);
        if (length == 0)
            return TextEncoding::Windows1252;
        multiByte = multiByte || length > 1;
        i += length;
    }
    // Plain ASCII reads the same both ways.
    return multiByte ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString TextFile::decode(const QByteArray &bytes, TextEncoding *encoding)
{
    const TextEncoding found = detectEncoding(bytes);
    if (encoding)
        *encoding = found;
    if (found == TextEncoding::Windows1252)
        return cp1252::decode(bytes);
    const QByteArray body = bytes.startsWith(kUtf8Bom) ? bytes.mid(kUtf8Bom.size()) : bytes;
    return QString::fromUtf8(body);
}

QStringList TextFile::splitLines(const QByteArray &bytes, TextEncoding *encoding)
{
    const QString text = decode(bytes, encoding);
    // Lines end with LF (CR LF counts as one end). A file without any LF but
    // with CRs was saved with the line ends of old Macs: CR ends its lines.
    // Elsewhere a lone CR is a character of its line.
    const QChar end =
        !text.contains(QLatin1Char('\n')) && text.contains(QLatin1Char('\r')) ? QLatin1Char('\r') : QLatin1Char('\n');
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype stop = text.indexOf(end, start);
        const bool terminated = stop >= 0;
        if (!terminated)
            stop = text.size();
        qsizetype cut = stop;
        if (terminated && end == QLatin1Char('\n') && cut > start && text.at(cut - 1) == QLatin1Char('\r'))
            --cut;
        lines.append(text.mid(start, cut - start));
        start = stop + 1;
    }
    return lines;
}

int TextFile::firstUnencodableLine(const QStringList &lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (!cp1252::canEncode(lines.at(i)))
            return i;
    }
    return -1;
}

bool TextFile::joinLines(const QStringList &lines, QByteArray *bytes, QString *error)
{
    bytes->clear();
    QByteArray encoded;
    for (const QString &line : lines) {
        if (!cp1252::encode(line, &encoded)) {
            if (error)
                *error = unencodableMessage(cp1252::firstUnencodable(line));
            return false;
        }
        bytes->append(encoded);
        bytes->append("\r\n", 2);
    }
    return true;
}

QString TextFile::unencodableMessage(const QString &character)
{
    return messages::characterNotStorable(character);
}

QString TextFile::unencodableLineMessage(const QString &name, const QStringList &lines, int index)
{
    return messages::lineNotStorable(QFileInfo(name).fileName(), index + 1, cp1252::firstUnencodable(lines.at(index)));
}

TextFile::RawRead TextFile::readBytes(const QString &name, qint64 maxBytes)
{
    RawRead read;
    // O_NONBLOCK: a pipe put in place of a list must not hang the program.
    const int fd = ::open(nativePath(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.exists = errno != ENOENT;
        read.errorNumber = read.exists ? errno : 0;
        return read;
    }
    read.exists = true;
    struct stat st
    {
    };
    if (const int failed = statOnServer(fd, {}, &st)) {
        read.errorNumber = failed;
    } else if (S_ISDIR(st.st_mode)) {
        read.errorNumber = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        read.errorNumber = EINVAL;
    } else if (st.st_size > maxBytes) {
        read.tooLarge = true;
    } else {
        read.bytes.resize(qsizetype(st.st_size));
        qsizetype done = 0;
        for (;;) {
            if (done == read.bytes.size()) {
                // The file may have grown since fstat: read on, within the limit.
                if (read.bytes.size() > maxBytes) {
                    read.tooLarge = true;
                    break;
                }
                read.bytes.resize(read.bytes.size() + 4096);
            }
            const ssize_t got = ::read(fd, read.bytes.data() + done, size_t(read.bytes.size() - done));
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                read.errorNumber = errno;
                break;
            }
            if (got == 0)
                break;
            done += got;
        }
        read.bytes.truncate(done);
    }
    ::close(fd);
    return read;
}

TextLines TextFile::readLines(const QString &name)
{
    return readLines(name, defaultLimits());
}

TextLines TextFile::readLines(const QString &name, const ReadLimits &limits)
{
    TextLines result;
    const RawRead read = readBytes(name, limits.maxBytes);
    result.exists = read.exists;
    if (!read.exists)
        return result;
    const QString shown = QFileInfo(name).fileName();
    if (read.errorNumber) {
        result.errorNumber = read.errorNumber;
        result.error = messages::cannotRead(shown, fileerrors::reason(read.errorNumber, fileerrors::Access::Read));
        return result;
    }
    if (read.tooLarge) {
        result.error = messages::fileTooLarge(shown, int(limits.maxBytes / 1024));
        return result;
    }
    result.bytes = read.bytes;
    result.lines = splitLines(read.bytes, &result.encoding);
    if (result.lines.size() > limits.maxLines) {
        result.error = messages::tooManyLines(shown, limits.maxLines);
        result.lines.clear();
        return result;
    }
    result.error = lineTooLongIn(shown, result.lines, limits.maxLineLength);
    if (!result.error.isEmpty()) {
        result.lines.clear();
        return result;
    }
    result.ok = true;
    return result;
}

bool TextFile::readText(const QString &name, QString *text, QString *error)
{
    return readText(name, defaultLimits(), text, error);
}

bool TextFile::readText(const QString &name, const ReadLimits &limits, QString *text, QString *error)
{
    text->clear();
    const RawRead read = readBytes(name, limits.maxBytes);
    const QString shown = QFileInfo(name).fileName();
    QString failure;
    if (!read.exists)
        failure = messages::cannotRead(shown, fileerrors::reason(ENOENT, fileerrors::Access::Read));
    else if (read.errorNumber)
        failure = messages::cannotRead(shown, fileerrors::reason(read.errorNumber, fileerrors::Access::Read));
    else if (read.tooLarge)
        failure = messages::fileTooLarge(shown, int(limits.maxBytes / 1024));
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return false;
    }
    *text = decode(read.bytes);
    return true;
}

bool TextFile::rewrite(const QString &name, const QStringList &lines, QString *error, const FileLock *heldLock)
{
    const QString shown = QFileInfo(name).fileName();
    if (const int bad = firstUnencodableLine(lines); bad >= 0) {
        if (error)
            *error = unencodableLineMessage(name, lines, bad);
        return false;
    }
    QByteArray bytes;
    if (!joinLines(lines, &bytes, error))
        return false;
    SafeSave save(name);
    int failed = save.stage(bytes);
    if (!failed && heldLock && !heldLock->isStillOurs()) {
        if (error)
            *error = messages::fileBusy(shown);
        return false;
    }
    if (!failed)
        failed = save.commit();
    if (failed) {
        if (error)
            *error = messages::cannotWrite(shown, fileerrors::reason(failed));
        return false;
    }
    return true;
}

namespace {

// Errors of a file system that will not make an existing file longer in
// place (fusefat says EPERM; some network clients EIO or EOPNOTSUPP).
bool refusesToExtend(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EINVAL || error == EIO;
}

// Opens a file for appending where the file system lets a writer find its
// real end. O_RDWR and a seek first: through FUSE, an O_APPEND write lands
// at the end this PC last heard of, which another PC may have moved, and
// one share client (smbnetfs) fails every O_WRONLY|O_APPEND write. Another
// (gvfs) refuses O_RDWR and gets O_WRONLY|O_APPEND, whose end it does keep.
// -1 with errno set when neither opens.
int openForAppend(const QByteArray &native, int createFlags)
{
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | createFlags, 0666);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EINVAL && errno != EACCES && errno != EPERM))
        return fd;
    return ::open(native.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | createFlags, 0666);
}

// Appends in place: 0, or errno with the file cut back to its old end. A
// file created here and not written is removed again. The writer holds the
// file's lock, so the end found here stays the end.
int appendInPlace(const QByteArray &native, const QByteArray &bytes, bool *existed)
{
    int fd = openForAppend(native, 0);
    *existed = fd >= 0;
    if (fd < 0 && errno == ENOENT)
        fd = openForAppend(native, O_CREAT | O_EXCL);
    if (fd < 0)
        return errno;
    struct stat st
    {
    };
    int failed = statOnServer(fd, {}, &st);
    const off_t end = failed ? -1 : ::lseek(fd, 0, SEEK_END);
    if (!failed && end < 0)
        failed = errno;
    if (!failed)
        failed = SafeSave::writeAll(fd, bytes);
    if (!failed && ::fsync(fd) != 0)
        failed = errno;
    // Cut back on the same descriptor: both share clients accept that in
    // the mode each opened, and the other PCs see the old length at once.
    if (failed && end >= 0 && ::ftruncate(fd, end) != 0) {
        // Nothing more can be done here; the failure is reported anyway.
    }
    if (::close(fd) != 0 && !failed && errno != EINTR)
        failed = errno;
    if (failed && !*existed)
        ::unlink(native.constData());
    return failed;
}

} // namespace

bool TextFile::appendLine(const QString &name, const QString &line, QString *error)
{
    const QString shown = QFileInfo(name).fileName();
    QByteArray bytes;
    if (!joinLines({line}, &bytes, error))
        return false;
    bool existed = false;
    int failed = appendInPlace(nativePath(name), bytes, &existed);
    if (failed && existed && refusesToExtend(failed)) {
        // The whole file with the new line, through a safe save: the old
        // file stays whole if that fails too.
        const RawRead old = readBytes(name, defaultLimits().maxBytes);
        if (old.errorNumber || old.tooLarge || !old.exists)
            failed = old.errorNumber ? old.errorNumber : failed;
        else
            failed = SafeSave::replace(name, old.bytes + bytes);
    }
    if (failed) {
        if (error)
            *error = messages::cannotWrite(shown, fileerrors::reason(failed));
        return false;
    }
    return true;
}

bool TextFile::remove(const QString &name, QString *error)
{
    const QByteArray native = nativePath(name);
    struct stat st
    {
    };
    if (::lstat(native.constData(), &st) != 0)
        return true;
    // On a share, a file another PC is reading cannot be deleted for a moment.
    const int failed = busyretry::run([&] { return ::unlink(native.constData()) == 0 ? 0 : errno; });
    if (failed != 0 && failed != ENOENT) {
        if (error)
            *error = messages::cannotDelete(QFileInfo(name).fileName(), fileerrors::reason(failed));
        return false;
    }
    return true;
}
