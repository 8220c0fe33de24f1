/*
 * Checks how ExerciseController opens the level windows. A second click on a level button brings
 * back the same window with its series kept. A missing, short or garbled word list gives one error
 * box and no window, and the next click opens the level once the list is fixed. Windows built
 * hidden are checked only when they are shown. Each level can be played from the application's
 * start page down to the result line it writes. Every test writes its lists into a fresh
 * TestFolder, and the fake services record random generators, message boxes and sounds.
 */
#include "ExerciseFixture.h"
#include "Windows.h"
#include "app/ScribolineApp.h"
#include "core/LevelTable.h"
#include "core/WordListFile.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/GreetingWindows.h"
#include "widgets/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestExerciseController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelButtonOpensOneWindow();
    void incompleteListIsRefused_data();
    void incompleteListIsRefused();
    void hiddenWindowsAreCheckedWhenShown();
    void everyLevelPlaysFromTheStartPage_data();
    void everyLevelPlaysFromTheStartPage();
};

void TestExerciseController::initTestCase()
{
    // Runs once, before any test, so every window is laid out with the same fonts.
    fonts::installSubstitutions();
}

void TestExerciseController::levelButtonOpensOneWindow()
{
    TestFolder folder;
    fixture::writeAllWordLists(folder);
    ExerciseRig rig;
    QTest::mouseClick(rig.startPage.levelButton(4), Qt::LeftButton);
    ExerciseWindow *w = rig.controller.window(4);
    QVERIFY(w && w->isVisible());
    w->onStart();
    w->setWindowState(Qt::WindowMinimized);
    // The second click comes while the window is minimized and a series is under way.
    QTest::mouseClick(rig.startPage.levelButton(4), Qt::LeftButton);
    // Brought forward unchanged, not built again, and never left in the task bar.
    QCOMPARE(rig.controller.window(4), w);
    QVERIFY(!w->isMinimized());
    // Still at trial 1 and with one random generator: the series was kept, not started again.
    QCOMPARE(w->trialNumber(), 1);
    QCOMPARE(rig.fakes.random.created, 1);
    QVERIFY(!rig.controller.window(3));
}

void TestExerciseController::incompleteListIsRefused_data()
{
    QTest::addColumn<int>("lines");       // -1: no file
    QTest::addColumn<QString>("garbled"); // replaces line 12 when not empty
    QTest::addColumn<QString>("message");
    // For -1, mid(0, -1) returns every item, but no file is written.
    QTest::newRow("missing") << -1 << QString() << QStringLiteral("la liste Fichier4.txt est introuvable");
    // 100 of the level's lines are written, so the expected message says 38 lines are missing out
    // of 138.
    QTest::newRow("short") << 100 << QString() << QStringLiteral("Fichier4.txt est incomplète (38 lignes sur 138");
    // No pupil could type these.
    QTest::newRow("NUL byte") << 138 << QStringLiteral("mai") + QChar(0) + QStringLiteral("son")
                              << QStringLiteral("la ligne 12 de la liste Fichier4.txt contient un caractère qui "
                                                "n'est pas du texte (code 0x00)");
    // A character with no meaning in Windows-1252 must be refused just like the NUL byte.
    QTest::newRow("byte undefined in Windows-1252")
        << 138 << QStringLiteral("mai") + QChar(0x8D) + QStringLiteral("son")
        << QStringLiteral("la ligne 12 de la liste Fichier4.txt contient un caractère qui n'est pas du texte (code "
                          "0x8D)");
}

void TestExerciseController::incompleteListIsRefused()
{
    QFETCH(int, lines);
    QFETCH(QString, garbled);
    QFETCH(QString, message);
    TestFolder folder;
    QStringList items = fixture::items(4).mid(0, lines);
    if (!garbled.isEmpty())
        items[11] = garbled;
    if (lines >= 0)
        folder.writeLines(QStringLiteral("Fichier4.txt"), items);
    ExerciseRig rig;
    rig.controller.showLevel(4);
    // A single box, not one for each fault found in the list.
    QCOMPARE(rig.fakes.boxes.errors().size(), 1);
    QVERIFY2(rig.fakes.boxes.errors().first().contains(message), qPrintable(rig.fakes.boxes.errors().first()));
    QVERIFY(!rig.controller.window(4));
    // Only the start page may stay visible: no half-built exercise window.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible() || top == &rig.startPage, qPrintable(top->objectName()));

    // Once the list is complete the next click opens the level.
    fixture::writeWordList(folder, 4);
    rig.controller.showLevel(4);
    QVERIFY(rig.controller.window(4));
    QVERIFY(rig.controller.window(4)->isVisible());
    // Still one box: the second showLevel found the list complete and showed no new message.
    QCOMPARE(rig.fakes.boxes.errors().size(), 1);
}

void TestExerciseController::hiddenWindowsAreCheckedWhenShown()
{
    TestFolder folder;
    for (int level = 1; level <= levels::count; ++level) {
        // Fichier6.txt is left out, so that level's list is missing.
        if (level != 6)
            fixture::writeWordList(folder, level);
    }
    ExerciseRig rig;
    // The pupil dialog creates the ten windows hidden: no message then.
    const QList<ExerciseWindow *> all = rig.controller.ensureAll();
    QCOMPARE(all.size(), 10);
    for (int level = 1; level <= levels::count; ++level) {
        QCOMPARE(all[level - 1]->level(), level);
        QVERIFY(all[level - 1]->isHidden());
    }
    QVERIFY(rig.fakes.boxes.shown.isEmpty());
    for (ExerciseWindow *w : all)
        w->setPupilName(QStringLiteral("Tom"));

    rig.controller.showLevel(5);
    QCOMPARE(rig.controller.window(5), all[4]); // the hidden one, now shown
    QVERIFY(all[4]->isVisible());
    QCOMPARE(all[4]->pupilName(), QStringLiteral("Tom"));
    QVERIFY(rig.fakes.boxes.shown.isEmpty());

    // The missing list is found only now, when level 6 is shown; the box appears and the window is
    // dropped.
    rig.controller.showLevel(6);
    QCOMPARE(rig.fakes.boxes.errors().size(), 1);
    QVERIFY(rig.fakes.boxes.errors().first().contains(QStringLiteral("Fichier6.txt")));
    QVERIFY(!rig.controller.window(6));
    // ensureAll builds it again, hidden, for the next pupil dialog.
    QVERIFY(rig.controller.ensureAll()[5]);
}

void TestExerciseController::everyLevelPlaysFromTheStartPage_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= levels::count; ++level)
        QTest::addRow("%d", level) << level;
}

void TestExerciseController::everyLevelPlaysFromTheStartPage()
{
    QFETCH(int, level);
    TestFolder folder;
    fixture::writeAllWordLists(folder);
    // DEFAUT.txt makes CM1 and Chloé the current class and pupil when the application starts, as
    // checked below.
    folder.writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Chloé")});
    FakeServices fakes;
    // The fixed date becomes the date written on the result line.
    fakes.clock.date = QDate(2007, 12, 25);
    ScribolineApp app(fakes.services());
    app.start();
    app.show();
    QCOMPARE(app.session().currentPupil(), QStringLiteral("Chloé"));

    QTest::mouseClick(app.startPage().levelButton(level), Qt::LeftButton);
    ExerciseWindow *w = app.exercises().window(level);
    QVERIFY(w && w->isVisible());
    QTest::mouseClick(w->controls().startButton, Qt::LeftButton);
    // Ten exact answers typed as soon as the box appears give a score of 100.
    for (int trial = 1; trial <= 10; ++trial) {
        fixture::tickUntilAnswerBox(w);
        QLineEdit *box = w->controls().answerBox;
        QCOMPARE(w->focusWidget(), box);
        fixture::type(box, w->currentItem());
        QTest::keyClick(box, Qt::Key_Return);
        for (int tick = 0; tick < 3; ++tick)
            w->onFeedbackTimerTick();
    }
    const QByteArray levelText = QByteArray::number(level);
    // For level 4 the expected line is "   4        100         25/12/2007" then CR LF: three
    // spaces, the level, eight spaces, the score, nine spaces and the date.
    QCOMPARE(folder.read(QStringLiteral("Chloé.txt")),
             QByteArray("   ") + levelText + QByteArray(8, ' ') + "100" + QByteArray(9, ' ') + "25/12/2007\r\n");
    // Once a result has been written, the start page's mnuLectRésultElève menu item is enabled.
    QVERIFY(menuItem(app.startPage(), QStringLiteral("mnuLectRésultElève"))->isEnabled());
    QVERIFY(fakes.boxes.shown.isEmpty());
    // One bravo tick after the series is enough for the bravo greeting window to exist.
    w->onBravoTimerTick();
    QVERIFY(app.exercises().greetings().bravo());
}

QTEST_MAIN(TestExerciseController)
#include "tst_exercisecontroller.moc"
