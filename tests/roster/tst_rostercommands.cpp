/*
 * Qt Test suite for the class and pupil choice dialogs, run through a RosterFixture that holds the
 * app, a test folder and fake services. Each test builds a fresh fixture and writes list files
 * into the folder. It then opens a dialog, either through the fixture or by triggering a
 * start-page menu item, and scripts it with f.run steps such as "type:", "click:", "ajouter",
 * "down" and "ok". Afterwards it checks the session, the start page, the exercise windows and the
 * bytes on disk. Error and confirmation boxes are recorded and answered by the fake message boxes,
 * so tests read their texts and queue their answers.
 */
#include "ExerciseFixture.h"
#include "RosterFixture.h"
#include "Windows.h"
#include "app/StartPage.h"
#include "core/Session.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseWindow.h"
#include "platform/Twips.h"
#include "roster/ChoiceDialog.h"
#include "roster/ChoiceDialogLayout.h"
#include "roster/ClassDialog.h"
#include "roster/PupilDialog.h"
#include "roster/RosterController.h"
#include "roster/SimpleComboBox.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Registers NameKind with the meta-type system so that looks_data can hold it in a QTest data
// column.
Q_DECLARE_METATYPE(NameKind)

namespace {

// True only when all ten level buttons are enabled. isEnabledTo(&page) ignores the page's own
// disabled state, so this still reads the buttons while an open dialog has disabled the page. A
// mixed state logs a warning and returns false.
bool levelButtonsOn(StartPage &page)
{
    bool all = true, any = false;
    for (int level = 1; level <= 10; ++level) {
        all = all && page.levelButton(level)->isEnabledTo(&page);
        any = any || page.levelButton(level)->isEnabledTo(&page);
    }
    if (all != any)
        qWarning("level buttons are not all in the same state");
    return all;
}

bool readItemOn(StartPage &page)
{
    // The read item is the start-page menu action with this object name; the tests only look at
    // whether it is enabled.
    return menuItem(page, u"mnuLectRésultElève"_s)->isEnabled();
}

} // namespace

class TestRosterCommands : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so every dialog built afterwards is laid out with the
    // substituted fonts that the font checks compare against.
    void initTestCase() { fonts::installSubstitutions(); }

    void looks_data();
    void looks();
    void classChoiceDropsThePupil();
    void pupilChoiceWithoutClass();
    void pupilDialogHoldsTheExerciseWindows();
    void resultFileDecidesTheReadItem_data();
    void resultFileDecidesTheReadItem();
    void acceptedPupilOutlivesTheDialog();
    void newClassHasNoPupilListYet();
    void anotherPupilWhileNoClassIsShown();
    void classDialogDropsAnOpenPupilDialog();
    void namesChangedOnAnotherPCMeanwhile_data();
    void namesChangedOnAnotherPCMeanwhile();
    void failedSaveKeepsTheDialogOpen();
    void aSaveThatKeepsFailingDoesNotTrapThePupil();
    void typingPointsAtTheFirstMatch();
};

// One row per dialog kind. The pupil caption ends with five spaces and then the class name that
// looks() passes to openPupilDialog.
void TestRosterCommands::looks_data()
{
    QTest::addColumn<NameKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("background");
    QTest::newRow("class") << NameKind::Class << u"Entrée et choix de la classe"_s << QColor(0, 255, 0);
    QTest::newRow("pupil") << NameKind::Pupil << u"Entrée et choix des élèves     CE2"_s << QColor(192, 255, 192);
}

// Compares one dialog with the ChoiceDialogLayout for its kind: object names, texts,
// twips-converted geometry, colours, fonts, the focus at opening and the Tab order.
void TestRosterCommands::looks()
{
    QFETCH(NameKind, kind);
    QFETCH(QString, caption);
    QFETCH(QColor, background);
    RosterFixture f;
    ChoiceDialog *d = kind == NameKind::Class ? f.openClassDialog() : f.openPupilDialog(u"CE2"_s);
    const ChoiceDialogLayout &layout = choicelayout::of(kind);

    QCOMPARE(d->objectName(), QString::fromUtf8(layout.windowName));
    QCOMPARE(d->windowTitle(), caption);
    QCOMPARE(d->size(), twips::size(6210, 4095));
    QCOMPARE(d->palette().color(QPalette::Window), background);
    // The dialog has no title-bar close, minimize or maximize hint and no parent widget.
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!d->parent());

    for (const ChoiceLabel &l : layout.labels) {
        auto *label = d->findChild<QLabel *>(QString::fromLatin1(l.name));
        QVERIFY2(label, l.name);
        QCOMPARE(label->text(), QString::fromUtf8(l.text));
        QCOMPARE(label->font().family(), u"Times New Roman"_s);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pointSizeF(), 12.0);
        // The layout keeps each foreground colour as a value that colors::bgr turns into a QColor.
        QCOMPARE(label->palette().color(QPalette::WindowText), colors::bgr(l.foreground));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(192, 255, 192));
        // The whole text shows: no line cut off at the bottom.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                .arg(QString::fromLatin1(l.name))
                                .arg(label->heightForWidth(label->width()))
                                .arg(label->height())));
    }
    // Label4's text colour is pinned to (192, 0, 0) on top of what the layout loop already
    // checked.
    QCOMPARE(d->findChild<QLabel *>(u"Label4"_s)->palette().color(QPalette::WindowText), QColor(192, 0, 0));

    SimpleComboBox *combo = d->combo();
    QCOMPARE(combo->objectName(), u"Combo1"_s);
    QCOMPARE(combo->geometry(),
             twips::rect(layout.combo.left, layout.combo.top, layout.combo.width, layout.combo.height));
    QCOMPARE(combo->lineEdit()->toolTip(), u"Tape ton nom à côté de Nouveau ou clique dans la liste."_s);
    QCOMPARE(combo->list()->toolTip(), combo->lineEdit()->toolTip());
    QVERIFY(combo->text().isEmpty());
    QCOMPARE(d->focusWidget(), combo->lineEdit()); // the field has the focus at opening
    QCOMPARE(combo->font().pointSizeF(), 12.0);
    QVERIFY(!combo->font().bold());

    // The expected Tab order begins with the field and is then extended by each button in the
    // layout's order.
    QList<QWidget *> chain{combo->lineEdit()};
    for (const ChoiceButton &b : {layout.newButton, layout.addButton, layout.ok}) {
        QPushButton *button = d->button(b.name);
        QVERIFY2(button, b.name);
        QCOMPARE(button->text(), QString::fromUtf8(b.caption));
        QCOMPARE(button->toolTip(), QString::fromUtf8(b.toolTip));
        QCOMPARE(button->geometry(), twips::rect(b.at.left, b.at.top, b.at.width, b.at.height));
        chain << button;
    }
    QVERIFY(d->button(layout.newButton.name)->isDefault());
    // Tab order: Combo1, Nouveau, Ajouter, OK, and round again.
    QWidget *w = combo->lineEdit();
    // Steps along nextInFocusChain and skips widgets with no Tab focus or hidden in the dialog.
    // With 4 entries, step i = 4 expects chain[4 % 4], the field again, which proves the order
    // wraps.
    for (int i = 1; i <= chain.size(); ++i) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(d));
        QCOMPARE(w, chain[i % chain.size()]);
    }
}

// Opening the class dialog clears the class and the pupil, turns the read item off, keeps the
// level buttons on and disables the page. Choosing CE1 sets only the class and gives the page
// back.
void TestRosterCommands::classChoiceDropsThePupil()
{
    RosterFixture f;
    StartPage &page = f.app.startPage();
    // A default pupil: level buttons and the read item are on.
    f.app.session().setCurrentClass(u"CM1"_s);
    f.app.session().setCurrentPupil(u"Paul"_s);
    f.app.session().applyMenuEvent(MenuEvent::DefaultRestored);
    // The class list is written before the dialog opens, so "click:CE1" finds its entry.
    f.folder.writeLines(u"CLASSES.txt"_s, {u"CE1"_s, u"CM1"_s});

    f.openClassDialog();
    QCOMPARE(f.app.session().currentClass(), QString());
    QCOMPARE(f.app.session().currentPupil(), QString());
    QVERIFY(!readItemOn(page));
    QVERIFY(levelButtonsOn(page));
    QVERIFY(!page.isEnabled());

    f.run(NameKind::Class, {u"click:CE1"_s, u"ok"_s});
    QCOMPARE(f.app.session().currentClass(), u"CE1"_s);
    QCOMPARE(f.app.session().currentPupil(), QString());
    QVERIFY(!readItemOn(page));
    QVERIFY(levelButtonsOn(page));
    QVERIFY(page.isEnabled());
}

// With no current class, the pupil menu item gives exactly one error box and opens no dialog. It
// clears the pupil, leaves the level buttons off and creates no exercise window.
void TestRosterCommands::pupilChoiceWithoutClass()
{
    RosterFixture f;
    StartPage &page = f.app.startPage();
    f.app.session().setCurrentPupil(u"Paul"_s);
    menuItem(page, u"mnuEntChoixElève"_s)->trigger();
    QCOMPARE(f.fakes.boxes.errors(), QStringList{u"Vous n'avez pas choisi la classe !"_s});
    QVERIFY(!f.app.roster().pupilDialog());
    QCOMPARE(f.app.session().currentPupil(), QString());
    QVERIFY(!levelButtonsOn(page));
    QVERIFY(page.isEnabled());
    QVERIFY(!f.app.exercises().window(1));
}

// Opening the pupil dialog makes all ten exercise windows exist and disables them, reusing the
// shown level-3 window. OK then enables every window and gives each the pupil's name, with
// visibility unchanged.
void TestRosterCommands::pupilDialogHoldsTheExerciseWindows()
{
    RosterFixture f;
    StartPage &page = f.app.startPage();
    f.app.session().setCurrentClass(u"CM1"_s);
    fixture::writeWordList(f.folder, 3);
    f.app.exercises().showLevel(3);
    ExerciseWindow *shown = f.app.exercises().window(3);
    QVERIFY(shown && shown->isVisible());
    // While an exercise window is shown, the level buttons are off; the dialog turns them back on.
    QVERIFY(!levelButtonsOn(page));

    menuItem(page, u"mnuEntChoixElève"_s)->trigger();
    QVERIFY(f.app.roster().pupilDialog());
    QVERIFY(levelButtonsOn(page));
    QVERIFY(readItemOn(page));
    QVERIFY(!page.isEnabled());
    for (int level = 1; level <= 10; ++level) {
        ExerciseWindow *w = f.app.exercises().window(level);
        QVERIFY2(w, qPrintable(QString::number(level)));
        QVERIFY(!w->isEnabled());
        QCOMPARE(w->isVisible(), level == 3); // the others are created hidden
    }
    QCOMPARE(f.app.exercises().window(3), shown);

    // Paul is not in any list yet: he is typed, added with Ajouter, then clicked in the list
    // before OK.
    f.run(NameKind::Pupil, {u"type:Paul"_s, u"ajouter"_s, u"click:Paul"_s, u"ok"_s});
    QVERIFY(!f.app.roster().pupilDialog());
    QVERIFY(page.isEnabled());
    QCOMPARE(f.app.session().currentPupil(), u"Paul"_s);
    for (int level = 1; level <= 10; ++level) {
        ExerciseWindow *w = f.app.exercises().window(level);
        QVERIFY(w->isEnabled());
        QCOMPARE(w->pupilName(), u"Paul"_s);
        QCOMPARE(w->isVisible(), level == 3);
    }
}

void TestRosterCommands::resultFileDecidesTheReadItem_data()
{
    QTest::addColumn<bool>("hasResults");
    QTest::newRow("no result file yet") << false;
    QTest::newRow("has results") << true;
}

// The read item is on while the dialog is open in both rows. After Léa is chosen, it stays on only
// when her result file exists.
void TestRosterCommands::resultFileDecidesTheReadItem()
{
    QFETCH(bool, hasResults);
    RosterFixture f;
    f.folder.writeLines(u"ELEVESCM1.txt"_s, {u"Léa"_s});
    if (hasResults)
        f.folder.writeLines(u"Léa.txt"_s, {u"Niveau 1 : 80 points le 07/03/2007"_s});
    f.openPupilDialog(u"CM1"_s);
    QVERIFY(readItemOn(f.app.startPage()));
    // "down" moves onto the first name in the list, here the only one, Léa.
    f.run(NameKind::Pupil, {u"down"_s, u"ok"_s});
    QCOMPARE(f.app.session().currentPupil(), u"Léa"_s);
    QCOMPARE(readItemOn(f.app.startPage()), hasResults);
}

// Builds the app by hand so that DEFAUT.txt is in the folder before app.start(). This separates
// the restored current pupil from acceptedPupil, which only an accepted pupil dialog sets.
void TestRosterCommands::acceptedPupilOutlivesTheDialog()
{
    TestFolder folder;
    folder.writeLines(u"DEFAUT.txt"_s, {u"CM1"_s, u"Anne"_s});
    FakeServices fakes;
    ScribolineApp app(fakes.services());
    app.start();
    // A restored default pupil is not the dialog's pupil.
    QCOMPARE(app.session().currentPupil(), u"Anne"_s);
    QCOMPARE(app.session().acceptedPupil(), QString());

    folder.writeLines(u"ELEVESCM1.txt"_s, {u"Anne"_s, u"Paul"_s});
    menuItem(app.startPage(), u"mnuEntChoixElève"_s)->trigger();
    // Calls setText and onOk directly, without the fixture's scripted steps.
    app.roster().pupilDialog()->combo()->setText(u"Paul"_s);
    app.roster().pupilDialog()->onOk();
    QCOMPARE(app.session().acceptedPupil(), u"Paul"_s);

    // A new class, and a pupil dialog refused then left open: still Paul.
    folder.writeLines(u"CLASSES.txt"_s, {u"CE1"_s, u"CM1"_s});
    menuItem(app.startPage(), u"mnuEntChoixClasse"_s)->trigger();
    app.roster().classDialog()->combo()->setText(u"CE1"_s);
    app.roster().classDialog()->onOk();
    menuItem(app.startPage(), u"mnuEntChoixElève"_s)->trigger();
    app.roster().pupilDialog()->onOk();
    QCOMPARE(app.session().currentClass(), u"CE1"_s);
    // The class changed and a later pupil OK with an empty field did not replace the accepted
    // pupil.
    QCOMPARE(app.session().acceptedPupil(), u"Paul"_s);
}

// A trailing space typed in a class name is kept: CLASSES.txt holds "CM1 " with a CRLF ending, and
// the pupil list "ELEVESCM1 .txt" is created only at the pupil dialog's OK.
void TestRosterCommands::newClassHasNoPupilListYet()
{
    RosterFixture f;
    f.openClassDialog();
    f.run(NameKind::Class, {u"type:CM1 "_s, u"ajouter"_s, u"type:CM1 "_s, u"ok"_s});
    QCOMPARE(f.folder.read(u"CLASSES.txt"_s), QByteArray("CM1 \r\n"));
    QVERIFY(!f.folder.exists(u"ELEVESCM1 .txt"_s));

    menuItem(f.app.startPage(), u"mnuEntChoixElève"_s)->trigger();
    QVERIFY(f.app.roster().pupilDialog()->combo()->items().isEmpty());
    f.run(NameKind::Pupil, {u"type:Paul"_s, u"ajouter"_s, u"type:Paul"_s, u"ok"_s});
    QCOMPARE(f.folder.read(u"ELEVESCM1 .txt"_s), QByteArray("Paul\r\n"));
}

// With no current class, an exercise window's anotherPupilRequested still opens a pupil dialog.
// Its caption has no class after the spaces, and it reads and writes ELEVES.txt.
void TestRosterCommands::anotherPupilWhileNoClassIsShown()
{
    RosterFixture f;
    // An exercise window stays usable while the class dialog is open.
    fixture::writeWordList(f.folder, 2);
    f.app.exercises().showLevel(2);
    f.openClassDialog();
    QCOMPARE(f.app.session().currentClass(), QString());

    QVERIFY(f.app.exercises().window(2));
    emit f.app.exercises().window(2)->anotherPupilRequested();
    PupilDialog *d = f.app.roster().pupilDialog();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), u"Entrée et choix des élèves     "_s);
    QCOMPARE(d->listFile().fileName(), u"ELEVES.txt"_s);
    f.run(NameKind::Pupil, {u"type:Paul"_s, u"ajouter"_s, u"type:Paul"_s, u"ok"_s});
    QCOMPARE(f.folder.read(u"ELEVES.txt"_s), QByteArray("Paul\r\n"));
    QCOMPARE(f.app.exercises().window(2)->pupilName(), u"Paul"_s);
}

// chooseClass while a pupil dialog is open closes it and re-enables all ten exercise windows. The
// start page stays disabled, now held by the class dialog.
void TestRosterCommands::classDialogDropsAnOpenPupilDialog()
{
    RosterFixture f;
    f.openPupilDialog(u"CM1"_s);
    QVERIFY(!f.app.exercises().window(5)->isEnabled());
    f.app.roster().chooseClass();
    QVERIFY(!f.app.roster().pupilDialog());
    QVERIFY(f.app.roster().classDialog());
    for (int level = 1; level <= 10; ++level)
        QVERIFY(f.app.exercises().window(level)->isEnabled());
    QVERIFY(!f.app.startPage().isEnabled());
}

// The file starts as Anne and Paul, this PC adds Marc, and "meanwhile" is what another PC saved
// before the OK. In each row the expected file is sorted, with Marc merged into what the other PC
// left.
void TestRosterCommands::namesChangedOnAnotherPCMeanwhile_data()
{
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("a pupil added there is kept")
        << QByteArray("Anne\r\nPaul\r\nZo\xe9\r\n") << QByteArray("Anne\r\nMarc\r\nPaul\r\nZo\xe9\r\n");
    QTest::newRow("a pupil removed there stays removed") << QByteArray("Anne\r\n") << QByteArray("Anne\r\nMarc\r\n");
    QTest::newRow("the same pupil added there is not doubled")
        << QByteArray("Anne\r\nMarc\r\nPaul\r\n") << QByteArray("Anne\r\nMarc\r\nPaul\r\n");
}

void TestRosterCommands::namesChangedOnAnotherPCMeanwhile()
{
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, after);
    RosterFixture f;
    f.folder.write(u"ELEVESCM1.txt"_s, "Anne\r\nPaul\r\n");
    f.openPupilDialog(u"CM1"_s);
    f.run(NameKind::Pupil, {u"type:Marc"_s, u"ajouter"_s});
    // Overwriting the file between Ajouter and OK stands for the other PC's save. OK must merge
    // into the new content without an error box.
    f.folder.write(u"ELEVESCM1.txt"_s, meanwhile);
    f.run(NameKind::Pupil, {u"click:Marc"_s, u"ok"_s});
    QVERIFY(f.fakes.boxes.errors().isEmpty());
    QCOMPARE(f.folder.read(u"ELEVESCM1.txt"_s), after);
    QCOMPARE(f.app.session().currentPupil(), u"Marc"_s);
}

// A folder named CLASSES.txt blocks the save. With the confirmation refused, the dialog stays
// open, keeps CM1 in its list and sets no class. Once the folder is gone, the same OK saves.
void TestRosterCommands::failedSaveKeepsTheDialogOpen()
{
    RosterFixture f;
    f.openClassDialog();
    f.run(NameKind::Class, {u"type:CM1"_s, u"ajouter"_s, u"click:CM1"_s});
    // Something in the way of the list: the save fails, nothing is lost.
    QVERIFY(QDir(f.folder.path()).mkdir(u"CLASSES.txt"_s));
    // Only the first confirmation reads this answer; any later one answers true by default.
    f.fakes.boxes.confirmAnswers.enqueue(false); // do not go on without saving
    f.run(NameKind::Class, {u"ok"_s});
    QCOMPARE(f.fakes.boxes.errors().size(), 1);
    QVERIFY(f.fakes.boxes.errors().first().startsWith(u"Impossible de lire la liste « CLASSES.txt »"_s));
    QVERIFY(f.app.roster().classDialog());
    QCOMPARE(f.app.roster().classDialog()->combo()->items(), QStringList{u"CM1"_s});
    QCOMPARE(f.app.session().currentClass(), QString());
    QVERIFY(!f.app.startPage().isEnabled());

    // Once the way is clear, the same OK goes through with the added class.
    QVERIFY(QDir(f.folder.path()).rmdir(u"CLASSES.txt"_s));
    f.run(NameKind::Class, {u"ok"_s});
    QVERIFY(!f.app.roster().classDialog());
    QCOMPARE(f.folder.read(u"CLASSES.txt"_s), QByteArray("CM1\r\n"));
    QCOMPARE(f.app.session().currentClass(), u"CM1"_s);
    QVERIFY(f.app.startPage().isEnabled());
}

// Same blocked save, but the confirmation is accepted: the dialog closes and CM1 becomes the class
// although nothing was written.
void TestRosterCommands::aSaveThatKeepsFailingDoesNotTrapThePupil()
{
    RosterFixture f;
    f.openClassDialog();
    f.run(NameKind::Class, {u"type:CM1"_s, u"ajouter"_s, u"click:CM1"_s});
    QVERIFY(QDir(f.folder.path()).mkdir(u"CLASSES.txt"_s));
    f.fakes.boxes.confirmAnswers.enqueue(true); // go on without saving
    f.run(NameKind::Class, {u"ok"_s});
    QCOMPARE(f.fakes.boxes.errors().size(), 1);
    // The confirmation is the last box shown, after the single error.
    QCOMPARE(f.fakes.boxes.shown.last().kind, FakeMessageBoxes::Kind::Confirm);
    QVERIFY(!f.app.roster().classDialog());
    QCOMPARE(f.app.session().currentClass(), u"CM1"_s);
    QVERIFY(f.app.startPage().isEnabled());
    QVERIFY(QFileInfo(f.folder.filePath(u"CLASSES.txt"_s)).isDir());
}

// Typing moves the list's current row to the first name that starts with the typed text. Matching
// ignores case, since "e" finds Emma. A text with no match, "evx", gives row -1.
void TestRosterCommands::typingPointsAtTheFirstMatch()
{
    RosterFixture f;
    f.folder.writeLines(u"ELEVESCM1.txt"_s, {u"Anne"_s, u"Élodie"_s, u"Emma"_s, u"Eva"_s});
    ChoiceDialog *d = f.openPupilDialog(u"CM1"_s);
    QListWidget *list = d->combo()->list();
    f.run(NameKind::Pupil, {u"type:e"_s});
    QCOMPARE(list->currentRow(), 2); // "É" is another letter for a prefix
    f.run(NameKind::Pupil, {u"type:v"_s});
    QCOMPARE(list->currentRow(), 3);
    QCOMPARE(d->combo()->text(), u"ev"_s); // the field keeps what was typed
    f.run(NameKind::Pupil, {u"type:x"_s});
    QCOMPARE(list->currentRow(), -1);
    // After Nouveau, two "down" steps land on the second name, Élodie.
    f.run(NameKind::Pupil, {u"nouveau"_s, u"down"_s, u"down"_s, u"ok"_s});
    QCOMPARE(f.app.session().currentPupil(), u"Élodie"_s);
}

QTEST_MAIN(TestRosterCommands)
#include "tst_rostercommands.moc"
