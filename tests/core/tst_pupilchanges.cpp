/*
 * Checks the three pupil changes of PupilChanges (moving a pupil to another class, renaming,
 * removing from a class) against a folder of class files written before each case and read back
 * after it. changes() runs each row with the real FileSteps and compares the whole folder, the
 * start of the error and the flags the outcome reports. failureAtEachStep() reuses the same rows:
 * it first counts the steps a successful run takes, then reruns the change once per step with that
 * step failing, and requires the folder to come back exactly as it was. The last two tests use the
 * system itself: a write-protected DEFAUT.txt must refuse every change, and a read-only bind mount
 * makes the last step of a rename fail for real.
 */
#include "FolderFiles.h"
#include "core/FileSteps.h"
#include "core/PupilChanges.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Result file contents, one line each; the tests only check that these bytes travel unchanged with
// a rename and stay put on a move or removal, never what they mean.
const QByteArray kLea = "   4         85         07/03/2007\r\n";
const QByteArray kPaul = "   1        100         14/07/2007\r\n";
const QByteArray kZoe = "   2         60         02/02/2008\r\n";

// CM1 with Léa and Paul, CE2 with Zoé, each with a result file.
Files classroom()
{
    // CLASSES.txt names both classes, each ELEVES<class>.txt lists that class's pupils, and each
    // pupil's result file carries the pupil's name; DEFAUT.txt is absent until withDefault() adds
    // it.
    return {{u"CLASSES.txt"_s, lines({u"CE2"_s, u"CM1"_s})},
            {u"ELEVESCM1.txt"_s, lines({u"Léa"_s, u"Paul"_s})},
            {u"ELEVESCE2.txt"_s, lines({u"Zoé"_s})},
            {u"Léa.txt"_s, kLea},
            {u"Paul.txt"_s, kPaul},
            {u"Zoé.txt"_s, kZoe}};
}

// DEFAUT.txt holds two lines, the class first and then the pupil, which is the order every row
// below uses.
Files withDefault(const Files &files, const QString &className, const QString &pupil)
{
    return with(files, u"DEFAUT.txt"_s, lines({className, pupil}));
}

// The real steps, counted; the one numbered failAt fails as a full disk
// would, before it changes anything. Undo steps come after it and pass.
class CountedSteps : public FileSteps
{
public:
    // Number of the step to fail, counted from 1 across all four overrides; with the default 0 no
    // step ever matches, because calls is at least 1 when it is compared, so the object only
    // counts.
    int failAt = 0;
    // Every step attempted, including the one that fails and the undo steps run after it.
    int calls = 0;

    // Each override counts first and calls the real step only if it passes, so the failing step
    // changes nothing on disk.
    bool rename(const QString &from, const QString &to, QString *error) override
    {
        return pass(error) && FileSteps::rename(from, to, error);
    }
    bool rewrite(const QString &name, const QStringList &lines, QString *error) override
    {
        return pass(error) && FileSteps::rewrite(name, lines, error);
    }
    bool remove(const QString &name, QString *error) override { return pass(error) && FileSteps::remove(name, error); }
    // restore is counted like the others, so an undo that restores bytes also takes a step number.
    bool restore(const QString &name, const QByteArray &bytes, QString *error) override
    {
        return pass(error) && FileSteps::restore(name, bytes, error);
    }

private:
    // The counter keeps rising after the failure: with failAt = 2 the first step passes, the
    // second fails with the full-disk message, and steps 3, 4 and so on, the undo, all pass.
    bool pass(QString *error)
    {
        // Prefix increment: the step being attempted is compared with its own number, not the
        // number of the previous one.
        if (++calls != failAt)
            return true;
        *error = u"Le disque est plein."_s;
        return false;
    }
};

// Maps the operation column onto PupilChanges; note that move takes the pupil before the source
// class, and that any word other than move or rename removes the pupil, with other ignored.
PupilChanges::Outcome run(FileSteps &steps, const QString &operation, const QString &className, const QString &pupil,
                          const QString &other)
{
    // PupilChanges works through the steps object it is handed, which is what lets CountedSteps
    // stand in for the real FileSteps.
    const PupilChanges changes(steps);
    if (operation == QLatin1String("move"))
        return changes.move(pupil, className, other);
    if (operation == QLatin1String("rename"))
        return changes.rename(className, pupil, other);
    return changes.remove(className, pupil);
}

} // namespace

class TestPupilChanges : public QObject
{
    Q_OBJECT
private slots:
    void changes_data();
    void changes();
    // Runs the very rows of changes(); the rows that expect a refusal return at once inside the
    // test.
    void failureAtEachStep_data() { changes_data(); }
    void failureAtEachStep();
    void protectedDefaultRefusesTheChange();
    void realFaultAtTheLastStep();
};

void TestPupilChanges::changes_data()
{
    // other holds the target class for move, the new name for rename, and stays empty for remove.
    QTest::addColumn<QString>("operation"); // move (to class "other"), rename (to "other"), remove
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("other");
    QTest::addColumn<Files>("before");
    // A row whose after equals its before expects a refusal that leaves every file untouched.
    QTest::addColumn<Files>("after"); // equal to before: refused
    QTest::addColumn<QString>("error");
    // The flags are joined with ", " in the fixed order class removed, default, shared, and an
    // empty string means the outcome reported none of them.
    QTest::addColumn<QString>("flags"); // "class removed", "default", "shared: CE2"

    const Files room = classroom();
    // The same classroom, except that Léa has no result file.
    const Files noResults = with(room, u"Léa.txt"_s, {});
    // An empty error means the change must succeed; otherwise it is a prefix the outcome's error
    // must start with.
    const QString ok;

    // Moving up a class, results untouched.
    {
        // After the move Léa is listed in CE2 and no longer in CM1, while her result file stays as
        // it was, since results do not depend on the class.
        const Files after =
            with(with(room, u"ELEVESCM1.txt"_s, lines({u"Paul"_s})), u"ELEVESCE2.txt"_s, lines({u"Léa"_s, u"Zoé"_s}));
        QTest::newRow("move with results") << "move"
                                           << "CM1"
                                           << "Léa"
                                           << "CE2" << room << after << ok << "";
        QTest::newRow("move without result file") << "move"
                                                  << "CM1"
                                                  << "Léa"
                                                  << "CE2" << noResults << with(after, u"Léa.txt"_s, {}) << ok << "";
        // DEFAUT.txt naming Léa in CM1 is rewritten to name her in CE2, and the outcome reports
        // default.
        QTest::newRow("move, DEFAUT follows her") << "move"
                                                  << "CM1"
                                                  << "Léa"
                                                  << "CE2" << withDefault(room, u"CM1"_s, u"Léa"_s)
                                                  << withDefault(after, u"CE2"_s, u"Léa"_s) << ok << "default";
        QTest::newRow("move, DEFAUT of another pupil stays")
            << "move"
            << "CM1"
            << "Léa"
            << "CE2" << withDefault(room, u"CM1"_s, u"Paul"_s) << withDefault(after, u"CM1"_s, u"Paul"_s) << ok << "";
    }
    // Emptying CE2 by a move keeps CE2 in CLASSES.txt, unlike removing its last pupil further
    // down.
    QTest::newRow("move the last pupil of a class: the class stays")
        << "move"
        << "CE2"
        << "Zoé"
        << "CM1" << room
        << with(with(room, u"ELEVESCE2.txt"_s, {}), u"ELEVESCM1.txt"_s, lines({u"Léa"_s, u"Paul"_s, u"Zoé"_s})) << ok
        << "";
    // CM2 is not in CLASSES.txt, and the expected folder leaves CLASSES.txt as it was while
    // ELEVESCM2.txt is written with Léa.
    QTest::newRow("move into a class without a list yet")
        << "move"
        << "CM1"
        << "Léa"
        << "CM2" << room
        << with(with(room, u"ELEVESCM1.txt"_s, lines({u"Paul"_s})), u"ELEVESCM2.txt"_s, lines({u"Léa"_s})) << ok << "";
    // A pupil the class list no longer holds is refused before any file is touched.
    QTest::newRow("move, not in the list any more")
        << "move"
        << "CM1"
        << "Marc"
        << "CE2" << room << room << "« Marc » n'est plus dans la liste de la classe CM1"
        << "";
    {
        // The name check ignores case: LÉA in CE2 blocks moving Léa there, and the message quotes
        // the spelling found in the target list.
        const Files twice = with(room, u"ELEVESCE2.txt"_s, lines({u"LÉA"_s, u"Zoé"_s}));
        QTest::newRow("move, the other class has the name in another case")
            << "move"
            << "CM1"
            << "Léa"
            << "CE2" << twice << twice << "Le nom « LÉA » est déjà celui d'un élève de la classe CE2"
            << "";
    }

    // Renaming: list, result file and DEFAUT.txt together.
    {
        // A rename moves the result file to the new name with its bytes unchanged and rewrites the
        // class list with the new name.
        const Files after = with(with(with(room, u"Léa.txt"_s, {}), u"Léa M.txt"_s, kLea), u"ELEVESCM1.txt"_s,
                                 lines({u"Léa M"_s, u"Paul"_s}));
        QTest::newRow("rename with results and DEFAUT") << "rename"
                                                        << "CM1"
                                                        << "Léa"
                                                        << "Léa M" << withDefault(room, u"CM1"_s, u"Léa"_s)
                                                        << withDefault(after, u"CM1"_s, u"Léa M"_s) << ok << "default";
        QTest::newRow("rename without result file or DEFAUT")
            << "rename"
            << "CM1"
            << "Léa"
            << "Léa M" << noResults << with(after, u"Léa M.txt"_s, {}) << ok << "";
        // DEFAUT.txt follows the pupil only when it names the same class as well as the same name.
        QTest::newRow("rename, DEFAUT naming her in another class stays")
            << "rename"
            << "CM1"
            << "Léa"
            << "Léa M" << withDefault(room, u"CE2"_s, u"Léa"_s) << withDefault(after, u"CE2"_s, u"Léa"_s) << ok << "";
    }
    // Changing only the case of a name is not refused as a clash with the pupil herself; the
    // result file becomes LÉA.txt.
    QTest::newRow("rename, change of case alone") << "rename"
                                                  << "CM1"
                                                  << "Léa"
                                                  << "LÉA" << room
                                                  << with(with(with(room, u"Léa.txt"_s, {}), u"LÉA.txt"_s, kLea),
                                                          u"ELEVESCM1.txt"_s, lines({u"LÉA"_s, u"Paul"_s}))
                                                  << ok << "";
    // The rewritten list is sorted, so Zacharie goes after Paul rather than taking Léa's place at
    // the top.
    QTest::newRow("rename sorts the list") << "rename"
                                           << "CM1"
                                           << "Léa"
                                           << "Zacharie" << room
                                           << with(with(with(room, u"Léa.txt"_s, {}), u"Zacharie.txt"_s, kLea),
                                                   u"ELEVESCM1.txt"_s, lines({u"Paul"_s, u"Zacharie"_s}))
                                           << ok << "";
    // The message quotes Paul as the list spells him, not the lower-case paul that was asked for.
    QTest::newRow("rename, taken in the class ignoring case")
        << "rename"
        << "CM1"
        << "Léa"
        << "paul" << room << room << "Le nom « Paul » est déjà celui d'un élève de la classe CM1"
        << "";
    // Names must be unique across all classes, not only within the class being changed.
    QTest::newRow("rename, taken in another class")
        << "rename"
        << "CM1"
        << "Léa"
        << "ZOÉ" << room << room << "Le nom « Zoé » est déjà celui d'un élève de la classe CE2"
        << "";
    // A result file with the new name blocks the rename even though no list names Marc, so kept
    // results are never overwritten.
    QTest::newRow("rename, kept results of a pupil taken out")
        << "rename"
        << "CM1"
        << "Léa"
        << "Marc" << with(room, u"Marc.txt"_s, kPaul) << with(room, u"Marc.txt"_s, kPaul)
        << "Le dossier de la classe contient déjà un fichier de résultats « Marc.txt »"
        << "";
    {
        // Léa of CE2 and Léa of CM1 share Léa.txt: it stays with CE2's Léa.
        const Files shared = with(room, u"ELEVESCE2.txt"_s, lines({u"Léa"_s, u"Zoé"_s}));
        // Since CE2 still has a Léa, Léa.txt is not renamed, only CM1's list changes, and the
        // outcome names CE2 as sharing the results.
        QTest::newRow("rename a name another class shares")
            << "rename"
            << "CM1"
            << "Léa"
            << "Léa M" << shared << with(shared, u"ELEVESCM1.txt"_s, lines({u"Léa M"_s, u"Paul"_s})) << ok
            << "shared: CE2";
    }
    {
        // A hand-made list with a pupil "CLASSES": CLASSES.txt is never renamed.
        const Files odd = with(room, u"ELEVESCM1.txt"_s, lines({u"CLASSES"_s, u"Paul"_s}));
        // Only the line in ELEVESCM1.txt changes; no result file exists for this pupil, so none is
        // renamed.
        QTest::newRow("rename a pupil named like a list")
            << "rename"
            << "CM1"
            << "CLASSES"
            << "Claire" << odd << with(odd, u"ELEVESCM1.txt"_s, lines({u"Claire"_s, u"Paul"_s})) << ok << "";
    }

    // Removing from the class, results kept.
    QTest::newRow("remove, results stay") << "remove"
                                          << "CM1"
                                          << "Léa"
                                          << "" << withDefault(room, u"CM1"_s, u"Léa"_s)
                                          << with(room, u"ELEVESCM1.txt"_s, lines({u"Paul"_s})) << ok << "default";
    // Removing a pupil drops DEFAUT.txt only when it names her, as in the row above; here it names
    // Paul and stays.
    QTest::newRow("remove, DEFAUT of another pupil stays")
        << "remove"
        << "CM1"
        << "Léa"
        << "" << withDefault(room, u"CM1"_s, u"Paul"_s)
        << withDefault(with(room, u"ELEVESCM1.txt"_s, lines({u"Paul"_s})), u"CM1"_s, u"Paul"_s) << ok << "";
    // Removing the last pupil takes the class out of CLASSES.txt as well, while Zoé.txt stays.
    QTest::newRow("remove the last pupil: the class goes")
        << "remove"
        << "CE2"
        << "Zoé"
        << "" << room << with(with(room, u"ELEVESCE2.txt"_s, {}), u"CLASSES.txt"_s, lines({u"CM1"_s})) << ok
        << "class removed";
    {
        const Files alone = with(room, u"CLASSES.txt"_s, lines({u"CE2"_s}));
        // With its only class gone, CLASSES.txt is expected to name no class at all.
        QTest::newRow("remove the last pupil of the only class")
            << "remove"
            << "CE2"
            << "Zoé"
            << "" << alone << with(with(alone, u"ELEVESCE2.txt"_s, {}), u"CLASSES.txt"_s, {}) << ok << "class removed";
    }
    // Zoé exists, but in CE2: the check looks only at the list of the class that is named.
    QTest::newRow("remove, not in the list any more")
        << "remove"
        << "CM1"
        << "Zoé"
        << "" << room << room << "« Zoé » n'est plus dans la liste de la classe CM1"
        << "";
}

void TestPupilChanges::changes()
{
    QFETCH(QString, operation);
    QFETCH(QString, className);
    QFETCH(QString, pupil);
    QFETCH(QString, other);
    QFETCH(Files, before);
    QFETCH(Files, after);
    QFETCH(QString, error);
    QFETCH(QString, flags);

    TestFolder folder;
    writeFiles(folder, before);
    FileSteps steps;
    const PupilChanges::Outcome outcome = run(steps, operation, className, pupil, other);

    // The whole folder is compared, so any file left over, missing or changed fails the row.
    QCOMPARE(folderFiles(folder), after);
    QCOMPARE(outcome.ok, error.isEmpty());
    // startsWith with an empty prefix is always true, so successful rows rely on the ok check
    // above.
    QVERIFY2(outcome.error.startsWith(error), qPrintable(outcome.error));
    QStringList seen;
    if (outcome.classRemoved)
        seen << u"class removed"_s;
    if (outcome.defaultChanged)
        seen << u"default"_s;
    if (!outcome.classesSharingResults.isEmpty())
        seen << u"shared: "_s + outcome.classesSharingResults.join(u", "_s);
    // Built in the same order as the flags column, so "class removed, default" is matched as one
    // string.
    QCOMPARE(seen.join(u", "_s), flags);
}

// Whatever step fails, every file is as it was before, and no lock or
// temporary file is left.
void TestPupilChanges::failureAtEachStep()
{
    QFETCH(QString, operation);
    QFETCH(QString, className);
    QFETCH(QString, pupil);
    QFETCH(QString, other);
    QFETCH(Files, before);
    QFETCH(QString, error);
    // Only changes that succeed take steps; a refusal never reaches FileSteps.
    if (!error.isEmpty())
        return; // refused before any step: changes() checks that nothing moved

    int steps = 0;
    {
        TestFolder folder;
        writeFiles(folder, before);
        CountedSteps counted;
        QVERIFY(run(counted, operation, className, pupil, other).ok);
        steps = counted.calls;
    }
    // Without this, a change counted at zero steps would make the loop below test nothing.
    QVERIFY(steps >= 1);
    // Each pass starts from a fresh folder and fails one step, from the first to the last, so
    // every point where the change can stop is tried.
    for (int failAt = 1; failAt <= steps; ++failAt) {
        TestFolder folder;
        writeFiles(folder, before);
        CountedSteps failing;
        failing.failAt = failAt;
        const PupilChanges::Outcome outcome = run(failing, operation, className, pupil, other);
        QVERIFY(!outcome.ok);
        // The reported error is the one from the failing step, not one from the undo that follows
        // it.
        QCOMPARE(outcome.error, u"Le disque est plein."_s);
        QCOMPARE(folderFiles(folder), before);
    }
}

// A DEFAUT.txt the teacher write-protected stays as it is, here as in the
// default-pupil commands: a change that would have to rewrite it is refused.
void TestPupilChanges::protectedDefaultRefusesTheChange()
{
    // Each operation gets a fresh folder where DEFAUT.txt names Léa of CM1, so each would have to
    // rewrite or remove that file.
    for (const QString &operation : {u"move"_s, u"rename"_s, u"remove"_s}) {
        TestFolder folder;
        const Files before = withDefault(classroom(), u"CM1"_s, u"Léa"_s);
        writeFiles(folder, before);
        // Read bits for owner and group only, no write bit for anyone.
        QVERIFY(QFile::setPermissions(folder.filePath(u"DEFAUT.txt"_s), QFile::ReadOwner | QFile::ReadGroup));
        FileSteps steps;
        // move goes to CE2, and the others get Léa M as other, which remove ignores.
        const PupilChanges::Outcome outcome =
            run(steps, operation, u"CM1"_s, u"Léa"_s, operation == QLatin1String("move") ? u"CE2"_s : u"Léa M"_s);
        QVERIFY2(!outcome.ok, qPrintable(operation));
        QCOMPARE(outcome.error, u"Le fichier « DEFAUT.txt » est protégé en écriture et nomme cet élève comme élève "
                                "par défaut : rien n'a été changé."_s);
        QCOMPARE(folderFiles(folder), before);
    }
}

// A real fault, not a double: DEFAUT.txt is a read-only bind mount, so the
// last step of the rename (replacing DEFAUT.txt) fails in the system, after
// the result file was renamed and the list rewritten. Both come back.
void TestPupilChanges::realFaultAtTheLastStep()
{
    if (geteuid() != 0)
        QSKIP("needs root to mount over a file");
    TestFolder folder;
    const Files before = withDefault(classroom(), u"CM1"_s, u"Léa"_s);
    writeFiles(folder, before);
    const QString defaultFile = folder.filePath(u"DEFAUT.txt"_s);
    // Binding the file onto itself gives it a mount of its own, which can then be made read-only
    // without touching the rest of the folder.
    if (QProcess::execute(u"mount"_s, {u"--bind"_s, defaultFile, defaultFile}) != 0)
        QSKIP("mount --bind is not allowed here");
    // The remount result is only checked after umount, so a failed check never leaves the mount in
    // place.
    const bool readOnly = QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,ro,bind"_s, defaultFile}) == 0;
    FileSteps steps;
    const PupilChanges::Outcome outcome = PupilChanges(steps).rename(u"CM1"_s, u"Léa"_s, u"Léa M"_s);
    const Files after = folderFiles(folder);
    // The folder was read before this, while the mount still held, so after shows the state the
    // failed rename left behind.
    QProcess::execute(u"umount"_s, {defaultFile});
    QVERIFY(readOnly);
    QVERIFY(!outcome.ok);
    QVERIFY2(outcome.error.startsWith(u"Impossible d'enregistrer le fichier « DEFAUT.txt »"_s),
             qPrintable(outcome.error));
    QCOMPARE(after, before);
}

QTEST_GUILESS_MAIN(TestPupilChanges)
#include "tst_pupilchanges.moc"
