/*
 * Table-driven tests of the class and pupil choice dialogs through RosterFixture steps. Each row
 * gives the list file at opening, the steps, and what must follow: the error boxes in order,
 * whether the dialog is still open, its field and list if so, the file's bytes afterwards, and the
 * current class or pupil. Two more tests drive access keys from the keyboard alone and open a list
 * that cannot be read.
 */
#include "RosterFixture.h"
#include "app/StartPage.h"
#include "core/ListFile.h"
#include "core/Session.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"
#include "roster/ChoiceDialog.h"
#include "roster/SimpleComboBox.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

// Lets NameKind be a QFETCH column.
Q_DECLARE_METATYPE(NameKind)

namespace {
// A null array means no file at all. QByteArray("") is a zero-byte file. scenarios() tells the two
// apart with isNull, both when writing the file before the test and when checking whether it
// exists afterwards.
const QByteArray kMissing; // null: no file

// The expected texts of the "Erreur" boxes, as UTF-8 source strings. texts() turns them into
// QStrings.
const char *const classAlready = "Le nom de ta classe est déjà dans la liste !";
const char *const classNotTyped = "Tu n'as pas tapé le nom de ta classe dans la case Nouvelle classe !";
const char *const classNotClicked = "Tu n'as pas cliqué sur le nom de ta classe !";
const char *const classNotAdded = "Tu n'as pas cliqué sur Ajouter ; le nom de ta classe n'est pas dans la liste !";
const char *const pupilAlready = "Ton nom est déjà dans la liste !";
const char *const pupilNotTyped = "Tu n'as pas tapé ton nom dans la case Nouveau !";
const char *const pupilNotClicked = "Tu n'as pas cliqué sur ton nom !";
const char *const pupilNotAdded = "Tu n'as pas cliqué sur Ajouter ; ton nom n'est pas dans la liste !";

// Converts each UTF-8 C string, in order, for comparison with the error boxes that were shown.
QStringList texts(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *t : list)
        out << QString::fromUtf8(t);
    return out;
}
} // namespace

// One table for both dialogs: they are twins with their own messages and
// list file (CLASSES.txt; ELEVESCM1.txt for the pupils of CM1).
class TestChoiceDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void scenarios_data();
    void scenarios();
    void accessKeysFromTheKeyboard();
    void unreadableListIsShownEmptyWithAMessage();
};

void TestChoiceDialogs::initTestCase()
{
    fonts::installSubstitutions();
}

void TestChoiceDialogs::scenarios_data()
{
    QTest::addColumn<NameKind>("kind");
    QTest::addColumn<QByteArray>("before"); // the list file at opening
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("errors"); // "Erreur" boxes, in order
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<QString>("field");    // entry field, when still open
    QTest::addColumn<QStringList>("list"); // the list shown, when still open
    QTest::addColumn<QByteArray>("after"); // the list file afterwards
    QTest::addColumn<QString>("label");    // lblClasse / lblNomElève afterwards

    const auto C = NameKind::Class;
    const auto P = NameKind::Pupil;
    // The message that names with a slash or a path are expected to produce, built with an empty
    // argument.
    const QString unsafe = filenames::unsafeMessage(QString());

    // First use, no list file.
    QTest::newRow("class: first use, OK with nothing typed")
        << C << kMissing << QStringList{u"ok"_s} << texts({classNotClicked}) << true << QString() << QStringList()
        << kMissing << QString();
    // A name that was typed but never added stays in the field, and no file is created.
    QTest::newRow("class: first use, typed but not added")
        << C << kMissing << QStringList{u"type:CM1"_s, u"ok"_s} << texts({classNotAdded}) << true << u"CM1"_s
        << QStringList() << kMissing << QString();
    QTest::newRow("class: first use, added, clicked, OK")
        << C << kMissing << QStringList{u"type:CM1"_s, u"ajouter"_s, u"click:CM1"_s, u"ok"_s} << QStringList() << false
        << QString() << QStringList() << QByteArray("CM1\r\n") << u"CM1"_s;
    // The file is sorted, CE1 before CM2, whatever the order the names were added in.
    QTest::newRow("class: two added, sorted in the file")
        << C << kMissing
        << QStringList{u"type:CM2"_s, u"ajouter"_s, u"type:CE1"_s, u"ajouter"_s, u"click:CE1"_s, u"ok"_s}
        << QStringList() << false << QString() << QStringList() << QByteArray("CE1\r\nCM2\r\n") << u"CE1"_s;
    // A zero-byte file is left as it was: OK is refused and nothing is written.
    QTest::newRow("class: zero-byte file") << C << QByteArray("") << QStringList{u"ok"_s} << texts({classNotClicked})
                                           << true << QString() << QStringList() << QByteArray("") << QString();

    // The four messages, and the order of the checks.
    QTest::newRow("class: Ajouter twice")
        << C << kMissing << QStringList{u"type:CM1"_s, u"ajouter"_s, u"ajouter"_s} << texts({classNotTyped}) << true
        << QString() << QStringList{u"CM1"_s} << kMissing << QString();
    QTest::newRow("class: already in the list")
        << C << QByteArray("CM1\r\n") << QStringList{u"type:CM1"_s, u"ajouter"_s} << texts({classAlready}) << true
        << QString() << QStringList{u"CM1"_s} << QByteArray("CM1\r\n") << QString();
    // An empty line in the file is a name like any other, so adding an empty entry counts as a
    // duplicate. It is shown first in the list.
    QTest::newRow("class: empty entry against an empty line is a duplicate")
        << C << QByteArray("\r\nCM1\r\n") << QStringList{u"ajouter"_s} << texts({classAlready}) << true << QString()
        << QStringList{u""_s, u"CM1"_s} << QByteArray("\r\nCM1\r\n") << QString();
    // On a USB key or a share "cm1" would use the files of CM1.
    QTest::newRow("class: differing only in case refused")
        << C << QByteArray("CM1\r\n") << QStringList{u"type:cm1"_s, u"ajouter"_s}
        << QStringList{u"« cm1 » ne diffère de « CM1 », déjà dans la liste, que par des majuscules ou des minuscules "
                       ": sur une clé USB ou un dossier partagé, les deux noms utiliseraient le même fichier. Clique "
                       "sur « CM1 » dans la liste, ou choisis un autre nom."_s}
        << true << QString() << QStringList{u"CM1"_s} << QByteArray("CM1\r\n") << QString();
    // Typing a listed name counts as choosing it. On OK the file gets a CR LF after its last line.
    QTest::newRow("class: typing an existing name then OK")
        << C << QByteArray("CE1\r\nCM2") << QStringList{u"type:CM2"_s, u"ok"_s} << QStringList() << false << QString()
        << QStringList() << QByteArray("CE1\r\nCM2\r\n") << u"CM2"_s;
    // The blank line is kept and sorts before every other name.
    QTest::newRow("class: blank line kept (sorted first), last line gets CR LF")
        << C << QByteArray("CE1\r\n\r\nCM2") << QStringList{u"type:CP"_s, u"ajouter"_s, u"type:CP"_s, u"ok"_s}
        << QStringList() << false << QString() << QStringList() << QByteArray("\r\nCE1\r\nCM2\r\nCP\r\n") << u"CP"_s;
    // The file holds the names one byte per character, and the session gets the names back as
    // Unicode.
    QTest::newRow("class: accented names as single bytes")
        << C << QByteArray("CE2 \xe9t\xe9\r\n")
        << QStringList{u"type:CE1 été"_s, u"ajouter"_s, u"click:CE2 été"_s, u"ok"_s} << QStringList() << false
        << QString() << QStringList() << QByteArray("CE1 \xe9t\xe9\r\nCE2 \xe9t\xe9\r\n") << u"CE2 été"_s;

    // Keys: Enter is Nouvelle classe, Escape is OK; a close from outside is OK too.
    QTest::newRow("class: Enter empties the field")
        << C << kMissing << QStringList{u"type:CM1"_s, u"enter"_s} << QStringList() << true << QString()
        << QStringList() << kMissing << QString();
    // Clicking fills the field, and Nouvelle classe empties it again.
    QTest::newRow("class: Nouvelle classe empties the field")
        << C << QByteArray("CM1\r\n") << QStringList{u"click:CM1"_s, u"nouveau"_s} << QStringList() << true << QString()
        << QStringList{u"CM1"_s} << QByteArray("CM1\r\n") << QString();
    QTest::newRow("class: Escape runs the OK checks")
        << C << kMissing << QStringList{u"escape"_s} << texts({classNotClicked}) << true << QString() << QStringList()
        << kMissing << QString();
    QTest::newRow("class: Escape accepts a listed class")
        << C << QByteArray("CM1\r\n") << QStringList{u"click:CM1"_s, u"escape"_s} << QStringList() << false << QString()
        << QStringList() << QByteArray("CM1\r\n") << u"CM1"_s;
    // A close from the window system runs the same checks as OK. When they fail, the dialog stays
    // open.
    QTest::newRow("class: close from outside refused like OK")
        << C << kMissing << QStringList{u"type:CM1"_s, u"close"_s} << texts({classNotAdded}) << true << u"CM1"_s
        << QStringList() << kMissing << QString();
    QTest::newRow("class: close from outside accepts a listed class")
        << C << QByteArray("CM1\r\n") << QStringList{u"type:CM1"_s, u"close"_s} << QStringList() << false << QString()
        << QStringList() << QByteArray("CM1\r\n") << u"CM1"_s;
    // Ajouter changes the list on screen only. The file keeps its hand-made order until an OK.
    QTest::newRow("class: hand-edited list shown sorted")
        << C << QByteArray("CP\r\nCE1\r\nCM2\r\n") << QStringList{u"type:CE2"_s, u"ajouter"_s} << QStringList() << true
        << QString() << QStringList{u"CE1"_s, u"CE2"_s, u"CM2"_s, u"CP"_s} << QByteArray("CP\r\nCE1\r\nCM2\r\n")
        << QString();
    // OK writes the list back sorted.
    QTest::newRow("class: hand-edited list saved sorted")
        << C << QByteArray("CP\r\nCE1\r\nCM2\r\n") << QStringList{u"click:CP"_s, u"ok"_s} << QStringList() << false
        << QString() << QStringList() << QByteArray("CE1\r\nCM2\r\nCP\r\n") << u"CP"_s;
    // The first Down fills the field with CE1, the second with CM2.
    QTest::newRow("class: arrow key fills the field")
        << C << QByteArray("CE1\r\nCM2\r\n") << QStringList{u"down"_s, u"down"_s} << QStringList() << true << u"CM2"_s
        << QStringList{u"CE1"_s, u"CM2"_s} << QByteArray("CE1\r\nCM2\r\n") << QString();

    // Hostile names: refused at Ajouter, nothing written, field emptied.
    QTest::newRow("class: slash refused")
        << C << kMissing << QStringList{u"type:CE1/CE2"_s, u"ajouter"_s, u"type:CE1/CE2"_s, u"ok"_s}
        << QStringList{unsafe, QString::fromUtf8(classNotAdded)} << true << u"CE1/CE2"_s << QStringList() << kMissing
        << QString();
    // Pasted, so the whole text arrives at once. The message names only the character that cannot
    // be encoded.
    QTest::newRow("class: character outside the code page refused")
        << C << QByteArray("CM1\r\n") << QStringList{u"paste:CM1 → CM2"_s, u"ajouter"_s}
        << QStringList{TextFile::unencodableMessage(u"→"_s)} << true << QString() << QStringList{u"CM1"_s}
        << QByteArray("CM1\r\n") << QString();
    // A name read from the file is listed, but the OK checks still refuse it and add a note for
    // the teacher.
    QTest::newRow("class: unsafe name from a hand-edited list cannot be chosen")
        << C << QByteArray("CE1/CE2\r\n") << QStringList{u"click:CE1/CE2"_s, u"ok"_s}
        << QStringList{unsafe
                       + u" Ce nom vient d'une liste modifiée à la main : l'enseignant doit le renommer dans "
                         "la liste."_s}
        << true << u"CE1/CE2"_s << QStringList{u"CE1/CE2"_s} << QByteArray("CE1/CE2\r\n") << QString();

    // The pupil dialog, for class CM1.
    QTest::newRow("pupil: new class, OK with nothing typed")
        << P << kMissing << QStringList{u"ok"_s} << texts({pupilNotClicked}) << true << QString() << QStringList()
        << kMissing << QString();
    QTest::newRow("pupil: typed but not added")
        << P << kMissing << QStringList{u"type:Paul"_s, u"ok"_s} << texts({pupilNotAdded}) << true << u"Paul"_s
        << QStringList() << kMissing << QString();
    QTest::newRow("pupil: new class, added, clicked, OK")
        << P << kMissing << QStringList{u"type:Léa Martin"_s, u"ajouter"_s, u"click:Léa Martin"_s, u"ok"_s}
        << QStringList() << false << QString() << QStringList()
        << QByteArray("L\xe9"
                      "a Martin\r\n")
        << u"Léa Martin"_s;
    QTest::newRow("pupil: Ajouter twice")
        << P << kMissing << QStringList{u"type:Paul"_s, u"ajouter"_s, u"ajouter"_s} << texts({pupilNotTyped}) << true
        << QString() << QStringList{u"Paul"_s} << kMissing << QString();
    QTest::newRow("pupil: already in the list")
        << P << QByteArray("Paul\r\n") << QStringList{u"type:Paul"_s, u"ajouter"_s} << texts({pupilAlready}) << true
        << QString() << QStringList{u"Paul"_s} << QByteArray("Paul\r\n") << QString();
    // The list is sorted without regard to case: Anne, bob, Paul. The expected error is the one
    // NameChoice itself gives for that add.
    QTest::newRow("pupil: differing only in case refused, sorted without case")
        << P << QByteArray("Anne\r\nPaul\r\n") << QStringList{u"type:paul"_s, u"ajouter"_s, u"type:bob"_s, u"ajouter"_s}
        << QStringList{NameChoice(P, {u"Paul"_s}).add(u"paul"_s).error} << true << QString()
        << QStringList{u"Anne"_s, u"bob"_s, u"Paul"_s} << QByteArray("Anne\r\nPaul\r\n") << QString();
    // OK on a name removed elsewhere shows the message and reloads the list from the file. The
    // name added in the dialog but never saved stays listed next to Anne, the field keeps the
    // removed name, and the file is not written.
    QTest::newRow("pupil: removed on another PC while the dialog was open")
        << P << QByteArray("Anne\r\nPaul\r\n")
        << QStringList{u"type:Zoé"_s, u"ajouter"_s, u"elsewhere-remove:Paul"_s, u"click:Paul"_s, u"ok"_s}
        << QStringList{u"« Paul » n'est plus dans la liste « ELEVESCM1.txt » : il a été enlevé sur un autre "
                       "ordinateur. La liste a été mise à jour."_s}
        << true << u"Paul"_s << QStringList{u"Anne"_s, u"Zoé"_s} << QByteArray("Anne\r\n") << QString();
    // After the reload another listed pupil can still be chosen, and the dialog closes.
    QTest::newRow("pupil: another chosen after a removal elsewhere")
        << P << QByteArray("Anne\r\nPaul\r\n")
        << QStringList{u"elsewhere-remove:Paul"_s, u"click:Paul"_s, u"ok"_s, u"click:Anne"_s, u"ok"_s}
        << QStringList{u"« Paul » n'est plus dans la liste « ELEVESCM1.txt » : il a été enlevé sur un autre "
                       "ordinateur. La liste a été mise à jour."_s}
        << false << QString() << QStringList() << QByteArray("Anne\r\n") << u"Anne"_s;
    // Duplicate lines from a hand-edited file are written back as they are, next to the new name.
    QTest::newRow("pupil: duplicates of a hand-edited file written back")
        << P << QByteArray("Paul\r\nPaul\r\n") << QStringList{u"type:Anne"_s, u"ajouter"_s, u"type:Anne"_s, u"ok"_s}
        << QStringList() << false << QString() << QStringList() << QByteArray("Anne\r\nPaul\r\nPaul\r\n") << u"Anne"_s;
    QTest::newRow("pupil: Enter empties the field")
        << P << kMissing << QStringList{u"type:Paul"_s, u"enter"_s} << QStringList() << true << QString()
        << QStringList() << kMissing << QString();
    QTest::newRow("pupil: Escape runs the OK checks")
        << P << QByteArray("Paul\r\n") << QStringList{u"type:Pau"_s, u"escape"_s} << texts({pupilNotAdded}) << true
        << u"Pau"_s << QStringList{u"Paul"_s} << QByteArray("Paul\r\n") << QString();
    QTest::newRow("pupil: close from outside refused like OK")
        << P << kMissing << QStringList{u"close"_s} << texts({pupilNotClicked}) << true << QString() << QStringList()
        << kMissing << QString();
    // A pupil name that clashes with the program's own list file is refused with NameChoice's
    // message for it.
    QTest::newRow("pupil: own file name refused") << P << kMissing << QStringList{u"type:CLASSES"_s, u"ajouter"_s}
                                                  << QStringList{NameChoice::problemWith(NameKind::Pupil, u"CLASSES"_s)}
                                                  << true << QString() << QStringList() << kMissing << QString();
    QTest::newRow("pupil: path refused") << P << kMissing << QStringList{u"type:../Paul"_s, u"ajouter"_s}
                                         << QStringList{unsafe} << true << QString() << QStringList() << kMissing
                                         << QString();
    // Leading and trailing blanks and lower case are kept, in the file and in the session.
    QTest::newRow("pupil: blanks and case kept")
        << P << kMissing << QStringList{u"type: paul "_s, u"ajouter"_s, u"type: paul "_s, u"ok"_s} << QStringList()
        << false << QString() << QStringList() << QByteArray(" paul \r\n") << u" paul "_s;
}

void TestChoiceDialogs::scenarios()
{
    QFETCH(NameKind, kind);
    QFETCH(QByteArray, before);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, errors);
    QFETCH(bool, stillOpen);
    QFETCH(QString, field);
    QFETCH(QStringList, list);
    QFETCH(QByteArray, after);
    QFETCH(QString, label);

    RosterFixture f;
    const QString fileName = kind == NameKind::Class ? u"CLASSES.txt"_s : u"ELEVESCM1.txt"_s;
    // Only rows with a non-null "before" get a file. The others start with none.
    if (!before.isNull())
        f.folder.write(fileName, before);
    ChoiceDialog *dialog = kind == NameKind::Class ? f.openClassDialog() : f.openPupilDialog(u"CM1"_s);
    QVERIFY(dialog);
    // The start page is disabled while the dialog is open.
    QVERIFY(!f.app.startPage().isEnabled());

    f.run(kind, steps);
    // The error boxes must match in number, text and order.
    QCOMPARE(f.fakes.boxes.errors(), errors);

    ChoiceDialog *open = f.dialog(kind);
    QCOMPARE(bool(open), stillOpen);
    // Open or not, the start page is usable exactly when the dialog is gone.
    QCOMPARE(f.app.startPage().isEnabled(), !stillOpen);
    if (open) {
        QVERIFY(open->isVisible());
        QCOMPARE(open->combo()->text(), field);
        QCOMPARE(open->combo()->items(), list);
    }
    // The file must exist exactly when "after" is non-null, so a row that expects no file also
    // checks that none was created.
    QCOMPARE(f.folder.exists(fileName), !after.isNull());
    if (!after.isNull())
        QCOMPARE(f.folder.read(fileName), after);
    // "label" is compared with the current class for class rows and with the current pupil for
    // pupil rows.
    QCOMPARE(kind == NameKind::Class ? f.app.session().currentClass() : f.app.session().currentPupil(), label);
    // Never a lock file left behind.
    QVERIFY(!f.folder.exists(fileName + u".lock"_s));
}

// The keyboard alone, as fast as one types: an access key presses its button
// at once (not 100 ms later, when the next name typed would have gone to
// the button), and Ajouter, refused or not, leaves the keyboard in the field.
void TestChoiceDialogs::accessKeysFromTheKeyboard()
{
    RosterFixture f;
    ChoiceDialog *dialog = f.openClassDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QLineEdit *field = dialog->combo()->lineEdit();
    QCOMPARE(QApplication::focusWidget(), field);

    // Alt+A presses Ajouter. The name is refused with a single box, and focus goes back to the
    // field.
    QTest::keyClicks(field, u"../evil"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(f.fakes.boxes.errors().size(), 1);
    QCOMPARE(QApplication::focusWidget(), field);

    QTest::keyClicks(QApplication::focusWidget(), u"CM1"_s);
    // The second Alt+A adds CM1, and the field keeps focus, so the next name typed goes there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(dialog->combo()->items(), QStringList{u"CM1"_s});
    QCOMPARE(QApplication::focusWidget(), field);
    QTest::keyClicks(QApplication::focusWidget(), u"CM1"_s);
    QCOMPARE(field->text(), u"CM1"_s);

    // Alt+O is OK. No new box appears, and the chosen class is written to the file.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(f.fakes.boxes.errors().size(), 1);
    QCOMPARE(f.folder.read(u"CLASSES.txt"_s), QByteArray("CM1\r\n"));
}

void TestChoiceDialogs::unreadableListIsShownEmptyWithAMessage()
{
    RosterFixture f;
    // A folder with the list file's name makes the list unreadable. Opening shows one error box
    // and an empty list.
    QVERIFY(QDir(f.folder.path()).mkdir(u"CLASSES.txt"_s)); // a folder cannot be read as a list
    ChoiceDialog *dialog = f.openClassDialog();
    QVERIFY(dialog);
    QCOMPARE(f.fakes.boxes.errors(),
             QStringList{u"La liste « CLASSES.txt » n'a pas pu être lue : elle est montrée vide et ne sera pas "
                         "modifiée. Impossible de lire le fichier « CLASSES.txt » : Un dossier porte ce nom : ce "
                         "n'est pas un fichier."_s});
    QVERIFY(dialog->combo()->items().isEmpty());
    // Adding a class cannot replace what could not be read.
    f.fakes.boxes.confirmAnswers.enqueue(false);
    f.run(NameKind::Class, {u"type:CP"_s, u"ajouter"_s, u"type:CP"_s, u"ok"_s});
    QVERIFY(f.dialog(NameKind::Class));
    QVERIFY(QFileInfo(f.folder.filePath(u"CLASSES.txt"_s)).isDir());
}

QTEST_MAIN(TestChoiceDialogs)
#include "tst_choicedialogs.moc"
