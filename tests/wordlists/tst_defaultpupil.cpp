/*
 * Drives the whole teacher program through TeacherFixture to test the Options-menu rows that write
 * and delete DEFAUT.txt, a two-line file holding the default class and pupil. Each test starts the
 * program on a fixture folder, sets the session's class and pupil, unlocks it with the password
 * and triggers a menu row, then compares the file's bytes with those expected and checks the
 * message boxes the fakes recorded. restart() rebuilds the program on the same folder, so a test
 * can check what the next start reads back and which items it enables.
 */
#include "TeacherFixture.h"
#include "Windows.h"

#include "widgets/Fonts.h"

#include <QFile>
#include <QTemporaryDir>

// Setting and removing the default pupil from the Options menu, the file
// byte for byte, and what the next start shows.
class TestDefaultPupil : public QObject
{
    Q_OBJECT

private:
    // Settings are redirected into this directory once, in initTestCase, and it lives as long as
    // the test object, so every test function shares it.
    QTemporaryDir m_settings;
    const QString kDefaultFile = QStringLiteral("DEFAUT.txt");

    static void restart(TeacherFixture &f)
    {
        // The running program is discarded before start() builds a new one on the same fixture
        // folder, so what the next start shows comes from DEFAUT.txt and not from state held in
        // memory.
        f.app.reset();
        f.start();
    }

private slots:
    void initTestCase()
    {
        fonts::installSubstitutions();
        redirectSettings(m_settings.path());
    }

    void set_data()
    {
        // Each row gives the class and pupil as typed, the exact bytes expected in DEFAUT.txt, and
        // the space-separated object names that f.enabledItems() returns after a restart.
        QTest::addColumn<QString>("klass");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("nextEnabled"); // the switched items at the next start
        QTest::newRow("class and pupil") << "CM1"
                                         << "Léa"
                                         << QByteArray("CM1\r\nL\xE9"
                                                       "a\r\n")
                                         << "mnuLectRésultElève cmd";
        // Leading and trailing blanks reach the file and come back after the restart unchanged, so
        // neither the write nor the read trims them.
        QTest::newRow("names kept as typed")
            << " CE2 "
            << "Zoé  " << QByteArray(" CE2 \r\nZo\xE9  \r\n") << "mnuLectRésultElève cmd";
        // An empty pupil still writes its line, giving an empty second line, and the next start
        // enables Label10 as well.
        QTest::newRow("empty pupil") << "CM1"
                                     << "" << QByteArray("CM1\r\n\r\n") << "mnuLectRésultElève cmd Label10";
    }

    void set()
    {
        QFETCH(QString, klass);
        QFETCH(QString, pupil);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, nextEnabled);
        TeacherFixture f;
        // The file already holds three lines, but the expected bytes have only two, so triggering
        // the row replaces the whole file rather than its first two lines.
        f.folder.writeLines(kDefaultFile, {QStringLiteral("CE1"), QStringLiteral("Paul"), QStringLiteral("ignorée")});
        f.start();
        f.session().setCurrentClass(klass);
        f.session().setCurrentPupil(pupil);
        f.unlock();
        f.item("mnuEleveDefaut")->trigger();
        // Each line ends in CR LF and the accented letter takes a single byte, the code page of
        // these files.
        QCOMPARE(f.folder.read(kDefaultFile), bytes);
        // A successful write shows no message box at all.
        QVERIFY(f.fakes.boxes.shown.isEmpty());

        restart(f);
        QCOMPARE(f.session().currentClass(), klass);
        QCOMPARE(f.session().currentPupil(), pupil);
        QCOMPARE(f.enabledItems(), nextEnabled);
    }

    void createdWhenMissing()
    {
        TeacherFixture f;
        f.start();
        f.session().setCurrentClass(QStringLiteral("CM2"));
        f.session().setCurrentPupil(QStringLiteral("Noé"));
        f.unlock();
        f.item("mnuEleveDefaut")->trigger();
        // Without a file beforehand, the row creates one with the same two-line layout.
        QCOMPARE(f.folder.read(kDefaultFile), QByteArray("CM2\r\nNo\xE9\r\n"));
    }

    void removeLeavesTheLabelsAndDeletesTheFile()
    {
        TeacherFixture f;
        f.folder.writeLines(kDefaultFile, {QStringLiteral("CM1"), QStringLiteral("Léa")});
        f.start();
        f.unlock();
        f.item("mnuEnleverEleveDefaut")->trigger();
        QVERIFY(!f.folder.exists(kDefaultFile));
        QCOMPARE(f.session().currentClass(), QStringLiteral("CM1"));
        QCOMPARE(f.session().currentPupil(), QStringLiteral("Léa"));
        // Removing deletes the file but leaves the session's class and pupil shown, and only
        // mnuChanger and cmd stay enabled.
        QCOMPARE(f.enabledItems(), QStringLiteral("mnuChanger cmd"));

        // A second removal, after the password again, finds no file and says nothing.
        f.unlock();
        f.item("mnuEnleverEleveDefaut")->trigger();
        QVERIFY(f.fakes.boxes.shown.isEmpty());

        restart(f);
        // With no file, the next start has no class or pupil, and only Label10 is enabled.
        QVERIFY(f.session().currentClass().isEmpty());
        QVERIFY(f.session().currentPupil().isEmpty());
        QCOMPARE(f.enabledItems(), QStringLiteral("Label10"));
    }

    // The system would let its owner delete or replace a read-only file;
    // the teacher protected it on purpose, so it stays and the teacher is told.
    void writeProtectedFileIsKept_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("remove") << "mnuEnleverEleveDefaut";
        QTest::newRow("set") << "mnuEleveDefaut";
    }

    void writeProtectedFileIsKept()
    {
        QFETCH(QString, command);
        TeacherFixture f;
        f.folder.writeLines(kDefaultFile, {QStringLiteral("CM1"), QStringLiteral("Léa")});
        const QByteArray before = f.folder.read(kDefaultFile);
        // Only read permission is left, for owner and group, so the program cannot write or delete
        // the file through normal file access.
        QFile::setPermissions(f.folder.filePath(kDefaultFile), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        f.start();
        f.session().setCurrentPupil(QStringLiteral("Paul"));
        f.unlock();
        // The row is looked up on the start page by the fetched QString name, so the remove and
        // set rows go through the same checks.
        menuItem(f.page(), command)->trigger();
        QCOMPARE(f.folder.read(kDefaultFile), before);
        // Exactly one error is shown, and it names the file.
        QCOMPARE(f.fakes.boxes.errors().size(), 1);
        QVERIFY(f.fakes.boxes.errors().first().contains(kDefaultFile));
        // The menu row still ran: the password is needed again.
        QVERIFY(!f.item("mnuEleveDefaut")->isEnabled());
        // Write permission is given back to the owner so the file can be changed or removed once
        // the test ends.
        QFile::setPermissions(f.folder.filePath(kDefaultFile), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void nameTheCodePageCannotHoldIsRefused()
    {
        TeacherFixture f;
        f.start();
        f.session().setCurrentClass(QStringLiteral("CM1"));
        f.session().setCurrentPupil(QStringLiteral("Łucja"));
        f.unlock();
        f.item("mnuEleveDefaut")->trigger();
        // A pupil name with a letter outside the code page is refused before anything is written,
        // so no file is created, and the single error quotes the letter.
        QVERIFY(!f.folder.exists(kDefaultFile));
        QCOMPARE(f.fakes.boxes.errors().size(), 1);
        QVERIFY(f.fakes.boxes.errors().first().contains(QStringLiteral("Ł")));
    }
};

QTEST_MAIN(TestDefaultPupil)
#include "tst_defaultpupil.moc"
