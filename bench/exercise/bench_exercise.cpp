// Times the trial cycle of the exercise windows in a real event loop.
//
// For levels 1, 2, 4 and 10 it opens several windows of each level at once
// (so that 200 trials of the 1-second levels take minutes, not an hour),
// plays whole series in them with scripted answers, and reports per level:
//  - how long the item really stayed on screen against showLimit x displayPeriod
//    (Show to Hide event of the item box, monotonic clock);
//  - from the item box's Show event to its first paint;
//  - from the Enter key posted to the answer box to the verdict frame's Show.
// Then it does it again with the other core kept busy by a child process.
//
//   build/bench/bench_exercise [--windows N] [--series S] [--phase idle|loaded|both]
#include "TrialDriver.h"

#include "core/LevelTable.h"
#include "core/Session.h"
#include "core/WordListFile.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/GreetingWindows.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

const int kLevels[] = {1, 2, 4, 10};

class SilentSounds : public SoundPlayer
{
public:
    void play(Sound) override { }
};

// No modal box may stop the loop; a box would mean a broken run.
class ReportingBoxes : public MessageBoxes
{
public:
    void error(QWidget *, const QString &text) override { std::fprintf(stderr, "Erreur: %s\n", qPrintable(text)); }
    bool confirm(QWidget *, const QString &) override { return true; }
    bool question(QWidget *, const QString &) override { return false; }
    void information(QWidget *, const QString &, const QString &) override { }
    QString input(QWidget *, const QString &, const QString &) override { return {}; }
    QString secret(QWidget *, const QString &, const QString &, bool *accepted) override
    {
        if (accepted)
            *accepted = false;
        return {};
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};

struct Summary
{
    double min, median, p99, max;
    size_t count;
};

Summary summarise(std::vector<double> values, bool absolute)
{
    if (values.empty())
        return {0, 0, 0, 0, 0};
    if (absolute) {
        for (double &v : values)
            v = std::fabs(v);
    }
    std::sort(values.begin(), values.end());
    auto at = [&values](double q) {
        const size_t i = std::min(values.size() - 1, size_t(std::ceil(q * double(values.size()))) - 1);
        return values[i];
    };
    return {values.front(), at(0.5), at(0.99), values.back(), values.size()};
}

void writeLists()
{
    for (int level : kLevels) {
        QStringList items;
        for (int line = 1; line <= WordListFile::lineCount(level); ++line)
            items << QStringLiteral("mot%1").arg(line);
        QString error;
        if (!WordListFile::write(level, items, &error))
            qFatal("%s", qPrintable(error));
    }
}

std::map<int, LevelSamples> runPhase(int windowsPerLevel, int series, const Services &services)
{
    Session session;
    session.setCurrentClass(QStringLiteral("CM1"));
    session.setCurrentPupil(QStringLiteral("Banc d'essai"));
    GreetingWindows greetings(session, services.sounds);
    QElapsedTimer clock;
    clock.start();

    std::map<int, LevelSamples> samples;
    std::vector<ExerciseWindow *> windows;
    int running = 0;
    QEventLoop loop;
    int index = 0;
    for (int level : kLevels) {
        for (int copy = 0; copy < windowsPerLevel; ++copy, ++index) {
            auto *w = new ExerciseWindow(level, session, services, greetings);
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            w->show();
            windows.push_back(w);
            auto *driver = new TrialDriver(w, series, clock, samples[level], w);
            ++running;
            QObject::connect(driver, &TrialDriver::finished, &loop, [&running, &loop] {
                if (--running == 0)
                    loop.quit();
            });
            // Spread the starts over a second: the windows do not tick in step.
            driver->start(20 + (index * 997) % 1000);
        }
    }
    loop.exec();
    for (ExerciseWindow *w : windows)
        delete w;
    return samples;
}

void report(QTextStream &out, const QString &title, const std::map<int, LevelSamples> &samples)
{
    out << "\n" << title << "\n\n";
    out << "| level | period | expected on screen | trials | on-screen |error| median / p99 / max (ms) "
           "| show to paint median / p99 / max (ms) | Enter to verdict median / p99 / max (ms) |\n";
    out << "|---|---|---|---|---|---|---|\n";
    for (const auto &[level, s] : samples) {
        const LevelInfo &info = levels::info(level);
        const Summary visibleSigned = summarise(s.visibleError, false);
        const Summary visible = summarise(s.visibleError, true);
        const Summary paint = summarise(s.showToPaint, false);
        const Summary verdict = summarise(s.verdict, false);
        auto three = [](const Summary &x) {
            return QStringLiteral("%1 / %2 / %3").arg(x.median, 0, 'f', 2).arg(x.p99, 0, 'f', 2).arg(x.max, 0, 'f', 2);
        };
        out << "| " << level << " | " << info.timing.displayPeriod << " ms | "
            << info.timing.showLimit * info.timing.displayPeriod << " ms | " << visible.count << " | " << three(visible)
            << " (shortest " << QString::number(visibleSigned.min, 'f', 2) << ") | " << three(paint) << " | "
            << three(verdict) << " |\n";
    }
    out.flush();
}

int burn()
{
    // Busy loop for the loaded phase; it stops by itself should its parent die.
    QElapsedTimer t;
    t.start();
    volatile unsigned long long x = 0;
    while (t.elapsed() < 3600 * 1000)
        for (int i = 0; i < 10000000; ++i)
            x = x + i;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--burn") == 0)
        return burn();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fonts::installSubstitutions();

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption windowsOption(QStringLiteral("windows"), QStringLiteral("Windows per level."),
                                     QStringLiteral("n"), QStringLiteral("10"));
    QCommandLineOption seriesOption(QStringLiteral("series"), QStringLiteral("Series per window."), QStringLiteral("n"),
                                    QStringLiteral("2"));
    QCommandLineOption phaseOption(QStringLiteral("phase"), QStringLiteral("idle, loaded or both."),
                                   QStringLiteral("phase"), QStringLiteral("both"));
    parser.addOptions({windowsOption, seriesOption, phaseOption});
    parser.process(app);
    const int windows = parser.value(windowsOption).toInt();
    const int series = parser.value(seriesOption).toInt();
    const QString phase = parser.value(phaseOption);

    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    writeLists();

    SilentSounds sounds;
    ReportingBoxes boxes;
    SystemClock systemClock;
    ClockSeededRandomFactory random;
    Services services;
    services.sounds = &sounds;
    services.boxes = &boxes;
    services.clock = &systemClock;
    services.random = &random;

    QTextStream out(stdout);
    out << "Exercise timing: " << windows << " windows per level at once, " << series
        << " series each, levels 1, 2, 4 and 10 (" << 4 * windows << " windows in one event loop).\n";
    QElapsedTimer total;
    total.start();
    if (phase == QLatin1String("idle") || phase == QLatin1String("both"))
        report(out, QStringLiteral("Other core idle (as far as the machine allows):"),
               runPhase(windows, series, services));
    if (phase == QLatin1String("loaded") || phase == QLatin1String("both")) {
        QProcess burner;
        burner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--burn")});
        burner.waitForStarted();
        report(out, QStringLiteral("Other core loaded by a busy-loop process:"), runPhase(windows, series, services));
        burner.kill();
        burner.waitForFinished();
    }
    out << "\nTotal run time: " << total.elapsed() / 1000 << " s\n";
    return 0;
}
