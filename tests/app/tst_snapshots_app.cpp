/*
 * Renders the start page with and without a default pupil, and the About box, and saves each as a
 * snapshot named after its form.
 */
#include "FakeServices.h"
#include "Snapshot.h"
#include "TestFolder.h"
#include "Windows.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QtTest>

class TestSnapshotsApp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }

    void startPage()
    {
        TestFolder folder;
        // A Latin-1 default file with CRLF ends; the literal is split so `\xE9` is not read
        // together with the following `a` as one hex escape.
        folder.write(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9"
                                                   "a Martin\r\n");
        FakeServices fakes;
        ScribolineApp app(fakes.services());
        app.start();
        app.show();
        QVERIFY(saveSnapshot(&app.startPage(), QStringLiteral("frmDebut")));

        app.startPage().onAbout();
        // The About box is found by its object name among the visible windows; exactly one must be
        // open.
        const QList<QWidget *> about = visibleWindows(QStringLiteral("frmApropos"));
        QCOMPARE(about.size(), 1);
        QVERIFY(saveSnapshot(about.first(), QStringLiteral("frmApropos")));
    }

    void startPageWithoutPupil()
    {
        // No default file, so the page is captured with no class or pupil chosen.
        TestFolder folder;
        FakeServices fakes;
        ScribolineApp app(fakes.services());
        app.start();
        app.show();
        QVERIFY(saveSnapshot(&app.startPage(), QStringLiteral("frmDebut-sans-eleve")));
    }
};

QTEST_MAIN(TestSnapshotsApp)
#include "tst_snapshots_app.moc"
