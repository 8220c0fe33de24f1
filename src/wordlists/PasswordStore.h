#pragma once

#include <QByteArray>
#include <QString>

class PasswordHasher;

// The teacher's password. It is a setting of the program (organisation and
// application "Scriboline"), not a constant: the teacher can change it once
// the teacher items are unlocked. Only a salted PBKDF2-SHA256 key is stored,
// so reading the settings does not reveal it. While nothing is stored the
// original password is in force.
class PasswordStore
{
public:
    static QString defaultPassword(); // "KT47MWXZ"
    static constexpr int iterations = 100000;
    // A record asking for more rounds than this is not read (it would
    // freeze the password dialog): checking takes about 0.6 s at the bound.
    static constexpr int maxIterations = 300000;
    static constexpr const char *settingsKey = "enseignant/motDePasse";

    // The program's own settings.
    explicit PasswordStore(const PasswordHasher &hasher);
    // An INI file of its own (tests, or a second store side by side).
    PasswordStore(const PasswordHasher &hasher, const QString &iniFile);

    // Exact comparison: same length, same characters, case-sensitive, no trimming.
    bool matches(const QString &typed) const;

    // Replaces the stored password. An empty one is refused; *error gets a
    // French message for the "Erreur" box.
    bool change(const QString &password, QString *error) const;

    // The stored record ("pbkdf2-sha256$iterations$salt$key", salt and key
    // in base 64), empty when none is stored.
    QString storedRecord() const;

    // Builds a record for a password with the given salt.
    QString makeRecord(const QString &password, const QByteArray &salt, int rounds) const;
    // Checks a password against a record; a record that cannot be read matches nothing
    // (the store itself then falls back on the default password).
    bool matchesRecord(const QString &typed, const QString &record) const;

private:
    QByteArray derive(const QString &password, const QByteArray &salt, int rounds) const;

    const PasswordHasher &m_hasher;
    QString m_iniFile; // empty: the program's settings
};
