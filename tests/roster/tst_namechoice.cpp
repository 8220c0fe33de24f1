/*
 * Tests NameChoice, which checks names typed into the class or pupil dialog against the names
 * already listed and keeps the ones added. add() refuses a name that cannot be a file name,
 * contains a character outside the code page, would use a file the program already uses, is too
 * long, or duplicates a listed name or differs from one only in case. Otherwise it inserts the
 * name in sorted order and returns its index. choose() accepts only a listed name that is also
 * valid as a new name, so a name from a hand-edited file can be shown but not picked. The tests
 * compare the exact messages because the order of the checks decides what the child reads.
 */
#include "core/ListFile.h"
#include "platform/FileNames.h"
#include "roster/NameChoice.h"

#include <QtTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(NameKind)

class TestNameChoice : public QObject
{
    Q_OBJECT
private slots:
    void newNames_data();
    void newNames();
    void caseOnlyTwins();
    void addThenChoose();
    void handEditedNameCannotBeChosen();
};

// Each row gives the kind, the name typed, and either an empty string for acceptance or a fragment
// of the refusal.
void TestNameChoice::newNames_data()
{
    QTest::addColumn<NameKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal"); // empty: accepted; else a part of the message

    const QString unsafe = u"ne peut pas être utilisé"_s;
    const QString own = u"Scriboline range déjà autre chose"_s;
    const auto cls = NameKind::Class;
    const auto pupil = NameKind::Pupil;

    QTest::newRow("class plain") << cls << u"CM1"_s << QString();
    QTest::newRow("class with blanks kept") << cls << u" CE1 CE2 "_s << QString();
    QTest::newRow("class accented") << cls << u"CE2 été"_s << QString();
    QTest::newRow("class with slash") << cls << u"CE1/CE2"_s << unsafe;
    QTest::newRow("class with backslash") << cls << u"CE1\\CE2"_s << unsafe;
    QTest::newRow("class climbing out") << cls << u"/../../etc/x"_s << unsafe;
    QTest::newRow("class with colon") << cls << u"C:M1"_s << unsafe;
    QTest::newRow("class with tab") << cls << u"CM\t1"_s << unsafe;
    // The arrow is outside Windows-1252, and the message quotes the offending character.
    QTest::newRow("class outside the code page") << cls << u"CM1 → CM2"_s << u"« → »"_s;
    // ELEVES + name + .txt is the pupil list: a class may look like anything else.
    QTest::newRow("class named like a word list") << cls << u"Fichier1"_s << QString();

    QTest::newRow("pupil plain") << pupil << u"Léa Martin"_s << QString();
    QTest::newRow("pupil with apostrophe") << pupil << u"Zoé O'Neil"_s << QString();
    QTest::newRow("pupil with ligature") << pupil << u"Cœur"_s << QString();
    // Characters that file systems forbid, device names such as con, and names that become
    // dot-only or end in two dots are all refused as unsafe.
    QTest::newRow("pupil with question mark") << pupil << u"Paul?"_s << unsafe;
    QTest::newRow("pupil with star") << pupil << u"*"_s << unsafe;
    QTest::newRow("pupil device name") << pupil << u"con"_s << unsafe;
    QTest::newRow("pupil dot dot") << pupil << u".."_s << unsafe;
    QTest::newRow("pupil trailing dot makes two dots") << pupil << u"Paul."_s << unsafe;
    QTest::newRow("pupil emoji") << pupil << u"Paul 🐱"_s << u"« 🐱 »"_s;
    QTest::newRow("pupil polish letter") << pupil << u"Łukasz"_s << u"« Ł »"_s;
    // A pupil's file is the name plus .txt, so names whose file the program already uses are
    // refused: CLASSES, DEFAUT, Fichier1 to Fichier10, and names starting with ELEVES.
    QTest::newRow("pupil CLASSES") << pupil << u"CLASSES"_s << own;
    QTest::newRow("pupil DEFAUT") << pupil << u"DEFAUT"_s << own;
    QTest::newRow("pupil Fichier1") << pupil << u"Fichier1"_s << own;
    QTest::newRow("pupil Fichier10") << pupil << u"Fichier10"_s << own;
    // Only Fichier1 to Fichier10 are reserved, so Fichier11 and Fichier03 are accepted.
    QTest::newRow("pupil Fichier11 is free") << pupil << u"Fichier11"_s << QString();
    QTest::newRow("pupil ELEVES") << pupil << u"ELEVES"_s << own;
    QTest::newRow("pupil ELEVESCM1") << pupil << u"ELEVESCM1"_s << own;
    // USB keys and shares ignore case: these are the same files.
    QTest::newRow("pupil classes") << pupil << u"classes"_s << u"« CLASSES.txt »"_s;
    QTest::newRow("pupil fichier3") << pupil << u"fichier3"_s << u"« Fichier3.txt »"_s;
    QTest::newRow("pupil Defaut") << pupil << u"Defaut"_s << u"« DEFAUT.txt »"_s;
    QTest::newRow("pupil eleves") << pupil << u"eleves"_s << own;
    QTest::newRow("pupil Fichier03 is free") << pupil << u"Fichier03"_s << QString();
    // A class has its file under ELEVES, so a class called "classes" uses ELEVESclasses.txt and
    // does not clash.
    QTest::newRow("class named classes") << cls << u"classes"_s << QString();

    // The longest file name of a pupil is "<name>.txt.lock.~scriboline-XXXXXX",
    // 28 bytes more than the name, on file systems of 255 bytes a name.
    const QString tooLong = u"Ce nom est trop long"_s;
    // 227 + 28 = 255 bytes fits. 228 ASCII letters give 256 bytes, and so do 114 é, at 2 UTF-8
    // bytes each.
    QTest::newRow("pupil of 227 letters") << pupil << QString(227, u'a') << QString();
    QTest::newRow("pupil of 228 letters") << pupil << QString(228, u'a') << tooLong;
    QTest::newRow("pupil of 114 accented letters") << pupil << QString(114, u'é') << tooLong;
    // A class's file adds the 6 bytes of ELEVES, so 6 + 221 + 28 = 255 fits and 222 is one byte
    // too many.
    QTest::newRow("class of 221 letters") << cls << QString(221, u'a') << QString();
    QTest::newRow("class of 222 letters") << cls << QString(222, u'a') << tooLong;
}

// The choice starts with Zz listed. A refused name has to leave both added() and names()
// unchanged.
void TestNameChoice::newNames()
{
    QFETCH(NameKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, refusal);

    NameChoice choice(kind, {u"Zz"_s});
    const NameChoice::Outcome outcome = choice.add(name);
    if (refusal.isEmpty()) {
        QVERIFY2(outcome.ok(), qPrintable(outcome.error));
        QCOMPARE(choice.added(), QStringList{name});
        QVERIFY(choice.choose(name).ok());
    } else {
        QVERIFY2(outcome.error.contains(refusal), qPrintable(outcome.error));
        QVERIFY(choice.added().isEmpty());
        QCOMPARE(choice.names(), QStringList{u"Zz"_s});
    }
}

// A name equal to a listed one is refused as already there. One that differs only in case is
// refused with a longer message quoting the listed spelling.
void TestNameChoice::caseOnlyTwins()
{
    // On case-insensitive storage "cm1" would use CM1's pupil list.
    NameChoice classes(NameKind::Class, {u"CM1"_s, u"CM1 "_s});
    QCOMPARE(classes.add(u"CM1"_s).error, u"Le nom de ta classe est déjà dans la liste !"_s);
    const NameChoice::Outcome twin = classes.add(u"cm1"_s);
    QCOMPARE(twin.error, u"« cm1 » ne diffère de « CM1 », déjà dans la liste, que par des majuscules ou des "
                         "minuscules : sur une clé USB ou un dossier partagé, les deux noms utiliseraient le même "
                         "fichier. Clique sur « CM1 » dans la liste, ou choisis un autre nom."_s);
    // A blank still makes another name, as it makes another file.
    QVERIFY(classes.add(u"cm1  "_s).ok());
    // The accent is a real difference, so Elodie is accepted and sorts beside Élodie, ahead of it.
    NameChoice pupils(NameKind::Pupil, {u"Élodie"_s});
    QVERIFY(pupils.add(u"éLODIE"_s).error.contains(u"« Élodie »"_s));
    QVERIFY(pupils.add(u"Elodie"_s).ok());
    QCOMPARE(pupils.names(), (QStringList{u"Elodie"_s, u"Élodie"_s}));
}

// The duplicate check runs before the empty-name check, so an empty name that is already listed
// gets the duplicate message.
void TestNameChoice::addThenChoose()
{
    // The order of the checks decides which message a child sees.
    NameChoice choice(NameKind::Pupil, {u""_s, u"Paul"_s});
    QCOMPARE(choice.add(QString()).error, u"Ton nom est déjà dans la liste !"_s);
    QCOMPARE(choice.add(u"Paul"_s).error, u"Ton nom est déjà dans la liste !"_s);
    // index is the sorted position at which the name was inserted: between the empty name and
    // Paul, so 1.
    QCOMPARE(choice.add(u"Anne"_s).index, 1);
    QCOMPARE(choice.names(), (QStringList{u""_s, u"Anne"_s, u"Paul"_s}));
    QCOMPARE(choice.choose(QString()).error, u"Tu n'as pas cliqué sur ton nom !"_s);
    // choose() compares exactly, so paul is not found. The message assumes the child typed a name
    // without clicking Ajouter.
    QCOMPARE(choice.choose(u"paul"_s).error, u"Tu n'as pas cliqué sur Ajouter ; ton nom n'est pas dans la liste !"_s);
    QVERIFY(choice.choose(u"Anne"_s).ok());

    // With nothing listed, an empty name reaches the empty-name check, and the message depends on
    // the kind, here a class.
    NameChoice empty(NameKind::Class, {});
    QCOMPARE(empty.add(QString()).error, u"Tu n'as pas tapé le nom de ta classe dans la case Nouvelle classe !"_s);
}

// A listed name that add() would refuse is also refused by choose(). The add() message is followed
// by the rename hint.
void TestNameChoice::handEditedNameCannotBeChosen()
{
    // Loaded from a hand-edited file: shown, but never made the current name.
    // The message names the problem and asks for the name to be changed.
    const QString rename =
        u" Ce nom vient d'une liste modifiée à la main : l'enseignant doit le renommer dans la liste."_s;
    const NameChoice classes(NameKind::Class, {u"CE1/CE2"_s});
    // For a class, the unsafe message names the pupil-list file the class would use,
    // ELEVESCE1/CE2.txt.
    QCOMPARE(classes.choose(u"CE1/CE2"_s).error, filenames::unsafeMessage(u"ELEVESCE1/CE2.txt"_s) + rename);
    const NameChoice pupils(NameKind::Pupil, {u"DEFAUT"_s, u"fichier3"_s});
    QCOMPARE(pupils.choose(u"fichier3"_s).error,
             u"« fichier3 » ne peut pas être le nom d'un élève : Scriboline range déjà autre chose dans le fichier "
             "« Fichier3.txt ». Ajoute par exemple ton nom de famille."_s
                 + rename);
    QVERIFY(!pupils.choose(u"DEFAUT"_s).ok());
}

QTEST_GUILESS_MAIN(TestNameChoice)
#include "tst_namechoice.moc"
