/*
 * Drives the renaming and the removal of a pupil end to end, through the Elèves menu of a running
 * program. Each test writes a classroom folder, starts the program with Léa's level 4 exercise
 * window open, unlocks the teacher items and triggers a menu item, then works the pick window that
 * the class tools hand back. Results are read from the folder's files, the record of the fake
 * message boxes, the session and the enabled state of the start page. The open helper needs its
 * steps in order: files and word list before start, unlock before the trigger, and the recorded
 * boxes cleared so later checks see only what the command showed.
 */
#include "ExerciseFixture.h"
#include "FolderFiles.h"
#include "Snapshot.h"
#include "TeacherFixture.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseWindow.h"
#include "platform/FileNames.h"
#include "roster/ClassTools.h"
#include "roster/PupilPickWindow.h"
#include "widgets/Fonts.h"

#include <QListWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Result-file bytes of each pupil, one CR LF line apiece; the rename test expects Léa's bytes to
// move unchanged to the new file name and later checks that they are still its first line.
const QByteArray kLea = "   4         85         07/03/2007\r\n";
const QByteArray kPaul = "   1        100         14/07/2007\r\n";

// CM1 with Léa and Paul, Léa the default pupil, and the level 4 list.
Files classroom()
{
    // DEFAUT.txt holds the class and then the pupil, which is what makes CM1 and Léa current at
    // start; CE2 with Zoé is there so that name checks must search other classes too.
    return {{u"CLASSES.txt"_s, lines({u"CE2"_s, u"CM1"_s})},
            {u"ELEVESCM1.txt"_s, lines({u"Léa"_s, u"Paul"_s})},
            {u"ELEVESCE2.txt"_s, lines({u"Zoé"_s})},
            {u"Léa.txt"_s, kLea},
            {u"Paul.txt"_s, kPaul},
            {u"DEFAUT.txt"_s, lines({u"CM1"_s, u"Léa"_s})}};
}

// The program files of the scenario (the word list written for the
// exercise windows is left out).
Files classFiles(const TestFolder &folder)
{
    // Dropping the level 4 word list means that a comparison with classroom() holds exactly when
    // the command changed none of the scenario's files.
    Files files = folderFiles(folder);
    files.remove(u"Fichier4.txt"_s);
    return files;
}

} // namespace

// Renaming a pupil and taking one out of the class, through the Elèves
// menu of a whole program, as the teacher does.
class TestClassTools : public QObject
{
    Q_OBJECT

private:
    // Folder that initTestCase hands to redirectSettings; it is a member so it lives as long as
    // the whole test case.
    QTemporaryDir m_settings;

    // Starts the program on the classroom (Léa restored from DEFAUT.txt) with
    // the level 4 window of Léa open, unlocks and picks the item.
    static PupilPickWindow *open(TeacherFixture &f, const char *item, const Files &files = classroom())
    {
        writeFiles(f.folder, files);
        fixture::writeWordList(f.folder, 4);
        f.start();
        f.app->exercises().showLevel(4);
        f.unlock();
        // Clearing here means that shown.first() and errors() in the tests only see the boxes the
        // menu command raised.
        f.fakes.boxes.clear();
        f.item(item)->trigger();
        // Null when the command refuses to open a window, as needsAClassWithPupils checks.
        return f.app->classTools().pickWindow();
    }
    // Finds a button by its object name, such as cmdOK or cmdAnnuler.
    static QPushButton *button(QWidget *w, const char *name)
    {
        return w->findChild<QPushButton *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        fonts::installSubstitutions();
        redirectSettings(m_settings.path());
    }

    void renameThroughTheMenu();
    void renameRefused_data();
    void renameRefused();
    void remove_data();
    void remove();
    void needsAClassWithPupils();
};

void TestClassTools::renameThroughTheMenu()
{
    TeacherFixture f;
    PupilPickWindow *w = open(f, "mnuRenommerElève");
    QVERIFY(w);
    QCOMPARE(w->objectName(), u"frmRenommerElève"_s);
    QCOMPARE(w->windowTitle(), u"Renommer un élève"_s);
    // The start page stays disabled as long as the pick window is open, and comes back enabled
    // once it is closed by OK or Annuler.
    QVERIFY(!f.page().isEnabled());
    QStringList listed;
    for (int row = 0; row < w->pupilList()->count(); ++row)
        listed << w->pupilList()->item(row)->text();
    QCOMPARE(listed, (QStringList{u"Léa"_s, u"Paul"_s}));
    // The list starts on the session's current pupil, and the new-name box starts filled with that
    // name.
    QCOMPARE(w->chosenPupil(), u"Léa"_s); // the current pupil
    QCOMPARE(w->newNameBox()->text(), u"Léa"_s);
    // The class tools lock the teacher items, as any teacher command does.
    QVERIFY(!f.item("mnuLectRésultElèves")->isEnabled());
    QVERIFY(!f.item("mnuRenommerElève")->isEnabled());
    // The snapshot is saved under the window's object name.
    QVERIFY(saveSnapshot(w, u"frmRenommerElève"_s));

    w->newNameBox()->setText(u"Léa M"_s);
    button(w, "cmdOK")->click();

    // After OK the window may be gone or only hidden; either passes.
    QVERIFY(!f.app->classTools().pickWindow() || !f.app->classTools().pickWindow()->isVisible());
    QVERIFY(f.page().isEnabled());
    // Expected change: the result file takes the new name with its bytes unchanged, and the class
    // list and DEFAUT.txt both carry the new name; CE2 and Paul's file stay as they were.
    Files expected = classroom();
    expected.remove(u"Léa.txt"_s);
    expected.insert(u"Léa M.txt"_s, kLea);
    expected.insert(u"ELEVESCM1.txt"_s, lines({u"Léa M"_s, u"Paul"_s}));
    expected.insert(u"DEFAUT.txt"_s, lines({u"CM1"_s, u"Léa M"_s}));
    QCOMPARE(classFiles(f.folder), expected);
    QVERIFY(f.fakes.boxes.errors().isEmpty());
    QCOMPARE(f.fakes.boxes.shown.constLast().text,
             u"« Léa » s'appelle maintenant « Léa M », dans la liste de la classe, dans le nom de son fichier de "
             "résultats et, s'il y a lieu, comme élève par défaut."_s);

    // Every view follows: the session, the start page, the exercise window.
    QCOMPARE(f.session().currentPupil(), u"Léa M"_s);
    // The start page's pupil label shows the new name as well.
    QCOMPARE(f.page().findChild<QLabel *>(u"lblNomElève"_s)->text(), u"Léa M"_s);
    ExerciseWindow *exercise = f.app->exercises().window(4);
    QVERIFY(exercise);
    QCOMPARE(exercise->pupilName(), u"Léa M"_s);

    // And the next series goes to the renamed file.
    fixture::playSeries(exercise, fixture::answers(10, 0, 0));
    // The old file name is not created again by the series.
    QVERIFY(!f.folder.exists(u"Léa.txt"_s));
    QVERIFY(f.folder.read(u"Léa M.txt"_s).startsWith(kLea));
    // The one line the file had before plus the line this series added make two CR LF.
    QCOMPARE(f.folder.read(u"Léa M.txt"_s).count("\r\n"), 2);
}

void TestClassTools::renameRefused_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("error");

    // An empty name and an unchanged name get the same message.
    QTest::newRow("no new name") << u"Léa"_s << QString() << u"Tapez le nouveau nom de l'élève."_s;
    QTest::newRow("the same name") << u"Léa"_s << u"Léa"_s << u"Tapez le nouveau nom de l'élève."_s;
    // "PAUL" matches Paul ignoring case, and the message quotes the name as it is listed, not as
    // typed.
    QTest::newRow("taken in the class") << u"Léa"_s << u"PAUL"_s
                                        << u"Le nom « Paul » est déjà celui d'un élève de la classe CM1 (les "
                                           "majuscules ne comptent pas)."_s;
    // Renaming Paul to "zoé" collides with Zoé of CE2, so the search covers every class and the
    // message names the class found.
    QTest::newRow("taken in another class") << u"Paul"_s << u"zoé"_s
                                            << u"Le nom « Zoé » est déjà celui d'un élève de la classe CE2 (les "
                                               "majuscules ne comptent pas)."_s;
    // The expected text is taken from filenames::unsafeMessage itself, so this row follows that
    // function's wording.
    QTest::newRow("unsafe") << u"Léa"_s << u"Léa/M"_s << filenames::unsafeMessage(QString());
    QTest::newRow("not storable") << u"Léa"_s << u"Łucja"_s
                                  << u"Le caractère « Ł » ne peut pas être enregistré dans les fichiers de Scriboline. "
                                     "Remplacez-le par une lettre du clavier français."_s;
    // A pupil named CLASSES would have its results in CLASSES.txt, the class list file.
    QTest::newRow("a program file")
        << u"Léa"_s << u"CLASSES"_s
        << u"« CLASSES » ne peut pas être le nom d'un élève : Scriboline range déjà autre "
           "chose dans le fichier « CLASSES.txt ». Ajoute par exemple ton nom de famille."_s;
    // 230 characters, more than the 227 that tst_importplan finds to fit.
    QTest::newRow("too long") << u"Léa"_s << QString(230, u'é')
                              << u"Ce nom est trop long pour nommer le fichier des résultats de l'élève : "
                                 "raccourcissez-le."_s;
}

// A refused name leaves every file as it was and the window open, so the
// teacher can type another.
void TestClassTools::renameRefused()
{
    QFETCH(QString, pupil);
    QFETCH(QString, newName);
    QFETCH(QString, error);

    TeacherFixture f;
    PupilPickWindow *w = open(f, "mnuRenommerElève");
    QVERIFY(w);
    const QList<QListWidgetItem *> item = w->pupilList()->findItems(pupil, Qt::MatchExactly);
    // first() takes the row of the pupil given by the data; every row names a listed pupil.
    w->pupilList()->setCurrentItem(item.first());
    w->newNameBox()->setText(newName);
    // Return in the new-name box runs the same check as OK.
    QTest::keyClick(w->newNameBox(), Qt::Key_Return);

    QCOMPARE(f.fakes.boxes.errors(), QStringList{error});
    QCOMPARE(classFiles(f.folder), classroom());
    QVERIFY(w->isVisible());
    QVERIFY(!f.page().isEnabled());
    // A refused rename leaves the session on Léa.
    QCOMPARE(f.session().currentPupil(), u"Léa"_s);

    // Annuler still closes cleanly after a refusal and re-enables the page.
    button(w, "cmdAnnuler")->click();
    QVERIFY(f.page().isEnabled());
    QCOMPARE(classFiles(f.folder), classroom());
}

void TestClassTools::remove_data()
{
    QTest::addColumn<Files>("before");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<Files>("after");
    QTest::addColumn<QString>("classAfter");
    QTest::addColumn<QString>("pupilAfter");
    QTest::addColumn<bool>("levelsOnAfter");

    // Rows give the folder before, the pupil chosen, the answer to the confirmation, and the
    // expected files, current class, current pupil and level state after.
    const Files room = classroom();
    // Removing the current pupil leaves only Paul in the list and empties DEFAUT.txt, while
    // Léa.txt stays; CM1 stays current with no pupil and the levels are off.
    QTest::newRow("the current pupil, her results stay")
        << room << u"Léa"_s << true << with(with(room, u"ELEVESCM1.txt"_s, lines({u"Paul"_s})), u"DEFAUT.txt"_s, {})
        << u"CM1"_s << QString() << false;
    // Removing Paul shortens the list only; DEFAUT.txt, Léa as current pupil and the levels are
    // kept.
    QTest::newRow("another pupil: the current one stays")
        << room << u"Paul"_s << true << with(room, u"ELEVESCM1.txt"_s, lines({u"Léa"_s})) << u"CM1"_s << u"Léa"_s
        << true;
    {
        // CM1 holding only Léa: removing her empties its list, drops CM1 from CLASSES.txt and
        // empties DEFAUT.txt, so no class is current afterwards.
        const Files alone = with(room, u"ELEVESCM1.txt"_s, lines({u"Léa"_s}));
        QTest::newRow("the last pupil: the class goes")
            << alone << u"Léa"_s << true
            << with(with(with(alone, u"ELEVESCM1.txt"_s, {}), u"CLASSES.txt"_s, lines({u"CE2"_s})), u"DEFAUT.txt"_s, {})
            << QString() << QString() << false;
    }
    // Answering no to the confirmation leaves every file and the session as they were.
    QTest::newRow("Annuler at the confirmation") << room << u"Léa"_s << false << room << u"CM1"_s << u"Léa"_s << true;
}

void TestClassTools::remove()
{
    QFETCH(Files, before);
    QFETCH(QString, pupil);
    QFETCH(bool, confirmed);
    QFETCH(Files, after);
    QFETCH(QString, classAfter);
    QFETCH(QString, pupilAfter);
    QFETCH(bool, levelsOnAfter);

    TeacherFixture f;
    PupilPickWindow *w = open(f, "mnuRetirerElève", before);
    QVERIFY(w);
    QCOMPARE(w->objectName(), u"frmRetirerElève"_s);
    // The removal window has no new-name box.
    QVERIFY(!w->newNameBox());
    QCOMPARE(w->chosenPupil(), u"Léa"_s);
    // The snapshot is taken once, from the row that removes Léa with confirmation.
    if (pupil == u"Léa"_s && confirmed)
        QVERIFY(saveSnapshot(w, u"frmRetirerElève"_s));
    w->pupilList()->setCurrentItem(w->pupilList()->findItems(pupil, Qt::MatchExactly).first());
    // Queued answer that the fake boxes give to the confirmation.
    f.fakes.boxes.confirmAnswers << confirmed;
    button(w, "cmdOK")->click();

    // Because open() cleared the boxes, the first one shown is the confirmation.
    QCOMPARE(f.fakes.boxes.shown.first().kind, FakeMessageBoxes::Kind::Confirm);
    QCOMPARE(f.fakes.boxes.shown.first().text,
             u"Voulez-vous retirer « %1 » de la classe CM1 ?\n\nSes résultats restent dans le dossier de la classe "
             "(fichier « %1.txt ») : ils reviendront si ce nom est ajouté à nouveau à une classe."_s.arg(pupil));
    QCOMPARE(classFiles(f.folder), after);
    QVERIFY(f.fakes.boxes.errors().isEmpty());
    QCOMPARE(f.session().currentClass(), classAfter);
    QCOMPARE(f.session().currentPupil(), pupilAfter);
    if (confirmed) {
        QVERIFY(f.page().isEnabled());
        QCOMPARE(
            f.fakes.boxes.shown.constLast().text,
            u"« %1 » n'est plus dans la classe CM1. Ses résultats restent dans le fichier « %1.txt »."_s.arg(pupil));
        // The exercise window is left as the deletion leaves it.
        QCOMPARE(f.app->exercises().window(4)->pupilName(), u"Léa"_s);
    } else {
        QVERIFY(w->isVisible());
        button(w, "cmdAnnuler")->click();
        QVERIFY(f.page().isEnabled());
    }
    // The levels are on afterwards only in the rows where a current pupil remains.
    QCOMPARE(f.enabledItems().contains(u"cmd"_s), levelsOnAfter);
}

void TestClassTools::needsAClassWithPupils()
{
    TeacherFixture f;
    Files files = classroom();
    // DEFAUT.txt points at CM2 with no pupil, and CM2 has no pupil list in the folder, so the
    // rename command refuses to open its window and says why.
    files.insert(u"DEFAUT.txt"_s, lines({u"CM2"_s, QString()}));
    QVERIFY(!open(f, "mnuRenommerElève", files));
    QCOMPARE(f.fakes.boxes.errors(), QStringList{u"La classe CM2 n'a aucun élève."_s});
    QVERIFY(f.page().isEnabled());
}

QTEST_MAIN(TestClassTools)
#include "tst_classtools.moc"
