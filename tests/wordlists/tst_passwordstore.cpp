/*
 * Tests PasswordStore on three files in one temporary folder, standing for one classroom PC: the
 * system file, the class folder's scriboline.ini and the account settings. The cases show the
 * lookup order: system first, then folder, then account, then the default password. They show how
 * change writes a salted pbkdf2-sha256 record to the folder file only and drops the account
 * record. Damaged or oversized records give way to the next place, and a failed write leaves the
 * old file and the old password in force. Each case builds fresh stores through store(), and init
 * deletes the three files before each case.
 */
#include "ScratchMount.h"
#include "TestFolder.h"
#include "passwordhash/QtPasswordHasher.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "wordlists/PasswordStore.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The hash of a program whose password-hash plugin is missing.
class NoHasher : public PasswordHasher
{
public:
    // Gives an empty hash whatever the input, so the store has nothing it can write.
    QByteArray pbkdf2Sha256(const QByteArray &, const QByteArray &, int, int) const override { return {}; }
};

#include <unistd.h>

// The places of one classroom PC: an administrator's file, the class
// folder's file and the account's own settings, all in a temporary folder.
class TestPasswordStore : public QObject
{
    Q_OBJECT

private:
    QtPasswordHasher m_hasher;
    QTemporaryDir m_dir;

    QString file(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Without a folder, all three files sit in the temporary folder; with one, only scriboline.ini
    // moves there.
    PasswordStore::Places places(const QString &folder = QString()) const
    {
        return {file("systeme.conf"),
                folder.isEmpty() ? file("scriboline.ini") : folder + QStringLiteral("/scriboline.ini"),
                file("compte.conf")};
    }
    // Builds a new store on each call. The cases depend on the store reading the files again, so
    // each call sees them as they are at that moment.
    PasswordStore store(const QString &folder = QString()) const { return PasswordStore(m_hasher, places(folder)); }
    static QByteArray raw(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file gives empty bytes, which the cases compare as "no file".
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes through QSettings in INI format under the store's own key, the way an administrator's
    // file or an older version's account file would hold it.
    static void setRecord(const QString &iniFile, const QString &record)
    {
        QSettings settings(iniFile, QSettings::IniFormat);
        settings.setValue(QString::fromLatin1(PasswordStore::settingsKey), record);
    }
    // A record as another PC (or an administrator) would have written it.
    QString recordFor(const QString &password) const
    {
        // The fixed salt and 1000 rounds make a record readable by any store, written without
        // going through change.
        return store().makeRecord(password, QByteArray("0123456789abcdef"), 1000);
    }

private slots:
    // m_dir lives for the whole run, so the files are removed here to keep the cases independent.
    void init()
    {
        for (const char *name : {"systeme.conf", "scriboline.ini", "compte.conf"})
            QFile::remove(file(name));
    }

    void defaultPasswordWhileNothingIsStored_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the default") << QStringLiteral("KT47MWXZ") << true;
        QTest::newRow("lower case") << QStringLiteral("kt47mwxz") << false;
        QTest::newRow("one letter in lower case") << QStringLiteral("KT47MWXz") << false;
        QTest::newRow("trailing blank") << QStringLiteral("KT47MWXZ ") << false;
        QTest::newRow("leading blank") << QStringLiteral(" KT47MWXZ") << false;
        // A null QString counts as empty and is refused like any other wrong entry.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("too short") << QStringLiteral("KT47MWX") << false;
    }

    void defaultPasswordWhileNothingIsStored()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(store().matches(typed), accepted);
        QCOMPARE(store().source(), PasswordStore::Source::Default);
        // Neither matches nor source may create a file.
        QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty()); // checking writes nothing
    }

    // Two PCs of one classroom: two stores, each with its own account
    // settings and system file, on one folder.
    void changeOnOnePcHoldsOnTheOther()
    {
        QTemporaryDir otherPc;
        const PasswordStore first = store(m_dir.path());
        // The second PC shares only the folder file; its system and account files live in another
        // temporary folder.
        const PasswordStore second(m_hasher, {otherPc.filePath(QStringLiteral("systeme.conf")),
                                              m_dir.filePath(QStringLiteral("scriboline.ini")),
                                              otherPc.filePath(QStringLiteral("compte.conf"))});
        QString error;
        QVERIFY(first.change(QStringLiteral("Maîtresse 2024"), &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(second.source(), PasswordStore::Source::Folder);
        QVERIFY(second.matches(QStringLiteral("Maîtresse 2024")));
        QVERIFY(!second.matches(QStringLiteral("maîtresse 2024")));
        QVERIFY(!second.matches(QStringLiteral("Maîtresse 2024 ")));
        QVERIFY(!second.matches(QStringLiteral("KT47MWXZ")));

        // And back: nothing is cached on either side.
        QVERIFY(second.change(QStringLiteral("Ecole"), &error));
        QVERIFY(first.matches(QStringLiteral("Ecole")));
        QVERIFY(!first.matches(QStringLiteral("Maîtresse 2024")));
        // change writes only the folder file, so the other PC's account file is never created.
        QVERIFY(!QFile::exists(otherPc.filePath(QStringLiteral("compte.conf"))));
    }

    // An administrator's record on a PC wins over the folder's, and the
    // program never changes it.
    void systemRecordWins()
    {
        // A null error pointer is accepted when the caller wants no message.
        QVERIFY(store().change(QStringLiteral("Dossier"), nullptr));
        const QByteArray folderBefore = raw(file("scriboline.ini"));
        setRecord(file("systeme.conf"), recordFor(QStringLiteral("Admin")));
        const QByteArray systemBefore = raw(file("systeme.conf"));

        QCOMPARE(store().source(), PasswordStore::Source::System);
        QVERIFY(store().matches(QStringLiteral("Admin")));
        QVERIFY(!store().matches(QStringLiteral("Dossier")));
        QVERIFY(!store().matches(QStringLiteral("KT47MWXZ")));

        QString error;
        // The change is refused, and the error names the administrator and the system file's path;
        // neither file changes.
        QVERIFY(!store().change(QStringLiteral("Nouveau"), &error));
        QVERIFY2(error.contains(QStringLiteral("administrateur")), qPrintable(error));
        QVERIFY(error.contains(file("systeme.conf")));
        QCOMPARE(raw(file("scriboline.ini")), folderBefore);
        QCOMPARE(raw(file("systeme.conf")), systemBefore);
        QVERIFY(store().matches(QStringLiteral("Admin")));
    }

    // A record that cannot be read gives way to the next place, so a damaged
    // file never locks the teacher out for good.
    void damagedRecordGivesWay_data()
    {
        QTest::addColumn<QString>("damaged"); // "system", "folder" or "user"
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("works");
        QTest::addColumn<int>("source");
        const int folder = int(PasswordStore::Source::Folder);
        const int user = int(PasswordStore::Source::User);
        const int none = int(PasswordStore::Source::Default);
        // In the "system" rows the damaged system record is set first, and change must still write
        // "Dossier" to the folder, which then takes over.
        QTest::newRow("system: not a record") << "system"
                                              << "KT47MWXZ-plain"
                                              << "Dossier" << folder;
        QTest::newRow("system: cut short") << "system"
                                           << "pbkdf2-sha256$100000$c2FsdA=="
                                           << "Dossier" << folder;
        // Zero rounds make the folder record unreadable, so the account record for "Compte" takes
        // over.
        QTest::newRow("folder: no rounds") << "folder"
                                           << "pbkdf2-sha256$0$c2FsdHNhbHRzYWx0c2FsdA==$AAAA"
                                           << "Compte" << user;
        // With no other record, a damaged account record leaves the default password in force.
        QTest::newRow("user: key of a wrong size") << "user"
                                                   << "pbkdf2-sha256$10$c2FsdHNhbHRzYWx0c2FsdA==$AAAA"
                                                   << "KT47MWXZ" << none;
        // Rounds no real record asks for: reading them would freeze the
        // password dialog for minutes (these rows would time out).
        const QString key = QString::fromLatin1(QByteArray(32, '\0').toBase64());
        QTest::newRow("folder: two billion rounds")
            << "folder" << QStringLiteral("pbkdf2-sha256$2000000000$c2FsdHNhbHRzYWx0c2FsdA==$") + key << "Compte"
            << user;
        // PasswordStore::maxIterations + 1 rounds must already be refused, without running the
        // hash.
        QTest::newRow("folder: one round past the bound")
            << "folder"
            << QStringLiteral("pbkdf2-sha256$%1$c2FsdHNhbHRzYWx0c2FsdA==$").arg(PasswordStore::maxIterations + 1) + key
            << "Compte" << user;
        // A salt of 1 << 20 = 1,048,576 bytes must be refused as well.
        QTest::newRow("folder: a salt of a megabyte")
            << "folder"
            << QStringLiteral("pbkdf2-sha256$10$") + QString::fromLatin1(QByteArray(1 << 20, 's').toBase64()) + u'$'
                   + key
            << "Compte" << user;
    }

    void damagedRecordGivesWay()
    {
        QFETCH(QString, damaged);
        QFETCH(QString, record);
        QFETCH(QString, works);
        QFETCH(int, source);
        if (damaged == QLatin1String("system")) {
            setRecord(file("systeme.conf"), record);
            QVERIFY(store().change(QStringLiteral("Dossier"), nullptr));
        } else if (damaged == QLatin1String("folder")) {
            // Written as raw INI lines through TextFile, so the record text lands in the file
            // exactly as given.
            QVERIFY(TextFile::rewrite(file("scriboline.ini"),
                                      {QStringLiteral("[enseignant]"), QStringLiteral("motDePasse=") + record},
                                      nullptr));
            setRecord(file("compte.conf"), recordFor(QStringLiteral("Compte")));
        } else {
            setRecord(file("compte.conf"), record);
        }
        QCOMPARE(int(store().source()), source);
        QVERIFY(store().matches(works));
        // The damaged record's own text never works as a password.
        QVERIFY(!store().matches(record));
    }

    // This PC's record from an earlier version stays in force until the next
    // change, which moves the password to the folder and drops it.
    void accountRecordMovesToTheFolderAtTheNextChange()
    {
        setRecord(file("compte.conf"), recordFor(QStringLiteral("Ancien")));
        QCOMPARE(store().source(), PasswordStore::Source::User);
        QVERIFY(store().matches(QStringLiteral("Ancien")));
        QVERIFY(!store().matches(QStringLiteral("KT47MWXZ")));

        // The change writes the folder file and removes the key from the account file.
        QVERIFY(store().change(QStringLiteral("Nouveau"), nullptr));
        QCOMPARE(store().source(), PasswordStore::Source::Folder);
        QVERIFY(!QSettings(file("compte.conf"), QSettings::IniFormat)
                     .contains(QString::fromLatin1(PasswordStore::settingsKey)));
        // Deleting the folder's file brings back the default, not the old record.
        QVERIFY(QFile::remove(file("scriboline.ini")));
        // The account record is gone for good: once the folder file is deleted, the default
        // password works, not "Ancien".
        QVERIFY(store().matches(QStringLiteral("KT47MWXZ")));
    }

    void folderFileNeverHoldsThePasswordInClear()
    {
        const QString password = QStringLiteral("Ecole2024");
        QVERIFY(store().change(password, nullptr));
        const QByteArray bytes = raw(file("scriboline.ini"));
        // The folder file uses CRLF line endings, an [enseignant] section and a motDePasse key.
        // Its record starts with the scheme and 100000 rounds.
        QVERIFY(bytes.startsWith("[enseignant]\r\nmotDePasse=pbkdf2-sha256$100000$"));
        QVERIFY(bytes.endsWith("\r\n"));
        const QByteArray utf8 = password.toUtf8();
        // The password must not appear in plain form, in any case, or as base64, hex or a bare
        // SHA-256 hex digest.
        QVERIFY(!bytes.toLower().contains(utf8.toLower()));
        QVERIFY(!bytes.contains(utf8.toBase64()));
        QVERIFY(!bytes.contains(utf8.toHex()));
        QVERIFY(!bytes.contains(QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex()));

        // The record has the form scheme$rounds$salt$key. The salt and key are base64 of 16 and 32
        // bytes, with at least 100000 rounds.
        const QStringList parts = store().storedRecord().split(QLatin1Char('$'));
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0), QStringLiteral("pbkdf2-sha256"));
        QVERIFY(parts.at(1).toInt() >= 100000);
        QCOMPARE(QByteArray::fromBase64(parts.at(2).toLatin1()).size(), 16);
        QCOMPARE(QByteArray::fromBase64(parts.at(3).toLatin1()).size(), 32);
        // Same key and record format as Qt's own settings: an administrator
        // may copy the folder's record into the system-wide file.
        QCOMPARE(QSettings(file("scriboline.ini"), QSettings::IniFormat)
                     .value(QString::fromLatin1(PasswordStore::settingsKey))
                     .toString(),
                 store().storedRecord());
    }

    void everyChangeDrawsANewSalt()
    {
        QVERIFY(store().change(QStringLiteral("Ecole2024"), nullptr));
        const QString first = store().storedRecord();
        QVERIFY(store().change(QStringLiteral("Ecole2024"), nullptr));
        // The same password gives a different record each time because of the new salt, and it
        // still matches.
        QVERIFY(store().storedRecord() != first);
        QVERIFY(store().matches(QStringLiteral("Ecole2024")));
    }

    void emptyPasswordIsRefused()
    {
        QString error;
        QVERIFY(!store().change(QString(), &error));
        QVERIFY(!error.isEmpty());
        // A refused change writes nothing, and the default stays in force.
        QVERIFY(!QFile::exists(file("scriboline.ini")));
        QVERIFY(store().matches(QStringLiteral("KT47MWXZ")));
    }

    // Without a hash no record is written: one that could not be read back
    // would put the original password in force instead of the teacher's.
    void noHashLeavesTheStoredPassword()
    {
        QVERIFY(store().change(QStringLiteral("Ecole2024"), nullptr));
        const QByteArray before = raw(file("scriboline.ini"));
        const NoHasher broken;
        const PasswordStore pc(broken, places());
        QString error;
        // With an empty hash, change fails with messages::passwordNotChanged and leaves the file
        // byte for byte.
        QVERIFY(!pc.change(QStringLiteral("Nouveau"), &error));
        QCOMPARE(error, messages::passwordNotChanged());
        QCOMPARE(raw(file("scriboline.ini")), before);
        QVERIFY(store().matches(QStringLiteral("Ecole2024")));
        // The folder record still holds for this store, so the default is refused even though it
        // cannot check any password itself.
        QVERIFY(!pc.matches(QStringLiteral("KT47MWXZ")));
    }

    // The folder's file as a teacher may have edited it: only the record's
    // line changes.
    void recordInAnIniText_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("oldRecord");
        // "R" stands for any record text in these rows.
        const QString line = QStringLiteral("motDePasse=R");
        QTest::newRow("empty file") << QStringList() << QStringList{"[enseignant]", line} << QString();
        // The new section is appended after a blank line, and the other section's motDePasse is
        // left alone.
        QTest::newRow("other section first")
            << QStringList{"; salle 12", "[autre]", "motDePasse=X"}
            << QStringList{"; salle 12", "[autre]", "motDePasse=X", "", "[enseignant]", line} << QString();
        // A key with spaces and quotes is read as "old" and replaced in place by a plain line; the
        // lines around it are kept.
        QTest::newRow("replaced in place") << QStringList{"[enseignant]", "note=1", " motDePasse = \"old\" ", "[fin]"}
                                           << QStringList{"[enseignant]", "note=1", line, "[fin]"} << "old";
        // The missing key is inserted right after the section header.
        QTest::newRow("section without the key")
            << QStringList{"[enseignant]", "note=1"} << QStringList{"[enseignant]", line, "note=1"} << QString();
        // A key above any header belongs to no section, so it is ignored and the line is added
        // under [enseignant].
        QTest::newRow("key of another section is not ours")
            << QStringList{"motDePasse=top", "[enseignant]"} << QStringList{"motDePasse=top", "[enseignant]", line}
            << QString();
    }

    void recordInAnIniText()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QString, oldRecord);
        // recordIn reads the record, withRecord writes it, and reading the result must give back
        // "R".
        QCOMPARE(PasswordStore::recordIn(before), oldRecord);
        QCOMPARE(PasswordStore::withRecord(before, QStringLiteral("R")), after);
        QCOMPARE(PasswordStore::recordIn(after), QStringLiteral("R"));
    }

    void recordRoundTrip()
    {
        const QByteArray salt("0123456789abcdef");
        const QString record = store().makeRecord(QStringLiteral("abc"), salt, 10);
        QVERIFY(store().matchesRecord(QStringLiteral("abc"), record));
        QVERIFY(!store().matchesRecord(QStringLiteral("abd"), record));
        QString otherRounds = record;
        // Changing only the rounds makes the record fail, so the rounds enter the derived key.
        otherRounds.replace(QStringLiteral("$10$"), QStringLiteral("$11$"));
        QVERIFY(!store().matchesRecord(QStringLiteral("abc"), otherRounds));
    }

    // The program's places: Qt's system-wide INI settings of "Scriboline",
    // the working folder's scriboline.ini and the account's settings.
    void programPlaces()
    {
        QTemporaryDir system;
        // Redirects system-scope settings into a temporary folder. The system file is then that
        // folder's Scriboline/Scriboline.conf.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system.path());
        const PasswordStore::Places places = PasswordStore::programPlaces();
        QCOMPARE(places.systemFile, system.filePath(QStringLiteral("Scriboline/Scriboline.conf")));
        QCOMPARE(places.folderFile, QStringLiteral("scriboline.ini"));
        QVERIFY(places.userFile.isEmpty());
    }

    // A full disk: the old password stays valid and the folder's file stays
    // byte for byte what it was (QSettings alone would empty it).
    void fullDiskKeepsTheOldPassword()
    {
        const auto disk = ScratchMount::tmpfs(64);
        // The case is skipped, with the reason, where a scratch tmpfs cannot be mounted.
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->whyNot()));
        const PasswordStore pc(m_hasher, places(disk->path()));
        QString error;
        QVERIFY2(pc.change(QStringLiteral("Ancien"), &error), qPrintable(error));
        const QString ini = disk->path() + QStringLiteral("/scriboline.ini");
        const QByteArray before = raw(ini);
        // Fills the rest of the disk with a filler file before the second change.
        QVERIFY(disk->fill(QStringLiteral("remplissage")) > 0);

        QVERIFY(!pc.change(QStringLiteral("Nouveau"), &error));
        QVERIFY2(error.contains(QStringLiteral("Le disque est plein.")), qPrintable(error));
        QVERIFY(error.endsWith(QStringLiteral("l'ancien reste valable.")));
        QCOMPARE(raw(ini), before);
        QVERIFY(pc.matches(QStringLiteral("Ancien")));
        // After the failure, only the filler and the old file are left, with no temporary file
        // behind.
        QCOMPARE(QDir(disk->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("remplissage"), QStringLiteral("scriboline.ini")}));
    }

    // A real fault: the class folder is a read-only mount. The old file stays
    // as it was, the old password holds, and the message is French.
    void readOnlyFolderKeepsTheOldPassword()
    {
        // Mounting a folder read-only needs root.
        if (geteuid() != 0)
            QSKIP("needs root to mount a read-only folder");
        QTemporaryDir folder;
        const PasswordStore pc(
            m_hasher, {file("systeme.conf"), folder.filePath(QStringLiteral("scriboline.ini")), file("compte.conf")});
        QVERIFY(pc.change(QStringLiteral("Avant"), nullptr));
        const QByteArray before = raw(folder.filePath(QStringLiteral("scriboline.ini")));
        const auto mount = [&](const QStringList &args) { return QProcess::execute(QStringLiteral("mount"), args); };
        // The folder is bind-mounted onto itself, then remounted read-only, so that only this
        // folder becomes read-only.
        if (mount({QStringLiteral("--bind"), folder.path(), folder.path()}) != 0)
            QSKIP("mount --bind is not allowed here");
        const bool readOnly = mount({QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), folder.path()}) == 0;
        QString error;
        // change is tried only if the remount worked. umount runs before the checks, since a
        // failing QVERIFY returns at once and would leave the mount in place.
        const bool changed = readOnly && pc.change(QStringLiteral("Apres"), &error);
        QProcess::execute(QStringLiteral("umount"), {folder.path()});
        QVERIFY(readOnly);
        QVERIFY(!changed);
        // The error is in French, names the file and ends by saying the old password still holds.
        QVERIFY2(error.startsWith(QStringLiteral("Impossible d'enregistrer le fichier « ")), qPrintable(error));
        QVERIFY(error.contains(QStringLiteral("scriboline.ini »")));
        QVERIFY(error.endsWith(QStringLiteral("l'ancien reste valable.")));
        QCOMPARE(raw(folder.filePath(QStringLiteral("scriboline.ini"))), before);
        QVERIFY(pc.matches(QStringLiteral("Avant")));
    }
};

QTEST_GUILESS_MAIN(TestPasswordStore)
#include "tst_passwordstore.moc"
