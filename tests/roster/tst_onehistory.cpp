/*
 * Tests the pupil dialog of class CM1 when the name typed, compared ignoring case, is already a
 * pupil of another class that CLASSES.txt lists. RosterFixture writes the fixture files, opens the
 * dialog, scripts the typing and clicks, and records each message box. One question is asked. Oui
 * moves the pupil and her default entry into CM1 at once, keeping the listed spelling. Non asks
 * for an initial and changes nothing. Each case checks the questions and errors, the dialog's list
 * and the folder before OK, then picks the first name shown, presses OK and checks the current
 * pupil and CM1's list.
 */
#include "FolderFiles.h"
#include "RosterFixture.h"
#include "core/Session.h"
#include "roster/ChoiceDialog.h"
#include "roster/SimpleComboBox.h"
#include "widgets/Fonts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Léa's results file. Its bytes must still be there unchanged after a move, since the history
// follows the name rather than the class.
const QByteArray kLea = "   4         85         07/03/2007\r\n";

// Two classes: CE2 lists Léa and Zoé, CM1 lists Paul, and Léa has a results file.
Files classroom()
{
    return {{u"CLASSES.txt"_s, lines({u"CE2"_s, u"CM1"_s})},
            {u"ELEVESCE2.txt"_s, lines({u"Léa"_s, u"Zoé"_s})},
            {u"ELEVESCM1.txt"_s, lines({u"Paul"_s})},
            {u"Léa.txt"_s, kLea}};
}

} // namespace

// A pupil name is one child's history across the whole folder: Ajouter in
// the pupil dialog of CM1 meets a name that CE2 already lists.
class TestOneHistory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void nameOfAnotherClass_data();
    void nameOfAnotherClass();
};

void TestOneHistory::nameOfAnotherClass_data()
{
    // after is the whole folder once Ajouter has been handled but before OK. A name added in the
    // usual way is not written to ELEVESCM1.txt until then.
    QTest::addColumn<Files>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("oui");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("shown"); // the dialog's list afterwards
    QTest::addColumn<Files>("after");       // the files before OK

    const Files room = classroom();
    const QString leaQuestion = u"Léa est dans la classe CE2. Faire passer Léa en CM1 avec ses résultats ?\n\n"
                                "Oui : c'est le même enfant, qui change de classe.\n"
                                "Non : c'est un autre enfant."_s;
    // The folder after a move of Léa: CE2 keeps only Zoé, and CM1 lists Léa ahead of Paul.
    const Files moved =
        with(with(room, u"ELEVESCE2.txt"_s, lines({u"Zoé"_s})), u"ELEVESCM1.txt"_s, lines({u"Léa"_s, u"Paul"_s}));

    QTest::newRow("Oui: the same child moves up with her results")
        << room << u"Léa"_s << true << leaQuestion << QStringList() << QStringList{u"Léa"_s, u"Paul"_s} << moved;
    QTest::newRow("Non: another child must add her initial")
        << room << u"Léa"_s << false << leaQuestion << QStringList{u"Ajoute l'initiale du nom, par exemple : Léa M"_s}
        << QStringList{u"Paul"_s} << room;
    // LÉA matches Léa when case is ignored. The move keeps the listed spelling Léa, not what was
    // typed.
    QTest::newRow("another case is the same name")
        << room << u"LÉA"_s << true << leaQuestion << QStringList() << QStringList{u"Léa"_s, u"Paul"_s} << moved;
    // The suggested initial is added to the spelling that was typed, here léa.
    QTest::newRow("Non to another case") << room << u"léa"_s << false << leaQuestion
                                         << QStringList{u"Ajoute l'initiale du nom, par exemple : léa M"_s}
                                         << QStringList{u"Paul"_s} << room;
    QTest::newRow("with the initial, no question")
        << room << u"Léa M"_s << false << QString() << QStringList() << QStringList{u"Léa M"_s, u"Paul"_s} << room;
    // DEFAUT.txt names a class and then a pupil. When Léa moves, its class changes from CE2 to
    // CM1.
    QTest::newRow("the default pupil follows her")
        << with(room, u"DEFAUT.txt"_s, lines({u"CE2"_s, u"Léa"_s})) << u"Léa"_s << true << leaQuestion << QStringList()
        << QStringList{u"Léa"_s, u"Paul"_s} << with(moved, u"DEFAUT.txt"_s, lines({u"CM1"_s, u"Léa"_s}));
    {
        const Files alone = with(room, u"ELEVESCE2.txt"_s, lines({u"Léa"_s}));
        // Moving CE2's only pupil empties its list, while CLASSES.txt still names CE2.
        QTest::newRow("the last pupil of CE2: the class stays, without a list")
            << alone << u"Léa"_s << true << leaQuestion << QStringList() << QStringList{u"Léa"_s, u"Paul"_s}
            << with(with(alone, u"ELEVESCE2.txt"_s, {}), u"ELEVESCM1.txt"_s, lines({u"Léa"_s, u"Paul"_s}));
    }
    {
        // A list whose class CLASSES.txt does not name is not a class of the folder.
        const Files stray = with(room, u"ELEVESCM2.txt"_s, lines({u"Marc"_s}));
        // CM2 is not in CLASSES.txt, so Marc is added as a new name and ELEVESCM2.txt is left as
        // it was.
        QTest::newRow("a stray list is not asked about")
            << stray << u"Marc"_s << true << QString() << QStringList() << QStringList{u"Marc"_s, u"Paul"_s} << stray;
    }
}

void TestOneHistory::nameOfAnotherClass()
{
    QFETCH(Files, before);
    QFETCH(QString, typed);
    QFETCH(bool, oui);
    QFETCH(QString, question);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, shown);
    QFETCH(Files, after);

    RosterFixture f;
    writeFiles(f.folder, before);
    ChoiceDialog *dialog = f.openPupilDialog(u"CM1"_s);
    QVERIFY(dialog);
    // The queued answer is given to the first question box. Cases that ask nothing never use it.
    f.fakes.boxes.questionAnswers << oui;
    f.run(NameKind::Pupil, {u"type:"_s + typed, u"ajouter"_s});

    QStringList questions;
    // Only question boxes are collected. Errors are compared separately through errors().
    for (const FakeMessageBoxes::Shown &box : f.fakes.boxes.shown) {
        if (box.kind == FakeMessageBoxes::Kind::Question)
            questions << box.text;
    }
    QCOMPARE(questions, question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(f.fakes.boxes.errors(), errors);
    QCOMPARE(dialog->combo()->items(), shown);
    QCOMPARE(folderFiles(f.folder), after);

    // The name added or moved in is chosen as any other; the moved pupil's
    // history is hers at once.
    const QString chosen = shown.first();
    f.run(NameKind::Pupil, {u"click:"_s + chosen, u"ok"_s});
    // A successful OK closes the pupil dialog.
    QVERIFY(!f.dialog(NameKind::Pupil));
    QCOMPARE(f.app.session().currentPupil(), chosen);
    // OK writes CM1's list exactly as the dialog showed it, which includes Léa M where it had not
    // yet been saved.
    QCOMPARE(f.folder.read(u"ELEVESCM1.txt"_s), lines(shown));
}

QTEST_MAIN(TestOneHistory)
#include "tst_onehistory.moc"
