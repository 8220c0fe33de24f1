/*
 * Benchmarks, with QtTest, the files of a class folder at the size limits their readers accept and
 * far beyond. The folder is a temporary directory made current in initTestCase and restored in
 * cleanupTestCase. Each case writes its file first, then times the dialog, window or reader that
 * takes it in. namesUpTo and resultsUpTo fill a file line by line until the next line would break
 * the byte or line limit of a ReadLimits. SilentBoxes stands in for message boxes so that nothing
 * waits for a click, and it counts errors so that a refused file can be checked.
 */
#include "app/QtServices.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "core/ListFile.h"
#include "core/ResultFile.h"
#include "core/ResultLine.h"
#include "core/Session.h"
#include "core/StorageLimits.h"
#include "core/WordListFile.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseWindow.h"
#include "passwordhash/QtPasswordHasher.h"
#include "platform/MessageBoxes.h"
#include "results/ClassListing.h"
#include "results/ProgressWindow.h"
#include "results/PupilResultsWindow.h"
#include "results/ResultsController.h"
#include "roster/ClassDialog.h"
#include "roster/RosterController.h"
#include "roster/SimpleComboBox.h"
#include "widgets/Fonts.h"
#include "wordlists/PasswordStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Counts the boxes instead of waiting for a click.
class SilentBoxes : public MessageBoxes
{
public:
    // Counted so that classDialog can check that a refused file shows exactly one error box.
    void error(QWidget *, const QString &) override { ++errors; }
    bool confirm(QWidget *, const QString &) override { return false; }
    bool question(QWidget *, const QString &) override { return false; }
    void information(QWidget *, const QString &, const QString &) override { }
    QString input(QWidget *, const QString &, const QString &) override { return {}; }
    QString secret(QWidget *, const QString &, const QString &, bool *accepted) override
    {
        *accepted = false;
        return {};
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    int errors = 0;
};

// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_storage
// Each case is a file of the class folder as large as its reader takes it
// (storagelimits), or far larger; the budget is one second a window.
class BenchStorage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_previous;

    static void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A short write fails the comparison, so a truncated fixture is reported rather than
        // measured.
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Lines "<prefix><n>" up to the reader's byte limit (or its line limit).
    static QByteArray namesUpTo(const ReadLimits &limits, const QByteArray &prefix)
    {
        QByteArray bytes;
        // Stops at whichever limit comes first. With 10-byte lines and maxBytes 25 it keeps two
        // lines, 20 bytes.
        for (int i = 1; i <= limits.maxLines; ++i) {
            const QByteArray line = prefix + QByteArray::number(i) + "\r\n";
            if (bytes.size() + line.size() > limits.maxBytes)
                break;
            bytes += line;
        }
        return bytes;
    }

    static QByteArray resultsUpTo(const ReadLimits &limits)
    {
        QByteArray bytes;
        QDate date(2000, 1, 1);
        for (int i = 0; i < limits.maxLines; ++i) {
            // The first argument cycles through 1 to 10 and the second through 0 to 100 in steps
            // of 5.
            const QByteArray line = resultline::format(1 + i % 10, 5 * (i % 21), date).toLatin1() + "\r\n";
            if (bytes.size() + line.size() > limits.maxBytes)
                break;
            bytes += line;
            date = date.addDays(i % 3 == 0 ? 1 : 0);
        }
        return bytes;
    }

private slots:
    void initTestCase()
    {
        fonts::installSubstitutions();
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }

    void cleanupTestCase() { QDir::setCurrent(m_previous); }

    // From the menu item to the class dialog with its list.
    void classDialog_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("shown");
        const QByteArray atLimit = namesUpTo(storagelimits::lists, "Une classe au nom assez long n\xB0");
        // The expected item count is the number of line ends, one per name written.
        QTest::newRow("CLASSES.txt at the limit") << atLimit << int(atLimit.count('\n'));
        QTest::newRow("CLASSES.txt of 55 MB, refused") << atLimit.repeated(220) << 0;
    }
    void classDialog()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, shown);
        write(ListFile::classes().fileName(), bytes);
        SilentBoxes boxes;
        Services services;
        services.boxes = &boxes;
        // Opening a dialog is timed once; repeating it would only measure a warmed-up second
        // opening.
        QBENCHMARK_ONCE
        {
            auto *dialog = new ClassDialog(services, nullptr);
            dialog->show();
            QCoreApplication::processEvents();
            QCOMPARE(dialog->combo()->items().size(), shown);
            delete dialog;
        }
        QCOMPARE(boxes.errors, shown == 0 ? 1 : 0);
    }

    // The save of the class dialog's OK at the limit.
    void saveAtTheLimit()
    {
        ReadLimits roomForOne = storagelimits::lists;
        roomForOne.maxBytes -= 100;
        // The limit is lowered by 100 bytes and one line, so the file leaves room for exactly the
        // one name each round adds.
        roomForOne.maxLines -= 1;
        write(ListFile::classes().fileName(), namesUpTo(roomForOne, "Classe n\xB0"));
        int round = 0;
        // Each round merges a name not yet in the file and removes it again, so every round starts
        // from the same file.
        QBENCHMARK
        {
            QString error;
            QVERIFY2(ListFile::classes().saveMerged({QStringLiteral("Nouvelle %1").arg(++round)}, &error),
                     qPrintable(error));
            // Back under the limit for the next round.
            QVERIFY(ListFile::classes().removeName(QStringLiteral("Nouvelle %1").arg(round), &error) > 0);
        }
    }

    // The results windows of one pupil whose result file is at the limit.
    void pupilWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Lecture des résultats de l'élève choisi") << QStringLiteral("results");
        QTest::newRow("Graphique des progrès") << QStringLiteral("progress");
    }
    void pupilWindows()
    {
        QFETCH(QString, window);
        write(ResultFile(QStringLiteral("Paul")).fileName(), resultsUpTo(storagelimits::resultFiles));
        QtServices services;
        ScribolineApp app(services.services());
        app.start();
        app.session().setCurrentClass(QStringLiteral("CM1"));
        app.session().setCurrentPupil(QStringLiteral("Paul"));
        QBENCHMARK_ONCE
        {
            QWidget *shown = nullptr;
            if (window == QStringLiteral("results")) {
                app.results().showPupilResults();
                // The window is fetched from the controller after the call, since the call creates
                // or shows it.
                shown = app.results().pupilResultsWindow();
            } else {
                app.results().showProgress();
                shown = app.results().progressWindow();
            }
            QCoreApplication::processEvents();
            shown->grab(); // painted, chart and all
        }
    }

    // The reading alone, without a window.
    void readSeriesAtTheLimit()
    {
        // Same fixture as pupilWindows, so this case isolates the parse from the window cost.
        write(ResultFile(QStringLiteral("Paul")).fileName(), resultsUpTo(storagelimits::resultFiles));
        QBENCHMARK_ONCE
        {
            QVERIFY(ResultFile(QStringLiteral("Paul")).readSeries().ok);
        }
    }

    // A class of 30 pupils, each with a result file at the limit, listed for one level.
    void classListing()
    {
        const QByteArray results = resultsUpTo(storagelimits::resultFiles);
        QByteArray pupils;
        for (int i = 1; i <= 30; ++i) {
            // Every pupil gets the same at-limit content, so the listing reads 30 equally large
            // files.
            write(QStringLiteral("Pupil%1.txt").arg(i), results);
            pupils += "Pupil" + QByteArray::number(i) + "\r\n";
        }
        write(ListFile::pupils(QStringLiteral("CM1")).fileName(), pupils);
        QBENCHMARK_ONCE
        {
            const ClassListing::Listing listing = ClassListing::entries(QStringLiteral("CM1"), QStringLiteral("4"));
            QVERIFY(listing.error.isEmpty());
            QVERIFY(listing.entries.size() > 30);
        }
    }

    // Opening an exercise window reads its word list.
    void wordListAtTheLimit()
    {
        // Level 8's word list is filled with one repeated phrase and a number up to the word-list
        // limits.
        write(WordListFile::fileName(8), namesUpTo(storagelimits::wordLists, "le petit ch\xE2teau "));
        QBENCHMARK_ONCE
        {
            const WordList list = WordListFile::read(8);
            QVERIFY(list.readable);
        }
    }

    // Checking a typed password against a record at the highest iteration count read.
    void passwordAtTheBound()
    {
        QtPasswordHasher hasher;
        // The store's settings files point into the temporary directory.
        PasswordStore store(hasher, {QString(), m_dir.filePath(QStringLiteral("scriboline.ini")),
                                     m_dir.filePath(QStringLiteral("compte.ini"))});
        const QString record =
            store.makeRecord(QStringLiteral("KT47MWXZ"), QByteArray(16, 's'), PasswordStore::maxIterations);
        QBENCHMARK_ONCE
        {
            QVERIFY(store.matchesRecord(QStringLiteral("KT47MWXZ"), record));
        }
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order, with each _data
// function feeding its case.
QTEST_MAIN(BenchStorage)
#include "bench_storage.moc"
