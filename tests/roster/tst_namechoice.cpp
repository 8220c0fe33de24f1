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
    void addThenChoose();
    void handEditedNameCannotBeChosen();
};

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
    QTest::newRow("class outside the code page") << cls << u"CM1 → CM2"_s << u"« → »"_s;
    // ELEVES + name + .txt is the pupil list: a class may look like anything else.
    QTest::newRow("class named like a word list") << cls << u"Fichier1"_s << QString();

    QTest::newRow("pupil plain") << pupil << u"Léa Martin"_s << QString();
    QTest::newRow("pupil with apostrophe") << pupil << u"Zoé O'Neil"_s << QString();
    QTest::newRow("pupil with ligature") << pupil << u"Cœur"_s << QString();
    QTest::newRow("pupil with question mark") << pupil << u"Paul?"_s << unsafe;
    QTest::newRow("pupil with star") << pupil << u"*"_s << unsafe;
    QTest::newRow("pupil device name") << pupil << u"con"_s << unsafe;
    QTest::newRow("pupil dot dot") << pupil << u".."_s << unsafe;
    QTest::newRow("pupil trailing dot makes two dots") << pupil << u"Paul."_s << unsafe;
    QTest::newRow("pupil emoji") << pupil << u"Paul 🐱"_s << u"« 🐱 »"_s;
    QTest::newRow("pupil polish letter") << pupil << u"Łukasz"_s << u"« Ł »"_s;
    QTest::newRow("pupil CLASSES") << pupil << u"CLASSES"_s << own;
    QTest::newRow("pupil DEFAUT") << pupil << u"DEFAUT"_s << own;
    QTest::newRow("pupil Fichier1") << pupil << u"Fichier1"_s << own;
    QTest::newRow("pupil Fichier10") << pupil << u"Fichier10"_s << own;
    QTest::newRow("pupil Fichier11 is free") << pupil << u"Fichier11"_s << QString();
    QTest::newRow("pupil ELEVES") << pupil << u"ELEVES"_s << own;
    QTest::newRow("pupil ELEVESCM1") << pupil << u"ELEVESCM1"_s << own;
}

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

void TestNameChoice::addThenChoose()
{
    // The order of the checks decides which message a child sees.
    NameChoice choice(NameKind::Pupil, {u""_s, u"Paul"_s});
    QCOMPARE(choice.add(QString()).error, u"Ton nom est déjà dans la liste !"_s);
    QCOMPARE(choice.add(u"Paul"_s).error, u"Ton nom est déjà dans la liste !"_s);
    QCOMPARE(choice.add(u"Anne"_s).index, 1);
    QCOMPARE(choice.names(), (QStringList{u""_s, u"Anne"_s, u"Paul"_s}));
    QCOMPARE(choice.choose(QString()).error, u"Tu n'as pas cliqué sur ton nom !"_s);
    QCOMPARE(choice.choose(u"paul"_s).error, u"Tu n'as pas cliqué sur Ajouter ; ton nom n'est pas dans la liste !"_s);
    QVERIFY(choice.choose(u"Anne"_s).ok());

    NameChoice empty(NameKind::Class, {});
    QCOMPARE(empty.add(QString()).error, u"Tu n'as pas tapé le nom de ta classe dans la case Nouvelle classe !"_s);
}

void TestNameChoice::handEditedNameCannotBeChosen()
{
    // Loaded from a hand-edited file: shown, but never made the current name.
    const NameChoice classes(NameKind::Class, {u"CE1/CE2"_s});
    QCOMPARE(classes.choose(u"CE1/CE2"_s).error, filenames::unsafeMessage(u"ELEVESCE1/CE2.txt"_s));
    const NameChoice pupils(NameKind::Pupil, {u"DEFAUT"_s});
    QVERIFY(!pupils.choose(u"DEFAUT"_s).ok());
}

QTEST_GUILESS_MAIN(TestNameChoice)
#include "tst_namechoice.moc"
