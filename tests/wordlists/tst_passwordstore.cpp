#include "passwordhash/QtPasswordHasher.h"
#include "platform/Messages.h"
#include "wordlists/PasswordStore.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The hash of a program whose password-hash plugin is missing.
class NoHasher : public PasswordHasher
{
public:
    QByteArray pbkdf2Sha256(const QByteArray &, const QByteArray &, int, int) const override { return {}; }
};

class TestPasswordStore : public QObject
{
    Q_OBJECT

private:
    QtPasswordHasher m_hasher;
    QTemporaryDir m_dir;
    QString iniFile() const { return m_dir.filePath(QStringLiteral("reglages.ini")); }
    QByteArray rawSettings() const
    {
        QFile file(iniFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() { QFile::remove(iniFile()); }

    void defaultPasswordWhileNothingIsStored_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the default") << QStringLiteral("KT47MWXZ") << true;
        QTest::newRow("lower case") << QStringLiteral("kt47mwxz") << false;
        QTest::newRow("one letter in lower case") << QStringLiteral("KT47MWXz") << false;
        QTest::newRow("trailing blank") << QStringLiteral("KT47MWXZ ") << false;
        QTest::newRow("leading blank") << QStringLiteral(" KT47MWXZ") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("too short") << QStringLiteral("KT47MWX") << false;
    }

    void defaultPasswordWhileNothingIsStored()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(PasswordStore(m_hasher, iniFile()).matches(typed), accepted);
        QVERIFY(!QFile::exists(iniFile())); // checking writes nothing
    }

    void changedPasswordReplacesTheDefault()
    {
        const PasswordStore store(m_hasher, iniFile());
        QString error;
        QVERIFY(store.change(QStringLiteral("Maîtresse 2024"), &error));
        QVERIFY(error.isEmpty());
        QVERIFY(store.matches(QStringLiteral("Maîtresse 2024")));
        QVERIFY(!store.matches(QStringLiteral("maîtresse 2024")));
        QVERIFY(!store.matches(QStringLiteral("Maîtresse 2024 ")));
        QVERIFY(!store.matches(QStringLiteral("KT47MWXZ")));
        // A second store on the same settings sees it: nothing is cached.
        QVERIFY(PasswordStore(m_hasher, iniFile()).matches(QStringLiteral("Maîtresse 2024")));
    }

    void settingNeverHoldsThePasswordInClear()
    {
        const QString password = QStringLiteral("Ecole2024");
        QVERIFY(PasswordStore(m_hasher, iniFile()).change(password, nullptr));
        const QByteArray raw = rawSettings();
        QVERIFY(!raw.isEmpty());
        const QByteArray utf8 = password.toUtf8();
        QVERIFY(!raw.contains(utf8));
        QVERIFY(!raw.toLower().contains(utf8.toLower()));
        QVERIFY(!raw.contains(utf8.toBase64()));
        QVERIFY(!raw.contains(utf8.toHex()));
        QVERIFY(!raw.contains(QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex()));

        const QString record = PasswordStore(m_hasher, iniFile()).storedRecord();
        const QStringList parts = record.split(QLatin1Char('$'));
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0), QStringLiteral("pbkdf2-sha256"));
        QVERIFY(parts.at(1).toInt() >= 100000);
        QCOMPARE(QByteArray::fromBase64(parts.at(2).toLatin1()).size(), 16);
        QCOMPARE(QByteArray::fromBase64(parts.at(3).toLatin1()).size(), 32);
    }

    void everyChangeDrawsANewSalt()
    {
        const PasswordStore store(m_hasher, iniFile());
        QVERIFY(store.change(QStringLiteral("Ecole2024"), nullptr));
        const QString first = store.storedRecord();
        QVERIFY(store.change(QStringLiteral("Ecole2024"), nullptr));
        QVERIFY(store.storedRecord() != first);
        QVERIFY(store.matches(QStringLiteral("Ecole2024")));
    }

    void emptyPasswordIsRefused()
    {
        const PasswordStore store(m_hasher, iniFile());
        QString error;
        QVERIFY(!store.change(QString(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(store.storedRecord().isEmpty());
        QVERIFY(store.matches(QStringLiteral("KT47MWXZ")));
    }

    // Without a hash no record is written: one that could not be read back
    // would put the original password in force instead of the teacher's.
    void noHashLeavesTheStoredPassword()
    {
        QVERIFY(PasswordStore(m_hasher, iniFile()).change(QStringLiteral("Ecole2024"), nullptr));
        const QByteArray before = rawSettings();
        const NoHasher broken;
        const PasswordStore store(broken, iniFile());
        QString error;
        QVERIFY(!store.change(QStringLiteral("Nouveau"), &error));
        QCOMPARE(error, messages::passwordNotChanged());
        QCOMPARE(rawSettings(), before);
        QVERIFY(PasswordStore(m_hasher, iniFile()).matches(QStringLiteral("Ecole2024")));
        QVERIFY(!store.matches(QStringLiteral("KT47MWXZ")));
    }

    // A record cut or edited by hand must not lock the teacher out for good.
    void damagedRecordFallsBackOnTheDefault_data()
    {
        QTest::addColumn<QString>("record");
        QTest::newRow("not a record") << QStringLiteral("KT47MWXZ-plain");
        QTest::newRow("cut short") << QStringLiteral("pbkdf2-sha256$100000$c2FsdA==");
        QTest::newRow("no rounds") << QStringLiteral("pbkdf2-sha256$0$c2FsdHNhbHRzYWx0c2FsdA==$AAAA");
        QTest::newRow("key of a wrong size") << QStringLiteral("pbkdf2-sha256$10$c2FsdHNhbHRzYWx0c2FsdA==$AAAA");
    }

    void damagedRecordFallsBackOnTheDefault()
    {
        QFETCH(QString, record);
        {
            QSettings settings(iniFile(), QSettings::IniFormat);
            settings.setValue(QString::fromLatin1(PasswordStore::settingsKey), record);
        }
        const PasswordStore store(m_hasher, iniFile());
        QVERIFY(store.matches(QStringLiteral("KT47MWXZ")));
        QVERIFY(!store.matches(record));
    }

    void recordRoundTrip()
    {
        const QByteArray salt("0123456789abcdef");
        const PasswordStore store(m_hasher, iniFile());
        const QString record = store.makeRecord(QStringLiteral("abc"), salt, 10);
        QVERIFY(store.matchesRecord(QStringLiteral("abc"), record));
        QVERIFY(!store.matchesRecord(QStringLiteral("abd"), record));
        QString otherRounds = record;
        otherRounds.replace(QStringLiteral("$10$"), QStringLiteral("$11$"));
        QVERIFY(!store.matchesRecord(QStringLiteral("abc"), otherRounds));
    }

    // The program's own store: organisation and application "Scriboline".
    void programSettingsLiveUnderScriboline()
    {
        QTemporaryDir home;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
        QVERIFY(PasswordStore(m_hasher).change(QStringLiteral("Ecole2024"), nullptr));
        QVERIFY(PasswordStore(m_hasher).matches(QStringLiteral("Ecole2024")));
        QFile file(home.filePath(QStringLiteral("Scriboline/Scriboline.conf")));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QVERIFY(!file.readAll().contains("Ecole2024"));
    }
};

QTEST_GUILESS_MAIN(TestPasswordStore)
#include "tst_passwordstore.moc"
