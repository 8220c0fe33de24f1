/*
 * Opens the pupil progress window for a pupil with thirty result lines and checks it against the
 * screen the test runs on. init builds the result folder, fake services, session and start page in
 * that order, sets the class and pupil, then shows the window and waits until it is exposed;
 * cleanup takes them down again, window first. Each test reads that one shown window: its frame
 * against the available screen area, its named child controls, and how the chart follows a resize.
 * A snapshot named after the screen's device size and scale is saved for each screen.
 */
#include "FakeServices.h"
#include "ResultFixtures.h"
#include "Snapshot.h"
#include "TestFolder.h"
#include "app/StartPage.h"
#include "core/Session.h"
#include "results/ProgressWindow.h"
#include "widgets/Fonts.h"

#include <QChartView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

// The progress chart on the screen the test runs on: CTest runs it on
// offscreen screens of several sizes and scale factors (1024×768; 1920×1080
// and 1600×1200 at QT_SCALE_FACTOR=2, where a window of the design's 920
// pixels would be 1840 wide). The window opens inside the screen, shows
// everything it holds, and can be resized.
class TestProgressScreens : public QObject
{
    Q_OBJECT
private slots:
    // Installs the font substitutions before any window is built, and logs the screen so a failing
    // run can be matched to the screen CTest gave it.
    void initTestCase();
    void init();
    void cleanup();
    void opensInsideTheScreen();
    void everythingShown();
    void resizable();

private:
    // Builds the snapshot suffix from the primary screen's device pixels and ratio: a 960×540
    // logical screen at ratio 2 gives "1920x1080-x2".
    QString screenName() const;

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<StartPage> m_page;
    // Owned by the test: deleted in cleanup before the page, session and services it was built
    // from are reset.
    ProgressWindow *m_window = nullptr;
};

void TestProgressScreens::initTestCase()
{
    fonts::installSubstitutions();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Geometry is in logical pixels, so it is multiplied by the ratio, truncated to an integer, to
    // print device pixels; the available area is printed as it is.
    qInfo("screen %dx%d pixels at %g: %dx%d", screen->geometry().width() * int(screen->devicePixelRatio()),
          screen->geometry().height() * int(screen->devicePixelRatio()), screen->devicePixelRatio(),
          screen->availableGeometry().width(), screen->availableGeometry().height());
}

QString TestProgressScreens::screenName() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen->devicePixelRatio();
    return u"%1x%2-x%3"_s.arg(qRound(screen->geometry().width() * ratio))
        .arg(qRound(screen->geometry().height() * ratio))
        .arg(ratio);
}

// The largest chart there is: every level played, ten legend lines.
void TestProgressScreens::init()
{
    m_folder = std::make_unique<TestFolder>();
    QStringList lines;
    // Level 1 + series % 10 walks levels 1 to 10 three times, and 5 * (series % 21) gives scores 0
    // to 100 in steps of 5; series 28, for instance, gives level 9 and score 35.
    for (int series = 0; series < 30; ++series)
        lines << fixtures::line(1 + series % 10, 5 * (series % 21), 1 + series % 28, 1 + series / 28 % 12);
    // Named after the pupil set below, so the window finds these lines for the current pupil.
    m_folder->writeLines(u"Léa.txt"_s, lines);
    m_fakes = std::make_unique<FakeServices>();
    m_session = std::make_unique<Session>();
    m_page = std::make_unique<StartPage>(*m_session);
    // Class and pupil are set before the window is built, since it is built from the session.
    m_session->setCurrentClass(u"CE2"_s);
    m_session->setCurrentPupil(u"Léa"_s);
    m_window = new ProgressWindow(*m_session, m_page.get(), m_fakes->services());
    m_window->show();
    // Waiting for the window to be exposed lets the tests read its final geometry.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestProgressScreens::cleanup()
{
    // Reverse of init: the window goes before the page and session it uses.
    delete m_window;
    m_page.reset();
    m_session.reset();
    m_fakes.reset();
    m_folder.reset();
}

void TestProgressScreens::opensInsideTheScreen()
{
    const QRect available = m_window->screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so the whole decorated window must fit in
    // the area left free by panels.
    QVERIFY2(available.contains(m_window->frameGeometry()),
             qPrintable(u"window %1,%2 %3x%4 on a screen of %5x%6"_s.arg(m_window->frameGeometry().x())
                            .arg(m_window->frameGeometry().y())
                            .arg(m_window->frameGeometry().width())
                            .arg(m_window->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    // One snapshot per screen, since the suffix carries the size and ratio.
    QVERIFY(saveSnapshot(m_window, u"frmProgrèsElève-"_s + screenName()));
}

void TestProgressScreens::everythingShown()
{
    auto *chart = m_window->findChild<QChartView *>(u"chtProgrès"_s);
    auto *table = m_window->findChild<QTableWidget *>(u"tblNiveaux"_s);
    auto *close = m_window->findChild<QPushButton *>(u"cmdFermer"_s);
    // Stops here if any control is missing, before the loop dereferences them.
    QVERIFY(chart && table && close);
    for (QWidget *control :
         {static_cast<QWidget *>(chart), static_cast<QWidget *>(table), static_cast<QWidget *>(close)}) {
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        // A control's geometry is in its parent's coordinates, compared with the window's own
        // rectangle, whose origin is 0,0.
        QVERIFY2(m_window->rect().contains(control->geometry()), qPrintable(control->objectName()));
        // The layout must not squeeze any control below its own minimum size.
        QVERIFY2(control->width() >= control->minimumWidth() && control->height() >= control->minimumHeight(),
                 qPrintable(control->objectName()));
    }
    // Every column of figures shows whole.
    QCOMPARE(table->rowCount(), 10);
    // The header's length is the sum of the column widths; if it fits the viewport, no column is
    // cut off.
    QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    // The chart does not lie under the table.
    QVERIFY(!chart->geometry().intersects(table->geometry()));
}

void TestProgressScreens::resizable()
{
    // Equal minimum and maximum sizes would make a fixed-size window.
    QVERIFY(m_window->minimumSize() != m_window->maximumSize());
    auto *chart = m_window->findChild<QChartView *>(u"chtProgrès"_s);
    const QSize before = chart->size();
    const QRect available = m_window->screen()->availableGeometry();
    // The minimum size must itself fit the screen, or the shrink below would leave the screen.
    QVERIFY(available.width() >= m_window->minimumWidth() && available.height() >= m_window->minimumHeight());
    // Made as small as it goes, then larger: the chart takes the room.
    m_window->resize(m_window->minimumSize());
    // QTRY waits for the layout to run in the event loop after the resize.
    QTRY_VERIFY(chart->width() <= before.width());
    const QSize smallest = chart->size();
    m_window->resize(m_window->size() + QSize(60, 40));
    // The whole 60×40 of growth goes to the chart: a chart of 300×200 at the minimum size must
    // become 360×240, so the table and button take none of it.
    QTRY_COMPARE(chart->size(), smallest + QSize(60, 40));
}

QTEST_MAIN(TestProgressScreens)
#include "tst_progressscreens.moc"
