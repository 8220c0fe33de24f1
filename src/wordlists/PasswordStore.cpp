#include "PasswordStore.h"
#include "platform/Messages.h"

#include "platform/FileLock.h"
#include "platform/PasswordHasher.h"
#include "platform/TextFile.h"

#include <QRandomGenerator>
#include <QSettings>

#include <memory>
#include <optional>

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kMaxSaltBytes = 1024; // a record is read only with a salt of reasonable size
constexpr int kKeyBytes = 32;
const QString kSection = QStringLiteral("enseignant");
const QString kKey = QStringLiteral("motDePasse");

std::unique_ptr<QSettings> openUserSettings(const QString &iniFile)
{
    if (iniFile.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("Scriboline"), QStringLiteral("Scriboline"));
    return std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
}

QString settingsRecord(const QString &iniFile)
{
    return QSettings(iniFile, QSettings::IniFormat).value(QString::fromLatin1(PasswordStore::settingsKey)).toString();
}

// Takes the same time wherever the first difference lies.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

// A constant the code compares with directly, while nothing is stored.
bool sameText(const QString &a, const QString &b)
{
    return sameBytes(a.toUtf8(), b.toUtf8());
}

struct Record
{
    int rounds = 0;
    QByteArray salt;
    QByteArray key;
};

std::optional<Record> parseRecord(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return std::nullopt;
    Record record;
    bool ok = false;
    record.rounds = parts.at(1).toInt(&ok);
    record.salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    record.key = QByteArray::fromBase64(parts.at(3).toLatin1());
    if (!ok || record.rounds < 1 || record.rounds > PasswordStore::maxIterations || record.salt.isEmpty()
        || record.salt.size() > kMaxSaltBytes || record.key.size() != kKeyBytes)
        return std::nullopt;
    return record;
}

// "[name]" gives name; any other line a null text.
QString sectionOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return {};
    return t.mid(1, t.size() - 2).trimmed();
}

bool isKeyLine(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals > 0 && line.left(equals).trimmed() == kKey;
}

QString valueOf(const QString &line)
{
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    // Qt's own INI writer quotes some values.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return value;
}

} // namespace

QString PasswordStore::defaultPassword()
{
    return QStringLiteral("KT47MWXZ");
}

PasswordStore::Places PasswordStore::programPlaces()
{
    Places places;
    // On Linux the native format is INI, in /etc/xdg/Scriboline/Scriboline.conf
    // (the INI format would name it ".ini").
    places.systemFile = QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Scriboline"),
                                  QStringLiteral("Scriboline"))
                            .fileName();
    places.folderFile = folderFileName();
    return places;
}

PasswordStore::PasswordStore(const PasswordHasher &hasher, Places places)
    : m_hasher(hasher)
    , m_places(std::move(places))
{
}

QByteArray PasswordStore::derive(const QString &password, const QByteArray &salt, int rounds) const
{
    return m_hasher.pbkdf2Sha256(password.toUtf8(), salt, rounds, kKeyBytes);
}

QString PasswordStore::recordIn(const QStringList &iniLines)
{
    bool inSection = false;
    for (const QString &line : iniLines) {
        const QString section = sectionOf(line);
        if (!section.isNull())
            inSection = section == kSection;
        else if (inSection && isKeyLine(line))
            return valueOf(line);
    }
    return {};
}

QStringList PasswordStore::withRecord(const QStringList &iniLines, const QString &record)
{
    const QString keyLine = kKey + QLatin1Char('=') + record;
    QStringList lines = iniLines;
    bool inSection = false;
    qsizetype sectionLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString section = sectionOf(lines.at(i));
        if (!section.isNull()) {
            inSection = section == kSection;
            if (inSection && sectionLine < 0)
                sectionLine = i;
        } else if (inSection && isKeyLine(lines.at(i))) {
            lines[i] = keyLine;
            return lines;
        }
    }
    if (sectionLine >= 0) {
        lines.insert(sectionLine + 1, keyLine);
        return lines;
    }
    if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
        lines.append(QString());
    lines << QLatin1Char('[') + kSection + QLatin1Char(']') << keyLine;
    return lines;
}

QString PasswordStore::inForce(Source *source) const
{
    // A record that was removed or damaged by hand gives way to the next
    // place: whoever can edit the file could remove it anyway, and the
    // teacher is never locked out for good.
    if (!m_places.systemFile.isEmpty()) {
        const QString record = settingsRecord(m_places.systemFile);
        if (parseRecord(record)) {
            *source = Source::System;
            return record;
        }
    }
    if (!m_places.folderFile.isEmpty()) {
        const ReadLock lock(m_places.folderFile);
        const TextLines read = TextFile::readLines(m_places.folderFile);
        const QString record = read.ok ? recordIn(read.lines) : QString();
        if (parseRecord(record)) {
            *source = Source::Folder;
            return record;
        }
    }
    const QString record = openUserSettings(m_places.userFile)->value(QString::fromLatin1(settingsKey)).toString();
    if (parseRecord(record)) {
        *source = Source::User;
        return record;
    }
    *source = Source::Default;
    return {};
}

PasswordStore::Source PasswordStore::source() const
{
    Source source = Source::Default;
    inForce(&source);
    return source;
}

QString PasswordStore::storedRecord() const
{
    Source source = Source::Default;
    return inForce(&source);
}

bool PasswordStore::matches(const QString &typed) const
{
    Source source = Source::Default;
    const std::optional<Record> record = parseRecord(inForce(&source));
    if (!record)
        return sameText(typed, defaultPassword());
    return sameBytes(derive(typed, record->salt, record->rounds), record->key);
}

bool PasswordStore::change(const QString &password, QString *error) const
{
    if (password.isEmpty()) {
        if (error)
            *error = messages::emptyPassword();
        return false;
    }
    if (source() == Source::System) {
        if (error)
            *error = messages::passwordFixedBySystem(m_places.systemFile);
        return false;
    }
    // Under the file's lock, as every file of the class folder: two PCs
    // changing the password at once never mix their files.
    FileLock lock(m_places.folderFile);
    QString lockError;
    if (!lock.take(FileLock::waitMs, &lockError)) {
        if (error)
            *error = messages::passwordNotSaved(lockError);
        return false;
    }
    // The folder's file may hold more than the record: keep it. A file that
    // exists but cannot be read is not replaced.
    const TextLines current = TextFile::readLines(m_places.folderFile);
    if (current.exists && !current.ok) {
        if (error)
            *error = messages::passwordNotSaved(current.error);
        return false;
    }
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), kSaltBytes / 4);

    // Without a hash (its plugin is missing) the record could not be read
    // back, which would put the original password in force again.
    const QString record = makeRecord(password, salt, iterations);
    if (!parseRecord(record)) {
        if (error)
            *error = messages::passwordNotChanged();
        return false;
    }
    const QStringList lines = withRecord(current.lines, record);
    QString failure;
    if (!TextFile::rewrite(m_places.folderFile, lines, &failure, &lock)) {
        if (error)
            *error = messages::passwordNotSaved(failure);
        return false;
    }
    // The account's own record, left by an earlier version, is superseded:
    // it would otherwise come back if the folder's file were deleted.
    auto user = openUserSettings(m_places.userFile);
    if (user->contains(QString::fromLatin1(settingsKey))) {
        user->remove(QString::fromLatin1(settingsKey));
        user->sync();
    }
    return true;
}

QString PasswordStore::makeRecord(const QString &password, const QByteArray &salt, int rounds) const
{
    const QByteArray key = derive(password, salt, rounds);
    return QStringList{kScheme, QString::number(rounds), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(key.toBase64())}
        .join(QLatin1Char('$'));
}

bool PasswordStore::matchesRecord(const QString &typed, const QString &record) const
{
    const std::optional<Record> parsed = parseRecord(record);
    return parsed && sameBytes(derive(typed, parsed->salt, parsed->rounds), parsed->key);
}
