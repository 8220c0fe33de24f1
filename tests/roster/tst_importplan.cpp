/*
 * Checks ImportPlan::plan, which decides for each imported entry, once shaped by a Form into a
 * pupil name, whether it is added to CM1 or for what reason it is not. Each data row gives names,
 * written "first|family" or whole, the form, and the expected fates written as the name alone or
 * the name followed by " — " and the reason. plan() builds the entries, plans them against a
 * folder where CE2 holds "Léa M" and Zoé and CM1 holds Paul, and compares the fates in input
 * order.
 */
#include "core/ClassFolder.h"
#include "roster/ImportPlan.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using pupilimport::Form;

// Lets Form be used as a QTest data column.
Q_DECLARE_METATYPE(Form)

// The fate of each imported name in CM1, whose list holds Paul, in a
// folder where CE2 has Léa Martin's namesake "Léa M".
class TestImportPlan : public QObject
{
    Q_OBJECT
private slots:
    void plan_data();
    void plan();
};

void TestImportPlan::plan_data()
{
    QTest::addColumn<QStringList>("names"); // "first|family", or a whole name
    QTest::addColumn<Form>("form");
    QTest::addColumn<QStringList>("fates"); // the name, then " — " and the reason when not added

    // FullName joins first and family names with a space.
    QTest::newRow("all added, each form") << QStringList{u"Léa|Dupré"_s, u"Tom|Martin"_s} << Form::FullName
                                          << QStringList{u"Léa Dupré"_s, u"Tom Martin"_s};
    // FirstName keeps the case as typed; "PAUL" still matches Paul ignoring case.
    QTest::newRow("already in the class, ignoring case")
        << QStringList{u"PAUL|Durand"_s} << Form::FirstName << QStringList{u"PAUL — déjà dans la classe"_s};
    // FirstNameInitial turns "léa|martin" into "léa M", which matches CE2's "Léa M" ignoring case;
    // plan() also checks the class and the name as listed.
    QTest::newRow("in another class, ignoring case")
        << QStringList{u"léa|martin"_s} << Form::FirstNameInitial << QStringList{u"léa M — dans la classe CE2"_s};
    // Under FullName the same pupil becomes "Léa Martin", which differs from "Léa M" and is added.
    QTest::newRow("the form decides") << QStringList{u"Léa|Martin"_s} << Form::FullName << QStringList{u"Léa Martin"_s};
    // The first entry that gives a formed name is added; every later one giving the same name
    // ignoring case is refused, whatever its family name.
    QTest::newRow("twice in the file once formed")
        << QStringList{u"Léa|Dupré"_s, u"Léa|Durand"_s, u"LÉA|Moreau"_s} << Form::FirstName
        << QStringList{u"Léa"_s, u"Léa — deux fois dans le fichier"_s, u"LÉA — deux fois dans le fichier"_s};
    // Program files are found ignoring case (shares and USB keys do).
    QTest::newRow("a twin of a program file is one too")
        << QStringList{u"CLASSES"_s, u"classes"_s} << Form::FirstName
        << QStringList{u"CLASSES — « CLASSES.txt » est un fichier de Scriboline"_s,
                       u"classes — « classes.txt » est un fichier de Scriboline"_s};
    QTest::newRow("not storable") << QStringList{u"Łucja|Nowak"_s} << Form::FirstName
                                  << QStringList{u"Łucja — le caractère « Ł » ne peut pas être enregistré"_s};
    // A slash, a question mark and a reserved name all get the same reason.
    QTest::newRow("unsafe") << QStringList{u"Léa/Tom"_s, u"Zoé?"_s, u"NUL"_s} << Form::FirstName
                            << QStringList{u"Léa/Tom — un signe interdit dans un nom de fichier (/ \\ < > : \" | ? * "
                                           "ou deux points de suite) ou un nom réservé"_s,
                                           u"Zoé? — un signe interdit dans un nom de fichier (/ \\ < > : \" | ? * "
                                           "ou deux points de suite) ou un nom réservé"_s,
                                           u"NUL — un signe interdit dans un nom de fichier (/ \\ < > : \" | ? * "
                                           "ou deux points de suite) ou un nom réservé"_s};
    QTest::newRow("a program file") << QStringList{u"Fichier3"_s} << Form::FirstName
                                    << QStringList{u"Fichier3 — « Fichier3.txt » est un fichier de Scriboline"_s};
    // The longest file of a pupil (result file, lock and temporary suffixes)
    // must fit 255 bytes: 227 letters do, 228 do not.
    QTest::newRow("too long") << QStringList{QString(227, u'a'), QString(228, u'b')} << Form::FirstName
                              << QStringList{QString(227, u'a'), QString(228, u'b') + u" — nom trop long"_s};
}

void TestImportPlan::plan()
{
    QFETCH(QStringList, names);
    QFETCH(Form, form);
    QFETCH(QStringList, fates);

    QList<pupilimport::Entry> entries;
    for (const QString &name : names) {
        // Exactly two parts give first and family names; any other count keeps the whole text as
        // the name.
        const QStringList parts = name.split(u'|');
        entries << (parts.size() == 2 ? pupilimport::Entry{parts.at(0), parts.at(1), {}}
                                      : pupilimport::Entry{{}, {}, name});
    }
    // The current list {Paul} is passed to plan() next to the folder's own copy of CM1.
    const ClassFolder folder({{u"CE2"_s, {u"Léa M"_s, u"Zoé"_s}}, {u"CM1"_s, {u"Paul"_s}}});
    QStringList actual;
    for (const ImportPlan::Item &item : ImportPlan::plan(entries, form, u"CM1"_s, {u"Paul"_s}, folder)) {
        actual << (item.fate == ImportPlan::Fate::Added ? item.name : item.name + u" — "_s + item.reason);
        // Only the "in another class" row reaches these checks.
        if (item.fate == ImportPlan::Fate::InOtherClass) {
            QCOMPARE(item.otherClass, u"CE2"_s);
            QCOMPARE(item.listedName, u"Léa M"_s);
        }
    }
    QCOMPARE(actual, fates);
}

QTEST_GUILESS_MAIN(TestImportPlan)
#include "tst_importplan.moc"
