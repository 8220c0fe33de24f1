#include "TextFile.h"

#include "platform/Messages.h"

#include "Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

} // namespace

bool TextFile::exists(const QString &name)
{
    return QFileInfo::exists(name);
}

QStringList TextFile::splitLines(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool terminated = end >= 0;
        if (!terminated)
            end = bytes.size();
        qsizetype stop = end;
        if (terminated && stop > start && bytes.at(stop - 1) == '\r')
            --stop;
        lines.append(cp1252::decode(bytes.mid(start, stop - start)));
        start = end + 1;
    }
    return lines;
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

TextLines TextFile::readLines(const QString &name)
{
    TextLines result;
    QFile file(name);
    if (!file.exists())
        return result;
    result.exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = messages::cannotRead(name, file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = messages::cannotRead(name, file.errorString());
        return result;
    }
    result.lines = splitLines(bytes);
    result.ok = true;
    return result;
}

bool TextFile::readText(const QString &name, QString *text, QString *error)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = messages::cannotRead(name, file.errorString());
        return false;
    }
    *text = cp1252::decode(file.readAll());
    return true;
}

bool TextFile::rewrite(const QString &name, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    if (!joinLines(lines, &bytes, error))
        return false;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = messages::cannotWrite(name, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        if (error)
            *error = messages::cannotWrite(name, reason);
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = messages::cannotWrite(name, file.errorString());
        return false;
    }
    return true;
}

bool TextFile::appendLine(const QString &name, const QString &line, QString *error)
{
    QByteArray bytes;
    if (!joinLines({line}, &bytes, error))
        return false;
    QFile file(name);
    // Unbuffered: the whole line goes to the system in one write, so two
    // programs appending to one file never interleave half lines.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        if (error)
            *error = messages::cannotWrite(name, file.errorString());
        return false;
    }
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const QString reason = file.errorString();
        // Never leave half a line behind: cut back to where we started.
        if (written > 0)
            file.resize(file.size() - written);
        if (error)
            *error = messages::cannotWrite(name, reason);
        return false;
    }
    file.close();
    return true;
}

bool TextFile::remove(const QString &name, QString *error)
{
    QFile file(name);
    if (!file.exists())
        return true;
    if (!file.remove()) {
        if (error)
            *error = messages::cannotDelete(name, file.errorString());
        return false;
    }
    return true;
}
