/*
 * Drives the import of a class list end to end, through the Elèves menu of a running program. The
 * open helper writes a classroom folder holding a 25-pupil CSV export, starts the program, unlocks
 * the teacher items, queues the file the fake chooser will answer, and triggers the import item.
 * The tests read the names and summary the import window shows under each form, then the class
 * list files and the boxes after OK or Escape, the files that open no window, and a list changed
 * by another PC between opening and OK.
 */
#include "FolderFiles.h"
#include "Snapshot.h"
#include "TeacherFixture.h"
#include "core/ListFile.h"
#include "roster/ClassTools.h"
#include "roster/ImportWindow.h"
#include "widgets/Fonts.h"

#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// 25 pupils as the school's administration software exports them: NOM in
// capitals, Prénom, a birth date; Windows-1252, ";", CR LF.
const char *const kFamily[] = {"MARTIN", "BERNARD", "THOMAS",   "PETIT",   "ROBERT",   "RICHARD", "DURAND",
                               "DUBOIS", "MOREAU",  "LAURENT",  "SIMON",   "MICHEL",   "LEFÈVRE", "LEROY",
                               "ROUX",   "DAVID",   "BERTRAND", "MOREL",   "FOURNIER", "GIRARD",  "BONNET",
                               "DUPONT", "LAMBERT", "FONTAINE", "ROUSSEAU"};
// Parallel to kFamily: row i pairs kFamily[i] with kFirst[i], so row 1 is BERNARD Hugo, row 10
// SIMON Zoé, row 12 LEFÈVRE Jade and row 21 DUPONT Tom.
const char *const kFirst[] = {"Léa",    "Hugo",  "Chloé",  "Louis", "Emma",    "Jules", "Inès", "Gabriel", "Manon",
                              "Arthur", "Zoé",   "Nathan", "Jade",  "Raphaël", "Lina",  "Adam", "Alice",   "Noé",
                              "Rose",   "Sacha", "Anna",   "Tom",   "Louise",  "Éthan", "Mila"};

// A header line followed by 25 rows of NOM;Prénom;date, all with the same birth date.
QByteArray classListCsv()
{
    QString text = u"NOM;Prénom;Date de naissance\r\n"_s;
    for (int i = 0; i < 25; ++i)
        text += QString::fromUtf8(kFamily[i]) + u';' + QString::fromUtf8(kFirst[i]) + u";01/02/2016\r\n"_s;
    return TestFolder::crlf(text.split(u"\r\n"_s, Qt::SkipEmptyParts));
}

// CM1 holds Paul already; CE2 holds "Zoé S", who is SIMON Zoé of the file.
Files classroom()
{
    // DEFAUT.txt makes CM1 current with no pupil; Zoé S has a result file so that a move to CM1
    // can be seen keeping it.
    return {
        {u"CLASSES.txt"_s, lines({u"CE2"_s, u"CM1"_s})},     {u"ELEVESCM1.txt"_s, lines({u"Paul"_s})},
        {u"ELEVESCE2.txt"_s, lines({u"Tom"_s, u"Zoé S"_s})}, {u"Zoé S.txt"_s, "   4         85         07/03/2007\r\n"},
        {u"DEFAUT.txt"_s, lines({u"CM1"_s, QString()})},     {u"eleves.csv"_s, classListCsv()}};
}

} // namespace

// Importing a class list, through the Elèves menu of a whole program.
class TestImportWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settings;

    static ImportWindow *open(TeacherFixture &f, const QString &file, const Files &files = classroom())
    {
        writeFiles(f.folder, files);
        f.start();
        f.unlock();
        f.fakes.boxes.clear();
        // With no file given nothing is queued, which the "chooser cancelled" row uses.
        if (!file.isEmpty())
            f.fakes.boxes.openFileAnswers << f.folder.filePath(file);
        f.item("mnuImporterElèves")->trigger();
        // Null when the import window does not open.
        return f.app->classTools().importWindow();
    }

private slots:
    void initTestCase()
    {
        fonts::installSubstitutions();
        redirectSettings(m_settings.path());
    }

    void aWholeClassInOneStep();
    void annulerChangesNothing();
    void filesThatAreNotLists_data();
    void filesThatAreNotLists();
    void anotherPcAddedANameMeanwhile();
};

void TestImportWindow::aWholeClassInOneStep()
{
    TeacherFixture f;
    ImportWindow *w = open(f, u"eleves.csv"_s);
    QVERIFY(w);
    QCOMPARE(f.fakes.boxes.shown.first().kind, FakeMessageBoxes::Kind::OpenFileName);
    // The chooser was offered the class folder as its starting place.
    QCOMPARE(f.fakes.boxes.lastSuggestedPath, f.folder.path());
    QCOMPARE(w->objectName(), u"frmImporterElèves"_s);
    QCOMPARE(w->windowTitle(), u"Importer des élèves dans la classe CM1"_s);
    QVERIFY(!f.page().isEnabled());
    QCOMPARE(w->findChild<QLabel *>(u"lblFichier"_s)->text(),
             u"Fichier « eleves.csv » : 25 noms lus (Windows-1252)."_s);

    // "Prénom N" first: the initial that keeps two Léa apart.
    QVERIFY(w->findChild<QRadioButton *>(u"optPrénomInitiale"_s)->isChecked());
    QListWidget *list = w->nameList();
    QCOMPARE(list->count(), 25);
    QCOMPARE(list->item(0)->text(), u"Léa M"_s);
    QCOMPARE(list->item(12)->text(), u"Jade L"_s);
    // Row 10 gives "Zoé S", already in CE2: listed unchecked, and left out of the 24.
    QCOMPARE(list->item(10)->text(), u"Zoé S — dans la classe CE2 (cochez pour faire passer en CM1)"_s);
    QCOMPARE(list->item(10)->checkState(), Qt::Unchecked);
    // Tom is in CE2 too, by his first name only: with the initial he is not.
    QCOMPARE(list->item(21)->text(), u"Tom D"_s);
    // 25 names minus the one already in CE2 leave 24 to add.
    QCOMPARE(w->summary(), u"24 élèves seront ajoutés à la classe CM1. 1 nom, en gris, ne sera pas ajouté."_s);

    // Another form: every name follows.
    w->findChild<QRadioButton *>(u"optPrénom"_s)->click();
    QCOMPARE(list->item(0)->text(), u"Léa"_s);
    // Under the first-name form Tom of row 21 now matches CE2's Tom.
    QCOMPARE(list->item(21)->text(), u"Tom — dans la classe CE2 (cochez pour faire passer en CM1)"_s);
    w->findChild<QRadioButton *>(u"optPrénomNom"_s)->click();
    QCOMPARE(list->item(0)->text(), u"Léa MARTIN"_s);
    w->findChild<QRadioButton *>(u"optPrénomInitiale"_s)->click();

    // Zoé S moves up from CE2 with her results.
    list->item(10)->setCheckState(Qt::Checked);
    QCOMPARE(w->summary(), u"24 élèves seront ajoutés à la classe CM1. 1 élève passera d'une autre classe en CM1."_s);
    QVERIFY(saveSnapshot(w, u"frmImporterElèves"_s));
    w->findChild<QPushButton *>(u"cmdOK"_s)->click();

    QVERIFY(!f.app->classTools().importWindow() || !f.app->classTools().importWindow()->isVisible());
    QVERIFY(f.page().isEnabled());
    // Expected list: Paul, the moved Zoé S and the 24 names formed as first name plus the family
    // initial, sorted by ListFile::sortNames before being compared.
    QStringList expected{u"Paul"_s, u"Zoé S"_s};
    for (int i = 0; i < 25; ++i) {
        if (i != 10)
            expected << QString::fromUtf8(kFirst[i]) + u' ' + QString::fromUtf8(kFamily[i]).left(1);
    }
    ListFile::sortNames(&expected);
    QCOMPARE(f.folder.read(u"ELEVESCM1.txt"_s), lines(expected));
    // CE2 keeps only Tom, and Zoé S keeps her result file under the same name.
    QCOMPARE(f.folder.read(u"ELEVESCE2.txt"_s), lines({u"Tom"_s}));
    QVERIFY(f.folder.exists(u"Zoé S.txt"_s));
    QCOMPARE(f.fakes.boxes.shown.constLast().text,
             u"24 élèves ont été ajoutés à la classe CM1. 1 élève est passé d'une autre classe en CM1 avec ses "
             "résultats."_s);
    QVERIFY(f.fakes.boxes.errors().isEmpty());
    // A teacher command: the teacher items are locked again.
    QVERIFY(!f.item("mnuImporterElèves")->isEnabled());
}

void TestImportWindow::annulerChangesNothing()
{
    TeacherFixture f;
    ImportWindow *w = open(f, u"eleves.csv"_s);
    QVERIFY(w);
    w->nameList()->item(10)->setCheckState(Qt::Checked);
    // Escape closes like Annuler even after a box was checked, and the folder stays as it was
    // written.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(f.page().isEnabled());
    QCOMPARE(folderFiles(f.folder), classroom());
}

void TestImportWindow::filesThatAreNotLists_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("error");    // empty: nothing said (chooser cancelled)
    QTest::newRow("chooser cancelled") << QString() << QByteArray() << QString();
    QTest::newRow("empty") << u"vide.csv"_s << QByteArray("")
                           << u"Le fichier « vide.csv » ne contient aucun nom "
                              "d'élève : rien n'a été importé."_s;
    // Lines that hold only a header, nothing, or empty fields count as no names.
    QTest::newRow("blank lines and a header only")
        << u"titres.csv"_s << QByteArray("Nom;Pr\xE9nom\r\n\r\n;\r\n")
        << u"Le fichier « titres.csv » ne contient aucun nom d'élève : rien n'a été importé."_s;
    // One byte above 1 MiB.
    QTest::newRow("too big") << u"photo.csv"_s << QByteArray(1024 * 1024 + 1, 'x')
                             << u"Le fichier « photo.csv » est trop grand pour être une liste d'élèves : rien n'a été "
                                "importé."_s;
}

void TestImportWindow::filesThatAreNotLists()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    TeacherFixture f;
    Files files = classroom();
    if (!bytes.isNull())
        files.insert(file, bytes);
    // No import window opens for any of these rows.
    QVERIFY(!open(f, file, files));
    QCOMPARE(f.fakes.boxes.errors(), error.isEmpty() ? QStringList() : QStringList{error});
    QVERIFY(f.page().isEnabled());
    // The folder, the chosen file included, is left exactly as written.
    QCOMPARE(folderFiles(f.folder), files);
}

// The list is planned again at OK: a name another PC added meanwhile is not
// added twice, and the merging save keeps that PC's other names.
void TestImportWindow::anotherPcAddedANameMeanwhile()
{
    TeacherFixture f;
    ImportWindow *w = open(f, u"eleves.csv"_s);
    QVERIFY(w);
    // Written between opening and OK: Hugo B is also one of the planned names (BERNARD Hugo),
    // Yanis is not.
    f.folder.writeLines(u"ELEVESCM1.txt"_s, {u"Paul"_s, u"Hugo B"_s, u"Yanis"_s});
    w->findChild<QPushButton *>(u"cmdOK"_s)->click();
    const QStringList saved =
        QString::fromLatin1(f.folder.read(u"ELEVESCM1.txt"_s)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // The three names now on disk plus the 23 planned names other than Hugo B; Zoé S stays
    // unchecked and is not moved.
    QCOMPARE(saved.size(), 3 + 23);
    QCOMPARE(saved.count(u"Hugo B"_s), 1);
    QVERIFY(saved.contains(u"Yanis"_s));
    // Without a move the message has no second sentence.
    QCOMPARE(f.fakes.boxes.shown.constLast().text, u"23 élèves ont été ajoutés à la classe CM1."_s);
}

QTEST_MAIN(TestImportWindow)
#include "tst_importwindow.moc"
