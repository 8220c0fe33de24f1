#include "PasswordStore.h"
#include "platform/Messages.h"

#include "platform/PasswordHasher.h"

#include <QRandomGenerator>
#include <QSettings>

#include <memory>
#include <optional>

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

std::unique_ptr<QSettings> openSettings(const QString &iniFile)
{
    if (iniFile.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("Scriboline"), QStringLiteral("Scriboline"));
    return std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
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
    if (!ok || record.rounds < 1 || record.salt.isEmpty() || record.key.size() != kKeyBytes)
        return std::nullopt;
    return record;
}

} // namespace

QString PasswordStore::defaultPassword()
{
    return QStringLiteral("KT47MWXZ");
}

PasswordStore::PasswordStore(const PasswordHasher &hasher)
    : m_hasher(hasher)
{
}

PasswordStore::PasswordStore(const PasswordHasher &hasher, const QString &iniFile)
    : m_hasher(hasher)
    , m_iniFile(iniFile)
{
}

QByteArray PasswordStore::derive(const QString &password, const QByteArray &salt, int rounds) const
{
    return m_hasher.pbkdf2Sha256(password.toUtf8(), salt, rounds, kKeyBytes);
}

QString PasswordStore::storedRecord() const
{
    return openSettings(m_iniFile)->value(QString::fromLatin1(settingsKey)).toString();
}

bool PasswordStore::matches(const QString &typed) const
{
    // A record that was removed or damaged by hand puts the original password
    // back in force: whoever can edit the settings could remove it anyway,
    // and the teacher is never locked out for good.
    const std::optional<Record> record = parseRecord(storedRecord());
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
    auto settings = openSettings(m_iniFile);
    settings->setValue(QString::fromLatin1(settingsKey), record);
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        if (error)
            *error = messages::passwordNotSaved(settings->fileName());
        return false;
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
