/*
 * Drives DeletionCommands' two commands, deletion of one pupil's results and of a whole class's
 * results, against a real folder of list and result files, then checks every file byte for byte.
 * Each scenario row gives the folder before, the class and pupil set in the Session, the answer
 * the fake confirmation box returns, and what must follow: the folder, the session's selection,
 * the state of the ten level buttons and any error boxes. A StartPage is built on the same Session
 * before the command runs, so the test can read its menu items and level buttons afterwards. A
 * second table checks that result files whose name another class also lists are kept and reported
 * in a closing message.
 */
#include "FakeServices.h"
#include "TestFolder.h"
#include "Windows.h"
#include "app/StartPage.h"
#include "core/Session.h"
#include "results/DeletionCommands.h"
#include "widgets/Fonts.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Every file of the folder with its bytes, so a scenario checks all of them.
using Files = QMap<QString, QByteArray>;

// Names of the menu items that must be disabled after every deletion path, whether confirmed,
// cancelled or refused with an error.
const QStringList kLocked{u"mnuImpRésultElèveChoisi"_s, u"mnuLectRésultElèves"_s,    u"mnuImpRésultatsElèves"_s,
                          u"mnuSupRésultElevChoisi"_s,  u"mnuSuppRésultatsElèves"_s, u"mnuLectRésultElève"_s,
                          u"mnuEleveDefaut"_s,          u"mnuEnleverEleveDefaut"_s};

// Lists are written as TestFolder writes them, with CR LF after every name, so expected files
// compare byte for byte with what the commands leave.
QByteArray lines(const QStringList &names)
{
    return TestFolder::crlf(names);
}

// Result files in the fixed-width line format. Léa's has two lines, so deleting it must remove the
// whole file.
const QByteArray kPaulResults = "   4         85         07/03/2007\r\n";
const QByteArray kLeaResults = "   1        100         14/07/2007\r\n   4         0         03/11/2007\r\n";
const QByteArray kZoeResults = "   2         60         02/02/2008\r\n";

// Hidden entries and folders are listed too, so any leftover temporary or stray file appears as an
// extra key and fails the comparison.
Files folderFiles(const TestFolder &folder)
{
    Files files;
    for (const QString &name : QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        files.insert(name, folder.read(name));
    return files;
}

// For example, numbered("Elève ", 3) gives "Elève 1", "Elève 2" and "Elève 3".
QStringList numbered(const QString &stem, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << stem + QString::number(i);
    return names;
}

} // namespace

class TestDeletion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }

    void scenarios_data();
    void scenarios();
    void sharedNamesKeepTheirHistory_data();
    void sharedNamesKeepTheirHistory();
};

void TestDeletion::scenarios_data()
{
    // classAfter and pupilAfter are the selection expected afterwards; levelsOnAfter is whether
    // all ten level buttons must be enabled; errors lists the texts of the error boxes.
    QTest::addColumn<bool>("wholeClass");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<Files>("before");
    QTest::addColumn<Files>("after");
    QTest::addColumn<QString>("classAfter");
    QTest::addColumn<QString>("pupilAfter");
    QTest::addColumn<bool>("levelsOnAfter");
    QTest::addColumn<QStringList>("errors");

    // The base folder: CM1 lists Paul then Léa, CE2 lists Zoé, and each of the three pupils has a
    // result file.
    const Files cm1{{u"CLASSES.txt"_s, lines({u"CE2"_s, u"CM1"_s})},
                    {u"ELEVESCM1.txt"_s, lines({u"Paul"_s, u"Léa"_s})},
                    {u"ELEVESCE2.txt"_s, lines({u"Zoé"_s})},
                    {u"Paul.txt"_s, kPaulResults},
                    {u"Léa.txt"_s, kLeaResults},
                    {u"Zoé.txt"_s, kZoeResults}};
    // Returns a changed copy. A null array (written {}) removes the file, while "" keeps a file of
    // zero bytes, a difference several rows below rely on.
    auto with = [](Files files, const QString &name, const QByteArray &bytes) {
        if (bytes.isNull())
            files.remove(name);
        else
            files.insert(name, bytes);
        return files;
    };
    const QStringList none;

    // Deleting Léa removes her result file and her line in CM1's list. CM1 stays chosen, the pupil
    // is cleared and the level buttons go off.
    QTest::newRow("Léa with Paul") << false << u"CM1"_s << u"Léa"_s << true << cm1
                                   << with(with(cm1, u"Léa.txt"_s, {}), u"ELEVESCM1.txt"_s, lines({u"Paul"_s}))
                                   << u"CM1"_s << QString() << false << none;
    {
        // When the last pupil goes, the list file is deleted too, CM1 leaves CLASSES.txt and no
        // class stays chosen.
        const Files alone = with(cm1, u"ELEVESCM1.txt"_s, lines({u"Léa"_s}));
        Files after = with(with(alone, u"Léa.txt"_s, {}), u"ELEVESCM1.txt"_s, {});
        after = with(after, u"CLASSES.txt"_s, lines({u"CE2"_s}));
        QTest::newRow("Léa alone in CM1")
            << false << u"CM1"_s << u"Léa"_s << true << alone << after << QString() << QString() << false << none;
        // If CM1 was the only class, CLASSES.txt itself is deleted.
        const Files onlyClass = with(alone, u"CLASSES.txt"_s, lines({u"CM1"_s}));
        QTest::newRow("Léa alone, CM1 the only class")
            << false << u"CM1"_s << u"Léa"_s << true << onlyClass << with(after, u"CLASSES.txt"_s, {}) << QString()
            << QString() << false << none;
    }
    // Cancel changes nothing: the folder, the selection and the enabled level buttons all stay.
    QTest::newRow("pupil, Cancel") << false << u"CM1"_s << u"Léa"_s << false << cm1 << cm1 << u"CM1"_s << u"Léa"_s
                                   << true << none;
    // A missing result file is not an error; the list line is still removed.
    QTest::newRow("pupil without result file")
        << false << u"CM1"_s << u"Léa"_s << true << with(cm1, u"Léa.txt"_s, {})
        << with(with(cm1, u"Léa.txt"_s, {}), u"ELEVESCM1.txt"_s, lines({u"Paul"_s})) << u"CM1"_s << QString() << false
        << none;
    // Every line holding the name is removed, not just the first.
    QTest::newRow("pupil listed twice loses both lines")
        << false << u"CM1"_s << u"Léa"_s << true
        << with(cm1, u"ELEVESCM1.txt"_s, lines({u"Léa"_s, u"Paul"_s, u"Léa"_s}))
        << with(with(cm1, u"Léa.txt"_s, {}), u"ELEVESCM1.txt"_s, lines({u"Paul"_s})) << u"CM1"_s << QString() << false
        << none;
    // Without a list file the result file is still deleted, and no list is created.
    QTest::newRow("pupil, no pupil list file")
        << false << u"CM1"_s << u"Léa"_s << true << with(cm1, u"ELEVESCM1.txt"_s, {})
        << with(with(cm1, u"ELEVESCM1.txt"_s, {}), u"Léa.txt"_s, {}) << u"CM1"_s << QString() << false << none;
    // A zero-byte list stays a zero-byte file after the pupil is deleted.
    QTest::newRow("pupil, zero-byte pupil list")
        << false << u"CM1"_s << u"Léa"_s << true << with(cm1, u"ELEVESCM1.txt"_s, "")
        << with(with(cm1, u"ELEVESCM1.txt"_s, ""), u"Léa.txt"_s, {}) << u"CM1"_s << QString() << false << none;
    {
        QStringList fifty = numbered(u"Elève "_s, 50);
        const Files big = with(cm1, u"ELEVESCM1.txt"_s, lines(fifty));
        // Index 36 is "Elève 37", the pupil deleted in this row.
        fifty.removeAt(36);
        QTest::newRow("one of 50 pupils")
            << false << u"CM1"_s << u"Elève 37"_s << true << big << with(big, u"ELEVESCM1.txt"_s, lines(fifty))
            << u"CM1"_s << QString() << false << none;
    }

    // The whole class: its result files, its list and its line in CLASSES.txt go, and CE2 is
    // untouched.
    QTest::newRow("whole class") << true << u"CM1"_s << u"Léa"_s << true << cm1
                                 << Files{{u"CLASSES.txt"_s, lines({u"CE2"_s})},
                                          {u"ELEVESCE2.txt"_s, lines({u"Zoé"_s})},
                                          {u"Zoé.txt"_s, kZoeResults}}
                                 << QString() << QString() << false << none;
    // Class names are matched exactly: "cm1" and "CM1 " stay, and only "CM1" is removed.
    QTest::newRow("whole class, cm1 kept")
        << true << u"CM1"_s << u"Léa"_s << true << with(cm1, u"CLASSES.txt"_s, lines({u"cm1"_s, u"CM1"_s, u"CM1 "_s}))
        << Files{{u"CLASSES.txt"_s, lines({u"cm1"_s, u"CM1 "_s})},
                 {u"ELEVESCE2.txt"_s, lines({u"Zoé"_s})},
                 {u"Zoé.txt"_s, kZoeResults}}
        << QString() << QString() << false << none;
    {
        // Hand-edited names whose ".txt" is a list of the program: the lists stay.
        Files odd = with(cm1, u"ELEVESCM1.txt"_s, lines({u"Paul"_s, u"ELEVESCE2"_s, u"Fichier4"_s}));
        odd.insert(u"Fichier4.txt"_s, lines({u"maison"_s}));
        // Only Paul.txt goes. Léa.txt stays because this list does not name her, and the files
        // named by the other two entries stay as well.
        QTest::newRow("whole class, names of own files") << true << u"CM1"_s << u"Paul"_s << true << odd
                                                         << Files{{u"CLASSES.txt"_s, lines({u"CE2"_s})},
                                                                  {u"ELEVESCE2.txt"_s, lines({u"Zoé"_s})},
                                                                  {u"Léa.txt"_s, kLeaResults},
                                                                  {u"Zoé.txt"_s, kZoeResults},
                                                                  {u"Fichier4.txt"_s, lines({u"maison"_s})}}
                                                         << QString() << QString() << false << none;
        // The pupil's line goes, but the file of that name, which is CE2's list, stays.
        QTest::newRow("pupil named like a class list")
            << false << u"CM1"_s << u"ELEVESCE2"_s << true
            << with(cm1, u"ELEVESCM1.txt"_s, lines({u"Paul"_s, u"ELEVESCE2"_s}))
            << with(cm1, u"ELEVESCM1.txt"_s, lines({u"Paul"_s})) << u"CM1"_s << QString() << false << none;
    }
    QTest::newRow("whole class, Cancel") << true << u"CM1"_s << u"Léa"_s << false << cm1 << cm1 << u"CM1"_s << u"Léa"_s
                                         << true << none;
    // Without a class, an error box is shown instead of a confirmation, and the selection and
    // level buttons are untouched.
    QTest::newRow("whole class, no class chosen")
        << true << QString() << u"Léa"_s << true << cm1 << cm1 << QString() << u"Léa"_s << true
        << QStringList{u"Vous n'avez pas choisi la classe !"_s};
    // CM2 is listed but has no list file: the folder is unchanged and CM2 stays chosen with its
    // level buttons on, but the pupil is cleared.
    QTest::newRow("whole class, no pupil list file")
        << true << u"CM2"_s << u"Léa"_s << true << with(cm1, u"CLASSES.txt"_s, lines({u"CM1"_s, u"CM2"_s}))
        << with(cm1, u"CLASSES.txt"_s, lines({u"CM1"_s, u"CM2"_s})) << u"CM2"_s << QString() << true << none;
    // A zero-byte list is deleted for the whole class, and CM2 leaves CLASSES.txt.
    QTest::newRow("whole class, zero-byte pupil list")
        << true << u"CM2"_s << QString() << true
        << with(with(cm1, u"CLASSES.txt"_s, lines({u"CM1"_s, u"CM2"_s})), u"ELEVESCM2.txt"_s, "")
        << with(cm1, u"CLASSES.txt"_s, lines({u"CM1"_s})) << QString() << QString() << false << none;
    {
        const QStringList fifty = numbered(u"Elève "_s, 50);
        Files big = with(cm1, u"ELEVESCM1.txt"_s, lines(fifty));
        for (const QString &pupil : fifty)
            big.insert(pupil + u".txt"_s, kPaulResults);
        // All fifty result files go, while Paul.txt and Léa.txt stay because this list does not
        // name them.
        QTest::newRow("whole class of 50 pupils") << true << u"CM1"_s << u"Elève 1"_s << true << big
                                                  << Files{{u"CLASSES.txt"_s, lines({u"CE2"_s})},
                                                           {u"ELEVESCE2.txt"_s, lines({u"Zoé"_s})},
                                                           {u"Paul.txt"_s, kPaulResults},
                                                           {u"Léa.txt"_s, kLeaResults},
                                                           {u"Zoé.txt"_s, kZoeResults}}
                                                  << QString() << QString() << false << none;
    }
}

void TestDeletion::scenarios()
{
    QFETCH(bool, wholeClass);
    QFETCH(QString, className);
    QFETCH(QString, pupil);
    QFETCH(bool, confirmed);
    QFETCH(Files, before);
    QFETCH(Files, after);
    QFETCH(QString, classAfter);
    QFETCH(QString, pupilAfter);
    QFETCH(bool, levelsOnAfter);
    QFETCH(QStringList, errors);

    TestFolder folder;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        folder.write(it.key(), it.value());
    FakeServices fakes;
    // One answer is queued, matching the single confirmation box checked below.
    fakes.boxes.confirmAnswers << confirmed;
    Session session;
    StartPage page(session);
    session.setCurrentClass(className);
    session.setCurrentPupil(pupil);
    session.applyMenuEvent(MenuEvent::DefaultRestored);
    session.applyMenuEvent(MenuEvent::PasswordAccepted);
    DeletionCommands commands(session, fakes.services(), &page);

    // Picks the command for the row.
    wholeClass ? commands.deleteClassResults() : commands.deletePupilResults();

    QCOMPARE(folderFiles(folder), after);
    QCOMPARE(session.currentClass(), classAfter);
    QCOMPARE(session.currentPupil(), pupilAfter);
    // All ten level buttons must share the expected state.
    for (int level = 1; level <= 10; ++level)
        QCOMPARE(page.levelButton(level)->isEnabled(), levelsOnAfter);
    QCOMPARE(fakes.boxes.errors(), errors);
    // When no error occurs, exactly one box was shown, the confirmation, even on Cancel. Its text
    // names the pupil, or speaks of the whole class.
    if (errors.isEmpty()) {
        QCOMPARE(fakes.boxes.shown.size(), 1);
        QCOMPARE(fakes.boxes.shown.first().title, u"Confirmation"_s);
        QCOMPARE(fakes.boxes.shown.first().text,
                 wholeClass ? u"Voulez-vous réellement effacer les résultats de tous les élèves de cette classe ?"_s
                            : u"Voulez-vous réellement effacer les résultats de "_s + pupil + u" ?"_s);
    }
    // Whatever the path, the eight items stay locked; the editors stay open.
    for (const QString &item : kLocked)
        QVERIFY2(!menuItem(page, item)->isEnabled(), qPrintable(item));
    // The editor item stays enabled on every path, unlike the locked ones.
    QVERIFY(menuItem(page, u"mnuChanger"_s)->isEnabled());
}

// Results are kept per name: a result file that another class of the folder
// also lists (ignoring case) is that pupil's history too, and stays.
void TestDeletion::sharedNamesKeepTheirHistory_data()
{
    QTest::addColumn<bool>("wholeClass");
    QTest::addColumn<QStringList>("ce2"); // CE2's pupils
    QTest::addColumn<QStringList>("deleted");
    // An empty message means the last box must be the confirmation itself.
    QTest::addColumn<QString>("told"); // the closing message, if any

    const QString lea = u"Ces résultats n'ont pas été effacés, car le même nom est aussi dans la liste d'une autre "
                        "classe, et ce sont donc aussi les siens : Léa (classe CE2)."_s;
    QTest::newRow("pupil, same name in CE2") << false << QStringList{u"Léa"_s, u"Zoé"_s} << QStringList() << lea;
    // CE2 spells the name "LÉA", yet Léa's file is kept, so names are compared ignoring case.
    QTest::newRow("pupil, CE2 spells it otherwise") << false << QStringList{u"LÉA"_s, u"Zoé"_s} << QStringList() << lea;
    QTest::newRow("pupil, not shared") << false << QStringList{u"Zoé"_s} << QStringList{u"Léa.txt"_s} << QString();
    // Only Léa is shared here, so Paul's file is deleted while hers stays.
    QTest::newRow("whole class, one name shared")
        << true << QStringList{u"léa"_s, u"Zoé"_s} << QStringList{u"Paul.txt"_s} << lea;
    // Both names are shared, so nothing is deleted. The message lists them in CM1's list order,
    // each with the other class.
    QTest::newRow("whole class, two names shared")
        << true << QStringList{u"Léa"_s, u"Paul"_s, u"Zoé"_s} << QStringList()
        << u"Ces résultats n'ont pas été effacés, car le même nom est aussi dans la liste d'une autre classe, et ce "
           "sont donc aussi les siens : Paul (classe CE2), Léa (classe CE2)."_s;
    QTest::newRow("whole class, nothing shared")
        << true << QStringList{u"Zoé"_s} << QStringList{u"Léa.txt"_s, u"Paul.txt"_s} << QString();
}

void TestDeletion::sharedNamesKeepTheirHistory()
{
    QFETCH(bool, wholeClass);
    QFETCH(QStringList, ce2);
    QFETCH(QStringList, deleted);
    QFETCH(QString, told);

    TestFolder folder;
    folder.writeLines(u"CLASSES.txt"_s, {u"CE2"_s, u"CM1"_s});
    folder.writeLines(u"ELEVESCM1.txt"_s, {u"Paul"_s, u"Léa"_s});
    folder.writeLines(u"ELEVESCE2.txt"_s, ce2);
    folder.write(u"Paul.txt"_s, kPaulResults);
    folder.write(u"Léa.txt"_s, kLeaResults);
    folder.write(u"Zoé.txt"_s, kZoeResults);
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(u"CM1"_s);
    session.setCurrentPupil(u"Léa"_s);
    session.applyMenuEvent(MenuEvent::PasswordAccepted);
    DeletionCommands commands(session, fakes.services(), &page);

    wholeClass ? commands.deleteClassResults() : commands.deletePupilResults();

    // Each file must exist exactly when the row does not list it as deleted; Zoé.txt is never
    // deleted.
    for (const QString &file : {u"Paul.txt"_s, u"Léa.txt"_s, u"Zoé.txt"_s})
        QVERIFY2(folder.exists(file) != deleted.contains(file), qPrintable(file));
    // The other class's list is never rewritten.
    QCOMPARE(folder.read(u"ELEVESCE2.txt"_s), lines(ce2));
    // CM1's list goes only with the whole class. Deleting Léa alone still leaves Paul in it.
    QCOMPARE(folder.exists(u"ELEVESCM1.txt"_s), !wholeClass);
    QVERIFY(fakes.boxes.errors().isEmpty());
    // When names were kept, the last box is an information with the list of kept names; otherwise
    // the confirmation is the last box shown.
    const FakeMessageBoxes::Shown last = fakes.boxes.shown.constLast();
    if (told.isEmpty()) {
        QCOMPARE(last.kind, FakeMessageBoxes::Kind::Confirm);
    } else {
        QCOMPARE(last.kind, FakeMessageBoxes::Kind::Information);
        QCOMPARE(last.title, u"Suppression des résultats"_s);
        QCOMPARE(last.text, told);
    }
}

QTEST_MAIN(TestDeletion)
#include "tst_deletion.moc"
