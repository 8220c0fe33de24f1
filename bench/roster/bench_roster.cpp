#include "app/QtServices.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "core/ListFile.h"
#include "core/Session.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseWindow.h"
#include "roster/PupilDialog.h"
#include "roster/RosterController.h"
#include "roster/SimpleComboBox.h"
#include "widgets/Fonts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_roster
class BenchRoster : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_previous;

    static void writeNames(const QString &fileName, int count)
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int i = 1; i <= count; ++i)
            file.write(QByteArrayLiteral("\xC9l\xE8ve ") + QByteArray::number(i) + "\r\n");
    }

private slots:
    void initTestCase()
    {
        fonts::installSubstitutions();
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        // The shipped word lists: the first opening creates the ten exercise windows.
        const QDir data(QStringLiteral(SCRIBOLINE_SOURCE_DIR "/data"));
        for (int level = 1; level <= 10; ++level) {
            const QString name = QStringLiteral("Fichier%1.txt").arg(level);
            QVERIFY(QFile::copy(data.filePath(name), name));
        }
    }

    void cleanupTestCase() { QDir::setCurrent(m_previous); }

    // The save of an accepted OK: lock, re-read, merge one name, atomic rewrite.
    void saveMerged_data()
    {
        QTest::addColumn<int>("names");
        QTest::newRow("a class of 30") << 30;
        QTest::newRow("a school of 2000") << 2000;
    }
    void saveMerged()
    {
        QFETCH(int, names);
        writeNames(QStringLiteral("ELEVESCM1.txt"), names);
        const ListFile list = ListFile::pupils(QStringLiteral("CM1"));
        int round = 0;
        QBENCHMARK
        {
            QVERIFY(list.saveMerged({QStringLiteral("Nouveau %1").arg(++round)}, nullptr));
        }
    }

    // From the menu item to the dialog on screen, the ten exercise windows
    // created hidden (first opening) or already there (later openings).
    void openPupilDialog_data()
    {
        QTest::addColumn<bool>("windowsExist");
        QTest::newRow("first opening") << false;
        QTest::newRow("later opening") << true;
    }
    void openPupilDialog()
    {
        QFETCH(bool, windowsExist);
        writeNames(QStringLiteral("ELEVESCM1.txt"), 30);
        QtServices services;
        ScribolineApp app(services.services());
        app.start();
        app.session().setCurrentClass(QStringLiteral("CM1"));
        app.exercises().ensureAll();
        QBENCHMARK
        {
            if (!windowsExist) {
                // Measured too: deleting the ten windows costs little next to building them.
                for (int level = 1; level <= 10; ++level)
                    delete app.exercises().window(level);
            }
            app.startPage().action(MenuId::ChoosePupil)->trigger();
            QCOMPARE(app.roster().pupilDialog()->combo()->items().size(), 30);
            delete app.roster().pupilDialog();
        }
    }
};

QTEST_MAIN(BenchRoster)
#include "bench_roster.moc"
