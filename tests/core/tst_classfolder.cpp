/*
 * Checks ClassFolder's case-insensitive roster: placesOf lists the classes whose pupil list holds
 * a name, optionally skipping one class, and sharedNames lists names found in more than one class.
 * Each placesOf row builds the same folder on disk and compares class:name pairs, in the order
 * they are found, with the expected list.
 */
#include "TestFolder.h"
#include "core/ClassFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The folder's classes as one roster: where a name is listed, ignoring case.
class TestClassFolder : public QObject
{
    Q_OBJECT
private slots:
    void placesOf_data();
    void placesOf();
    void sharedNames();
};

void TestClassFolder::placesOf_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("except");
    QTest::addColumn<QStringList>("places"); // "class:listed name"

    QTest::newRow("in one class") << u"Paul"_s << QString() << QStringList{u"CM1:Paul"_s};
    // Case folding covers accented letters, so É matches é, but an accent is never dropped, as the
    // Lea row shows.
    QTest::newRow("ignoring case and accents' case")
        << u"LÉA"_s << QString() << QStringList{u"CE2:léa"_s, u"CM1:Léa"_s};
    QTest::newRow("but the class asked from") << u"Léa"_s << u"CM1"_s << QStringList{u"CE2:léa"_s};
    QTest::newRow("that class in another case") << u"Léa"_s << u"cm1"_s << QStringList{u"CE2:léa"_s};
    QTest::newRow("not an accent less") << u"Lea"_s << QString() << QStringList();
    QTest::newRow("a blank is part of the name") << u"Paul "_s << QString() << QStringList();
    QTest::newRow("a list whose class is not in CLASSES.txt") << u"Marc"_s << QString() << QStringList();
    QTest::newRow("a class listed twice is read once") << u"Zoé"_s << QString() << QStringList{u"CP:Zoé"_s};
}

void TestClassFolder::placesOf()
{
    QFETCH(QString, pupil);
    QFETCH(QString, except);
    QFETCH(QStringList, places);

    TestFolder folder;
    // CP and cp are the same class when case is ignored, so Zoé must come back only once; CM2 has
    // a pupil list but is absent from CLASSES.txt, so Marc is never found.
    folder.writeLines(u"CLASSES.txt"_s, {u"CE2"_s, u"CM1"_s, u"CP"_s, u"cp"_s});
    folder.writeLines(u"ELEVESCE2.txt"_s, {u"léa"_s, u"Tom"_s});
    folder.writeLines(u"ELEVESCM1.txt"_s, {u"Léa"_s, u"Paul"_s});
    folder.writeLines(u"ELEVESCP.txt"_s, {u"Zoé"_s});
    folder.writeLines(u"ELEVESCM2.txt"_s, {u"Marc"_s});

    QStringList found;
    for (const ClassFolder::Place &place : ClassFolder::read().placesOf(pupil, except))
        found << place.className + u':' + place.pupil;
    QCOMPARE(found, places);
}

void TestClassFolder::sharedNames()
{
    const ClassFolder folder({{u"CE2"_s, {u"léa"_s, u"Tom"_s, u"Paul"_s}},
                              {u"CM1"_s, {u"Léa"_s, u"Paul"_s, u"Léa"_s}},
                              {u"CM2"_s, {u"LÉA"_s, u"Zoé"_s}}});
    // The expected result keeps the first spelling of each name, léa from CE2, and lists Paul
    // after it; Zoé appears in one class only and is left out.
    QStringList shared;
    for (const ClassFolder::SharedName &name : folder.sharedNames())
        shared << name.pupil + u": "_s + name.classes.join(u", "_s);
    // A name listed twice in one class is not shared.
    QCOMPARE(shared, (QStringList{u"léa: CE2, CM1, CM2"_s, u"Paul: CE2, CM1"_s}));
}

QTEST_GUILESS_MAIN(TestClassFolder)
#include "tst_classfolder.moc"
