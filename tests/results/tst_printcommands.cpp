/*
 * Tests PrintCommands, the start page's two print actions, one for the accepted pupil's results
 * and one for a chosen level across the class, against fake services that record every message box
 * and printer step. Setup writes the CM1 fixtures, picks a class and pupil, accepts the password
 * and builds the page and the commands over one session. Each test queues answers for the input
 * and save boxes, runs a command, then checks the order of box kinds, the printed steps, which
 * menu items end up locked, and the PDF fallback when the printer fails.
 */
#include "FakeServices.h"
#include "ResultFixtures.h"
#include "TestFolder.h"
#include "Windows.h"
#include "app/StartPage.h"
#include "core/Session.h"
#include "results/PrintCommands.h"
#include "widgets/Fonts.h"

#include <QAction>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Kind = FakeMessageBoxes::Kind;

// Object names of the menu items that must be disabled once any print command has run, whichever
// path it took.
const QStringList kLocked{u"mnuImpRésultElèveChoisi"_s, u"mnuLectRésultElèves"_s,    u"mnuImpRésultatsElèves"_s,
                          u"mnuSupRésultElevChoisi"_s,  u"mnuSuppRésultatsElèves"_s, u"mnuEleveDefaut"_s,
                          u"mnuEnleverEleveDefaut"_s};

// The boxes shown, one word each, so a test reads their order at a glance.
QStringList boxKinds(const FakeMessageBoxes &boxes)
{
    // One word per box, in the order shown, covering every Kind, so a whole sequence compares as
    // one QStringList.
    QStringList kinds;
    for (const FakeMessageBoxes::Shown &s : boxes.shown) {
        switch (s.kind) {
        case Kind::Error:
            kinds << u"error"_s;
            break;
        case Kind::Confirm:
            kinds << u"confirm"_s;
            break;
        case Kind::Question:
            kinds << u"question"_s;
            break;
        case Kind::Information:
            kinds << u"information"_s;
            break;
        case Kind::Input:
            kinds << u"input"_s;
            break;
        case Kind::Secret:
            kinds << u"secret"_s;
            break;
        case Kind::SaveFileName:
            kinds << u"save"_s;
            break;
        case Kind::OpenFileName:
            kinds << u"open"_s;
            break;
        }
    }
    return kinds;
}

// The start page after the password, with a class and a pupil shown.
struct Setup
{
    // An empty className leaves no class chosen, as the no-class rows need; the fixtures are
    // written first and the password event comes last, so the menus start in their post-password
    // state.
    explicit Setup(const QString &className = u"CM1"_s)
    {
        fixtures::writeCm1(folder);
        session.setCurrentClass(className);
        session.setCurrentPupil(u"Léa"_s);
        session.applyMenuEvent(MenuEvent::PasswordAccepted);
    }
    TestFolder folder;
    FakeServices fakes;
    Session session;
    StartPage page{session};
    // Members are built in declaration order, so session, fakes and page exist before the commands
    // take them.
    PrintCommands commands{session, fakes.services(), &page};

    // The pupil last accepted in the pupil dialog, while the start page
    // keeps showing the current pupil.
    void accept(const QString &pupil)
    {
        // Accepting then restoring the shown pupil makes the accepted pupil and the one on the
        // page differ, which is what pupilPrintTakesTheAcceptedPupil relies on.
        const QString shown = session.currentPupil();
        session.acceptPupil(pupil);
        session.setCurrentPupil(shown);
    }
};

} // namespace

class TestPrintCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }

    void itemsLockedOnEveryPath_data();
    void itemsLockedOnEveryPath();
    void pupilPrintTakesTheAcceptedPupil();
    void levelBoxAsksUntilANumberFrom1To10();
    void levelTextWithoutTitle_data();
    void levelTextWithoutTitle();
    void noClassIsToldAfterTheLevelBox();
    void failedPrinterOffersAPdf_data();
    void failedPrinterOffersAPdf();
};

void TestPrintCommands::itemsLockedOnEveryPath_data()
{
    QTest::addColumn<bool>("levelPrint");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("boxes");

    // Every pupil path shows only the printer-ready information box; the level path adds the level
    // input box and, with no class, an error after it.
    QTest::newRow("pupil printed") << false << u"Léa"_s << u"CM1"_s << QStringList{u"information"_s};
    QTest::newRow("no pupil accepted (restored default)")
        << false << QString() << u"CM1"_s << QStringList{u"information"_s};
    QTest::newRow("pupil without result file") << false << u"Zoé"_s << u"CM1"_s << QStringList{u"information"_s};
    QTest::newRow("level printed") << true << QString() << u"CM1"_s << QStringList{u"information"_s, u"input"_s};
    QTest::newRow("level, no class") << true << QString() << QString()
                                     << QStringList{u"information"_s, u"input"_s, u"error"_s};
}

void TestPrintCommands::itemsLockedOnEveryPath()
{
    QFETCH(bool, levelPrint);
    QFETCH(QString, accepted);
    QFETCH(QString, className);
    QFETCH(QStringList, boxes);
    Setup s(className);
    s.accept(accepted);
    // The level answer is queued for every row; only printLevelResults consumes it.
    s.fakes.boxes.inputAnswers << u"4"_s;
    levelPrint ? s.commands.printLevelResults() : s.commands.printPupilResults();

    QCOMPARE(boxKinds(s.fakes.boxes), boxes);
    // The printer prompt: title Scriboline, OK only, no icon, never tested.
    QCOMPARE(s.fakes.boxes.shown.first().title, u"Scriboline"_s);
    QCOMPARE(s.fakes.boxes.shown.first().text, u"L'imprimante est-elle prête ?"_s);
    for (const QString &item : kLocked)
        QVERIFY2(!menuItem(s.page, item)->isEnabled(), qPrintable(item));
    // The item for changing the choice stays usable after printing.
    QVERIFY(menuItem(s.page, u"mnuChanger"_s)->isEnabled());
}

void TestPrintCommands::pupilPrintTakesTheAcceptedPupil()
{
    // The start page shows Léa, but Paul was the last pupil accepted.
    Setup s;
    s.accept(u"Paul"_s);
    s.commands.printPupilResults();
    // The heading names the accepted pupil rather than the one on the page, and is printed exactly
    // once before the document ends.
    QVERIFY(s.fakes.printer.steps.contains(u"text Résultats de Paul|"_s));
    QCOMPARE(s.fakes.printer.steps.filter(u"text Résultats de"_s).size(), 1);
    QCOMPARE(s.fakes.printer.steps.last(), u"end"_s);
    // Every result line of the accepted pupil is printed once; lines are found by their date
    // ending.
    QCOMPARE(s.fakes.printer.steps.filter(u"/2007|"_s).size(), fixtures::paulLines().size());
}

void TestPrintCommands::levelBoxAsksUntilANumberFrom1To10()
{
    Setup s;
    // Out-of-range numbers, a word and Cancel are all refused and reopen the box, so six input
    // boxes follow the printer prompt before "10" is taken; Cancel never ends the command.
    s.fakes.boxes.inputAnswers << u"0"_s << u"11"_s << QString() << u"mot"_s << QString() << u"10"_s;
    s.commands.printLevelResults();

    QCOMPARE(boxKinds(s.fakes.boxes),
             (QStringList{u"information"_s, u"input"_s, u"input"_s, u"input"_s, u"input"_s, u"input"_s, u"input"_s}));
    const FakeMessageBoxes::Shown &box = s.fakes.boxes.shown.at(1);
    QCOMPARE(box.title, u"Choix du niveau"_s);
    QCOMPARE(box.text, u"Tapez le niveau choisi (Ex : 4)"_s);
    // The level is printed as typed followed by three blanks, then its title.
    QVERIFY(s.fakes.printer.steps.contains(u"text 10   "_s));
    QVERIFY(s.fakes.printer.steps.contains(u"text Ecrire une courte phrase|"_s));
    // Exactly the level-10 lines, Paul's then Léa's.
    QStringList lines;
    // Result lines are the steps ending in a year and "|"; mid(5) drops the "text " prefix and
    // chopped(1) the trailing "|".
    for (const QString &step : s.fakes.printer.steps) {
        if (step.endsWith(u"/2007|"_s) || step.endsWith(u"/2008|"_s))
            lines << step.mid(5).chopped(1);
    }
    // Only level-10 lines are printed, all of one pupil's before the other's, in fixture order.
    QCOMPARE(lines,
             fixtures::linesOfLevel(fixtures::paulLines(), 10) + fixtures::linesOfLevel(fixtures::leaLines(), 10));
    QCOMPARE(s.fakes.printer.steps.count(u"end"_s), 1);
}

void TestPrintCommands::levelTextWithoutTitle_data()
{
    QTest::addColumn<QString>("typed");
    // Each of these passes isAccepted but has no title.
    QTest::newRow("4.5") << u"4.5"_s;
    QTest::newRow("04") << u"04"_s;
    QTest::newRow("7abc") << u"7abc"_s;
}

void TestPrintCommands::levelTextWithoutTitle()
{
    QFETCH(QString, typed);
    Setup s;
    s.fakes.boxes.inputAnswers << typed;
    s.commands.printLevelResults();
    QCOMPARE(boxKinds(s.fakes.boxes), (QStringList{u"information"_s, u"input"_s}));
    // The last three steps echo the typed text, print the missing-level message and end the
    // document.
    QCOMPARE(s.fakes.printer.steps.mid(s.fakes.printer.steps.size() - 3),
             (QStringList{u"text "_s + typed + u"   "_s, u"text Ce niveau n'existe pas !|"_s, u"end"_s}));
}

void TestPrintCommands::noClassIsToldAfterTheLevelBox()
{
    // Braces pass an empty class name to the explicit constructor.
    Setup s{QString()};
    s.fakes.boxes.inputAnswers << u"4"_s;
    s.commands.printLevelResults();
    // The missing class is reported only after the level box, and nothing at all reaches the
    // printer.
    QCOMPARE(s.fakes.boxes.errors(), QStringList{u"Vous n'avez pas choisi le nom de la classe !"_s});
    QVERIFY(s.fakes.printer.steps.isEmpty());
}

void TestPrintCommands::failedPrinterOffersAPdf_data()
{
    QTest::addColumn<QString>("chosenPath"); // relative to the test folder; empty: cancelled
    QTest::addColumn<QString>("writtenFile");
    QTest::newRow("saved") << u"niveau.pdf"_s << u"niveau.pdf"_s;
    QTest::newRow("suffix added") << u"niveau"_s << u"niveau.pdf"_s;
    QTest::newRow("cancelled") << QString() << QString();
}

void TestPrintCommands::failedPrinterOffersAPdf()
{
    QFETCH(QString, chosenPath);
    QFETCH(QString, writtenFile);
    Setup s;
    // The fake printer fails on its next job, which triggers the PDF offer.
    s.fakes.printer.failNext = true;
    s.fakes.boxes.inputAnswers << u"4"_s;
    if (!chosenPath.isEmpty())
        s.fakes.boxes.saveFileAnswers << s.folder.filePath(chosenPath);
    s.commands.printLevelResults();

    // The failure error comes after the level box and before the save dialog.
    QCOMPARE(boxKinds(s.fakes.boxes), (QStringList{u"information"_s, u"input"_s, u"error"_s, u"save"_s}));
    QVERIFY(s.fakes.boxes.errors().first().startsWith(u"Aucune imprimante n'est installée."_s));
    QVERIFY(s.fakes.boxes.errors().first().contains(u"PDF"_s));
    // The document was ended once, on the printer that failed.
    QCOMPARE(s.fakes.printer.steps.count(u"end"_s), 1);
    // When the save dialog is cancelled, no PDF file may appear in the folder.
    if (writtenFile.isEmpty()) {
        QCOMPARE(QDir(s.folder.path()).entryList({u"*.pdf"_s}), QStringList());
        return;
    }
    // The written file must start with the PDF header; a missing ".pdf" suffix is added to the
    // chosen name.
    QVERIFY(s.folder.read(writtenFile).startsWith("%PDF"));
}

QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
