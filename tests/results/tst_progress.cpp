/*
 * Tests the pupil progress feature end to end: ResultFile::parseLine as the exact inverse of
 * resultline::format, the per-level figures ProgressStatistics derives from a pupil's series, the
 * table, chart and labels of ProgressWindow, its three ways of closing, the menu item's enabled
 * state as menu events arrive, and opening the window from the menu through ScribolineApp. Result
 * files are written into a TestFolder and read back by pupil name. Windows are built over a
 * Session and StartPage with fake services, and most tests also require that no message box
 * appears.
 */
#include "FakeServices.h"
#include "ResultFixtures.h"
#include "Snapshot.h"
#include "TestFolder.h"
#include "Windows.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "core/ProgressStatistics.h"
#include "core/ResultFile.h"
#include "core/ResultLine.h"
#include "core/Session.h"
#include "results/ProgressWindow.h"
#include "results/ResultsController.h"
#include "widgets/Fonts.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using fixtures::line;

// Three levels, twenty series, as a pupil's file grows over a term.
QStringList termLines()
{
    // Ten level-1 series in September scoring up to 100, six level-4 series in October scoring 40,
    // 50, 45, 60, 65, 70, and four level-10 series in December scoring 5, 20, 35, 50.
    const int scores[] = {40, 55, 60, 70, 65, 80, 85, 90, 95, 100};
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << line(1, scores[i], 1 + i, 9);
    for (int i = 0; i < 6; ++i)
        lines << line(4, scores[i + 2] - 20, 11 + i, 10);
    for (int i = 0; i < 4; ++i)
        lines << line(10, 5 + 15 * i, 1 + i, 12);
    return lines;
}

// Reads the text of every cell in one row; each cell must have an item.
QStringList tableRow(const QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->item(row, column)->text();
    return cells;
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }

    void parseIsTheInverseOfTheWriter_data();
    void parseIsTheInverseOfTheWriter();
    void parseRefusesOtherLayouts_data();
    void parseRefusesOtherLayouts();
    void statisticsOfThreeLevels();
    void windowShowsChartAndTable();
    void malformedLinesAreCountedNotShown();
    void pupilWithoutResults();
    void closing();
    void menuItemFollowsOwnResultsItem_data();
    void menuItemFollowsOwnResultsItem();
    void opensFromTheMenu();
    void snapshot();
};

void TestProgress::parseIsTheInverseOfTheWriter_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("points");
    // Ten levels times the 21 scores 0, 5, …, 100 give 210 rows.
    for (int level = 1; level <= 10; ++level) {
        for (int points = 0; points <= 100; points += 5)
            QTest::addRow("level %d, %d points", level, points) << level << points;
    }
}

void TestProgress::parseIsTheInverseOfTheWriter()
{
    QFETCH(int, level);
    QFETCH(int, points);
    // One- and two-digit days and months, a leap day, the year's ends.
    const QDate dates[] = {QDate(2008, 1, 1),   QDate(2007, 9, 9),   QDate(2007, 3, 14), QDate(2007, 11, 5),
                           QDate(2010, 10, 10), QDate(2007, 12, 31), QDate(2008, 2, 29)};
    for (const QDate &date : dates) {
        // Each written line must parse back to the same level, points and date.
        const QString written = resultline::format(level, points, date);
        const std::optional<ResultFile::Series> read = ResultFile::parseLine(written);
        QVERIFY2(read, qPrintable(written));
        QCOMPARE(read->level, level);
        QCOMPARE(read->points, points);
        QCOMPARE(read->date, date);
    }
}

void TestProgress::parseRefusesOtherLayouts_data()
{
    QTest::addColumn<QString>("text");
    // parseLine accepts only the writer's fixed-width layout: any change in blank counts, a
    // trailing blank, a tab, a leading zero, a level outside 1 to 10, a score above 100, an
    // impossible date, or a day or year written short is refused.
    QTest::newRow("empty") << QString();
    QTest::newRow("a word") << u"Paul"_s;
    QTest::newRow("score pad missing") << u"   4        85         07/03/2007"_s;
    QTest::newRow("one lead blank short") << u"  4         85         07/03/2007"_s;
    QTest::newRow("trailing blank") << u"   4         85         07/03/2007 "_s;
    QTest::newRow("level 0") << u"   0         85         07/03/2007"_s;
    QTest::newRow("level 11") << u"   11         85         07/03/2007"_s;
    QTest::newRow("level 04") << u"   04        85         07/03/2007"_s;
    QTest::newRow("score 105") << u"   4        105         07/03/2007"_s;
    QTest::newRow("score 085") << u"   4        085         07/03/2007"_s;
    QTest::newRow("no such day") << u"   4         85         31/02/2007"_s;
    QTest::newRow("day without its 0") << u"   4         85         7/03/2007"_s;
    QTest::newRow("two-digit year") << u"   4         85         07/03/07"_s;
    QTest::newRow("a tab for blanks") << u"   4\t85         07/03/2007"_s;
}

void TestProgress::parseRefusesOtherLayouts()
{
    QFETCH(QString, text);
    QVERIFY(!ResultFile::parseLine(text));
}

void TestProgress::statisticsOfThreeLevels()
{
    TestFolder folder;
    // Nine series over three levels, written in date order within March.
    folder.writeLines(u"Léa.txt"_s,
                      {line(4, 85, 7, 3), line(1, 50, 8, 3), line(4, 90, 9, 3), line(10, 5, 10, 3), line(4, 70, 12, 3),
                       line(4, 100, 13, 3), line(10, 100, 14, 3), line(4, 95, 15, 3), line(4, 60, 16, 3)});
    const ResultFile::SeriesList read = ResultFile(u"Léa"_s).readSeries();
    // The file must exist, read without error and skip no line.
    QVERIFY(read.exists && read.ok);
    QCOMPARE(read.skippedLines, 0);
    const ProgressStatistics statistics(read.series);
    QCOMPARE(statistics.seriesCount(), 9);
    // One entry per level, in ascending level order: 1, 4, 10.
    QCOMPARE(statistics.levels().size(), 3);

    const ProgressStatistics::Level &one = statistics.levels().at(0);
    QCOMPARE(one.level, 1);
    QCOMPARE(one.title, u"Niveau 1 — Ecrire une syllabe de 2 lettres"_s);
    // Each score pairs the series' 1-based position in the whole file with its points; the one
    // level-1 series is the file's second line.
    QCOMPARE(one.scores, (QList<std::pair<int, int>>{{2, 50}}));
    QCOMPARE(one.lastFiveAverage, 50.0);

    // Six series: the average takes the last five only.
    const ProgressStatistics::Level &four = statistics.levels().at(1);
    QCOMPARE(four.level, 4);
    QCOMPARE(four.scores, (QList<std::pair<int, int>>{{1, 85}, {3, 90}, {5, 70}, {6, 100}, {8, 95}, {9, 60}}));
    QCOMPARE(four.best, 100);
    QCOMPARE(four.last, 60);
    // The last five level-4 scores are 90, 70, 100, 95, 60, so 415 / 5 = 83.0; the first 85 is
    // dropped.
    QCOMPARE(four.lastFiveAverage, 83.0);
    QCOMPARE(four.lastDate, QDate(2007, 3, 16));

    const ProgressStatistics::Level &ten = statistics.levels().at(2);
    QCOMPARE(ten.title, u"Niveau 10 — Ecrire une courte phrase"_s);
    QCOMPARE(ten.best, 100);
    QCOMPARE(ten.last, 100);
    // With fewer than five series all are averaged: (5 + 100) / 2 = 52.5.
    QCOMPARE(ten.lastFiveAverage, 52.5);
    QCOMPARE(ten.lastDate, QDate(2007, 3, 14));
}

void TestProgress::windowShowsChartAndTable()
{
    TestFolder folder;
    folder.writeLines(u"Léa.txt"_s, termLines());
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(u"CE2"_s);
    session.setCurrentPupil(u"Léa"_s);
    ProgressWindow window(session, &page, fakes.services());
    QCOMPARE(window.objectName(), u"frmProgrèsElève"_s);
    QCOMPARE(window.windowTitle(), u"Progrès de Léa     CE2"_s);
    // The start page is disabled while the window is open.
    QVERIFY(!page.isEnabled());

    auto *table = window.findChild<QTableWidget *>(u"tblNiveaux"_s);
    QCOMPARE(table->rowCount(), 3);
    // Cells are level, series count, best, last, last-five average with a decimal comma, and last
    // date; for level 1 the last five are 80 to 100, averaging 90.0.
    QCOMPARE(tableRow(table, 0), (QStringList{u"1"_s, u"10"_s, u"100"_s, u"100"_s, u"90,0"_s, u"10/09/2007"_s}));
    QCOMPARE(tableRow(table, 1), (QStringList{u"4"_s, u"6"_s, u"70"_s, u"70"_s, u"58,0"_s, u"16/10/2007"_s}));
    // Four level-10 series average (5 + 20 + 35 + 50) / 4 = 27.5.
    QCOMPARE(tableRow(table, 2), (QStringList{u"10"_s, u"4"_s, u"50"_s, u"50"_s, u"27,5"_s, u"04/12/2007"_s}));

    auto *view = window.findChild<QChartView *>(u"chtProgrès"_s);
    QVERIFY(view);
    const QList<QAbstractSeries *> series = view->chart()->series();
    QCOMPARE(series.size(), 4);
    // The first series is a flat line at 90 across the x range 1 to 20, the number of series in
    // the file.
    auto *bravo = qobject_cast<QLineSeries *>(series.at(0));
    QCOMPARE(bravo->points(), (QList<QPointF>{{1, 90}, {20, 90}}));
    auto *four = qobject_cast<QLineSeries *>(series.at(2));
    QCOMPARE(four->name(), u"Niveau 4 — Ecrire un mot de plus de 5 lettres (sans accent)"_s);
    QCOMPARE(four->count(), 6);
    // The x value is the series' position in the whole file, so the first level-4 series is at 11
    // with 40 points.
    QCOMPARE(four->at(0), QPointF(11, 40));
    QVERIFY(window.findChild<QLabel *>(u"lblPasDeRésultat"_s)->isHidden());
    // The skipped-lines label is empty when every line was read.
    QVERIFY(window.findChild<QLabel *>(u"lblLignesIgnorées"_s)->text().isEmpty());
}

void TestProgress::malformedLinesAreCountedNotShown()
{
    TestFolder folder;
    folder.writeLines(u"Léa.txt"_s,
                      {line(4, 85, 7, 3), u"   4   quatre-vingt   07/03/2007"_s, QString(), line(4, 90, 8, 3)});
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentPupil(u"Léa"_s);
    ProgressWindow window(session, &page, fakes.services());
    auto *table = window.findChild<QTableWidget *>(u"tblNiveaux"_s);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), u"2"_s);
    QCOMPARE(window.findChild<QLabel *>(u"lblLignesIgnorées"_s)->text(),
             u"2 lignes du fichier des résultats n'ont pas pu être lues."_s);
    // Skipped lines are reported in the label, never in a box.
    QVERIFY(fakes.boxes.shown.isEmpty());
}

void TestProgress::pupilWithoutResults()
{
    TestFolder folder;
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentPupil(u"Zoé"_s);
    ProgressWindow window(session, &page, fakes.services());
    QVERIFY(!window.findChild<QLabel *>(u"lblPasDeRésultat"_s)->isHidden());
    QCOMPARE(window.findChild<QLabel *>(u"lblPasDeRésultat"_s)->text(), u"Pas encore de résultat."_s);
    // With no results there is no chart view at all, only the label.
    QVERIFY(!window.findChild<QChartView *>());
    QCOMPARE(window.findChild<QTableWidget *>(u"tblNiveaux"_s)->rowCount(), 0);
    QVERIFY(fakes.boxes.shown.isEmpty());
}

void TestProgress::closing()
{
    TestFolder folder;
    FakeServices fakes;
    Session session;
    StartPage page(session);
    // The button, Escape and a plain close must each delete the window and re-enable the page.
    for (int how = 0; how < 3; ++how) {
        QPointer<ProgressWindow> window = new ProgressWindow(session, &page, fakes.services());
        window->show();
        QVERIFY(!page.isEnabled());
        if (how == 0)
            window->findChild<QPushButton *>(u"cmdFermer"_s)->click();
        else if (how == 1)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->close(); // as the window system would
        // Deletion is deferred, so posted deletes must be processed before the QPointer can turn
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QVERIFY(page.isEnabled());
    }
}

void TestProgress::menuItemFollowsOwnResultsItem_data()
{
    QTest::addColumn<QList<int>>("events");
    QTest::addColumn<bool>("resultExists");
    QTest::addColumn<bool>("enabled");
    // Each row applies its events in order after the first load, passing resultExists with every
    // event, and expects the progress item to match the own-results item.
    const int load = int(MenuEvent::StartLoadFirst);
    QTest::newRow("1 load") << QList<int>{load} << false << false;
    QTest::newRow("2 default restored") << QList<int>{load, int(MenuEvent::DefaultRestored)} << false << true;
    QTest::newRow("4 class choice") << QList<int>{load, 2, int(MenuEvent::ClassChoiceOpened)} << false << false;
    QTest::newRow("7 pupil choice") << QList<int>{load, int(MenuEvent::PupilChoiceOpened)} << false << true;
    QTest::newRow("8 pupil without results") << QList<int>{load, 7, int(MenuEvent::PupilAccepted)} << false << false;
    QTest::newRow("8 pupil with results") << QList<int>{load, 7, int(MenuEvent::PupilAccepted)} << true << true;
    QTest::newRow("9 result written") << QList<int>{load, int(MenuEvent::ResultWritten)} << false << true;
    QTest::newRow("17 pupil deletion") << QList<int>{load, 2, int(MenuEvent::PupilDeletionChosen)} << false << false;
    QTest::newRow("19 class deletion") << QList<int>{load, 2, int(MenuEvent::ClassDeletionChosen)} << false << false;
    QTest::newRow("21 default set") << QList<int>{load, int(MenuEvent::DefaultSet)} << false << true;
    QTest::newRow("22 default removed") << QList<int>{load, 2, int(MenuEvent::DefaultRemoved)} << false << false;
    // The last event leaves both items as the earlier events set them.
    QTest::newRow("14 class results: untouched")
        << QList<int>{load, 2, int(MenuEvent::ClassResultsOpened)} << false << true;
}

void TestProgress::menuItemFollowsOwnResultsItem()
{
    QFETCH(QList<int>, events);
    QFETCH(bool, resultExists);
    QFETCH(bool, enabled);
    Session session;
    StartPage page(session);
    session.setCurrentClass(u"CM1"_s);
    session.setCurrentPupil(u"Léa"_s);
    for (int event : events)
        session.applyMenuEvent(MenuEvent(event), resultExists);
    QCOMPARE(menuItem(page, u"mnuLectRésultElève"_s)->isEnabled(), enabled);
    QCOMPARE(menuItem(page, u"mnuProgrèsElève"_s)->isEnabled(), enabled);
}

void TestProgress::opensFromTheMenu()
{
    TestFolder folder;
    fixtures::writeCm1(folder);
    // The default file makes the app start on that class and pupil, so the window opens for them.
    folder.writeLines(u"DEFAUT.txt"_s, {u"CM1"_s, u"Paul"_s});
    FakeServices fakes;
    ScribolineApp app(fakes.services());
    app.start();
    menuItem(app.startPage(), u"mnuProgrèsElève"_s)->trigger();
    ProgressWindow *window = app.results().progressWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), u"Progrès de Paul     CM1"_s);
    // The fixture file for that pupil holds three levels, one row each.
    QCOMPARE(window->findChild<QTableWidget *>(u"tblNiveaux"_s)->rowCount(), 3);
}

void TestProgress::snapshot()
{
    TestFolder folder;
    folder.writeLines(u"Léa.txt"_s, termLines());
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(u"CE2"_s);
    session.setCurrentPupil(u"Léa"_s);
    ProgressWindow window(session, &page, fakes.services());
    window.show();
    // The window must be exposed before it can be grabbed for the snapshot.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(saveSnapshot(&window, u"frmProgrèsElève"_s));
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
