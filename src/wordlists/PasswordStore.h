#pragma once

#include <QByteArray>
#include <QString>

class PasswordHasher;

// The teacher's password. Only a salted PBKDF2-SHA256 record is stored
// ("pbkdf2-sha256$iterations$salt$key", salt and key in base 64, under the
// key enseignant/motDePasse), so reading a record does not reveal it.
//
// One password holds for every PC of a class folder. The record in force is
// the first readable one of:
//   1. the system-wide settings of this PC (an administrator's record, which
//      the program never changes);
//   2. the class folder's "scriboline.ini", beside the lists;
//   3. this account's own settings, where earlier versions kept it;
// and the original password when there is none. A change writes the folder's
// file through the lists' safe save, then drops the account's own record.
class PasswordStore
{
public:
    static QString defaultPassword(); // "KT47MWXZ"
    static constexpr int iterations = 100000;
    // A record asking for more rounds than this is not read (it would
    // freeze the password dialog): checking takes about 0.6 s at the bound.
    static constexpr int maxIterations = 300000;
    static constexpr const char *settingsKey = "enseignant/motDePasse";

    struct Places
    {
        QString systemFile; // INI file; empty: none
        QString folderFile; // INI file written by the program
        QString userFile;   // INI file; empty: this account's settings of the program
    };
    // The running program's places: Qt's system-wide settings of
    // "Scriboline" (/etc/xdg/Scriboline/Scriboline.conf), "scriboline.ini" in
    // the working folder, and the account's settings.
    static Places programPlaces();
    static QString folderFileName() { return QStringLiteral("scriboline.ini"); }

    enum class Source {
        System,
        Folder,
        User,
        Default
    };

    PasswordStore(const PasswordHasher &hasher, Places places);

    const Places &places() const { return m_places; }
    // Where the password in force comes from, read now: nothing is cached,
    // so a change made on another PC holds at once.
    Source source() const;

    // Exact comparison: same length, same characters, case-sensitive, no trimming.
    bool matches(const QString &typed) const;

    // Replaces the folder's record. Refused when the password is empty or
    // when the system-wide record is in force; *error gets a French message
    // for the "Erreur" box. A failed save leaves every file as it was.
    bool change(const QString &password, QString *error) const;

    // The record in force, empty when none is.
    QString storedRecord() const;

    // Builds a record for a password with the given salt.
    QString makeRecord(const QString &password, const QByteArray &salt, int rounds) const;
    // Checks a password against a record; a record that cannot be read matches nothing.
    bool matchesRecord(const QString &typed, const QString &record) const;

    // The INI text of the folder's file with the record set: other lines
    // (comments, other keys and sections) are kept as they are.
    static QStringList withRecord(const QStringList &iniLines, const QString &record);
    // The record in an INI text, or an empty text.
    static QString recordIn(const QStringList &iniLines);

private:
    QByteArray derive(const QString &password, const QByteArray &salt, int rounds) const;
    QString inForce(Source *source) const;

    const PasswordHasher &m_hasher;
    Places m_places;
};
