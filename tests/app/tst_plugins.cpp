/*
 * Checks that sound, printing, the progress chart and password hashing are loaded from plugin
 * files only when first used, and that a missing or unusable plugin file leaves the rest of the
 * program working. Most tests point `PluginServices` or one of the `Lazy*` wrappers at an empty
 * temporary folder, then read `tried()`, `unavailableReason()`, `endDocument` errors and the boxes
 * recorded by `FakeMessageBoxes`. Whole-program tests build a `Services` set from `FakeServices`
 * and let `PluginServices::fillIn` or a direct assignment put the lazy services into it before
 * `ScribolineApp` is made. The last test loads the real plugins from the build tree, so
 * `initTestCase` first checks that all four were built.
 */
#include "FakeServices.h"
#include "TestFolder.h"
#include "Windows.h"
#include "app/LazyPasswordHasher.h"
#include "app/PluginLoader.h"
#include "app/PluginServices.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "core/ProgressStatistics.h"
#include "core/ResultLine.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseWindow.h"
#include "platform/Messages.h"
#include "widgets/Fonts.h"
#include "wordlists/PasswordDialog.h"
#include "wordlists/PasswordStore.h"
#include "wordlists/TeacherController.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// Sounds, printing, the progress chart and the password hash come from
// plugins loaded on first use. Without them the program starts and works;
// each feature that needs a missing one says so in French.
class TestPlugins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after each test, so a `SCRIBOLINE_PLUGIN_DIR` set by a `folder` row cannot change where
    // later tests look for plugins.
    void cleanup() { qunsetenv("SCRIBOLINE_PLUGIN_DIR"); }

    void folder_data();
    void folder();

    void programWithoutPlugins();
    void printingMissing();
    void printingDamaged_data();
    void printingDamaged();
    void soundsMissing();
    void chartMissing();
    void chartMissingForAWindowAlreadyGone();
    void passwordHashMissing();

    void pluginsOfTheBuildTree();

private:
    // Joined at compile time from the build's `SCRIBOLINE_BINARY_DIR` macro; the `folder` tests
    // only use paths inside their sandbox.
    static QString buildTreePlugins() { return QStringLiteral(SCRIBOLINE_BINARY_DIR "/plugins"); }
    static ProgressStatistics someStatistics()
    {
        // Two level-1 results, 80 and then 90, on two successive days: enough data for `create` to
        // be called with real points.
        return ProgressStatistics({{1, 80, QDate(2007, 3, 7)}, {1, 90, QDate(2007, 3, 8)}});
    }

    // Lives for the whole test case, so every test's `QSettings` writes land in this folder until
    // the object is destroyed.
    QTemporaryDir m_settings;
};

void TestPlugins::initTestCase()
{
    fonts::installSubstitutions();
    // The password comes from settings: never the teacher's real ones.
    QVERIFY(m_settings.isValid());
    // Both formats are redirected, so whichever one the program uses, no settings file outside the
    // temporary folder is read or written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    // Fails at once with "not built" if one plugin is absent, rather than letting
    // `pluginsOfTheBuildTree` fail later with a loader error.
    for (const char *module : {"sound", "printing", "chart", "passwordhash"}) {
        const QString file = QDir(buildTreePlugins()).filePath(PluginLoader::fileName(QString::fromLatin1(module)));
        QVERIFY2(QFile::exists(file), qPrintable(file + u" not built"_s));
    }
}

void TestPlugins::folder_data()
{
    QTest::addColumn<QString>("environment"); // SCRIBOLINE_PLUGIN_DIR, relative to the sandbox
    QTest::addColumn<bool>("installed");      // the installed plugin folder exists
    QTest::addColumn<QString>("expected");    // relative to the sandbox; "installed" for the install layout

    // With no environment variable and no installed folder, the loader falls back to `plugins`
    // beside the program.
    QTest::newRow("build tree") << QString() << false << u"prefix/libexec/scriboline/plugins"_s;
    // Once the installed folder exists, it is chosen over the folder beside the program.
    QTest::newRow("installed") << QString() << true << u"installed"_s;
    // The environment variable wins even when an installed folder exists.
    QTest::newRow("chosen by the environment") << u"elsewhere"_s << true << u"elsewhere"_s;
}

void TestPlugins::folder()
{
    QFETCH(QString, environment);
    QFETCH(bool, installed);
    QFETCH(QString, expected);

    QTemporaryDir sandbox;
    const QString program = sandbox.filePath(u"prefix/libexec/scriboline"_s);
    QVERIFY(QDir().mkpath(program));
    // `SCRIBOLINE_PLUGINS_FROM_PROGRAM` is a path relative to the program's folder; `cleanPath`
    // resolves its `..` parts so the comparison below is on plain paths.
    const QString installedFolder = QDir::cleanPath(program + u"/"_s + QStringLiteral(SCRIBOLINE_PLUGINS_FROM_PROGRAM));
    // Makes sure the relative path stays inside the sandbox, so the `mkpath` below never creates
    // folders elsewhere.
    QVERIFY(installedFolder.startsWith(sandbox.filePath(u"prefix/"_s)));
    if (installed)
        QVERIFY(QDir().mkpath(installedFolder));
    if (!environment.isEmpty())
        qputenv("SCRIBOLINE_PLUGIN_DIR", QFile::encodeName(sandbox.filePath(environment)));

    // The word "installed" in the data stands for the computed install folder; any other value is
    // a path inside the sandbox.
    QCOMPARE(PluginLoader::folder(program), expected == u"installed"_s ? installedFolder : sandbox.filePath(expected));
}

// The whole program on an empty plugin folder: the start page comes up with
// the default pupil, nothing is loaded, a level opens, the teacher unlocks,
// and the first print says which part is missing without offering a PDF.
void TestPlugins::programWithoutPlugins()
{
    // A class `CM1`, one pupil with one level-1 result, and a default file naming both, so the
    // start page opens with a pupil already chosen.
    TestFolder folder;
    folder.writeLines(u"CLASSES.txt"_s, {u"CM1"_s});
    folder.writeLines(u"ELEVESCM1.txt"_s, {u"Léa"_s});
    folder.writeLines(u"Léa.txt"_s, {resultline::format(1, 80, QDate(2007, 3, 7))});
    folder.writeLines(u"DEFAUT.txt"_s, {u"CM1"_s, u"Léa"_s});
    // The level-1 word list from the source tree, so that the level button really opens a window.
    QVERIFY(
        QFile::copy(QStringLiteral(SCRIBOLINE_SOURCE_DIR "/data/Fichier1.txt"), folder.filePath(u"Fichier1.txt"_s)));
    QTemporaryDir noPlugins;
    FakeServices fakes;
    PluginServices plugins(noPlugins.path(), fakes.boxes);
    Services services = fakes.services();
    // From here on the app receives the plugin-backed services, all of which point at the empty
    // folder.
    plugins.fillIn(services);

    ScribolineApp app(services);
    app.start();
    app.show();
    StartPage &page = app.startPage();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.findChild<QLabel *>(u"lblNomElève"_s)->text(), u"Léa"_s);
    QCOMPARE(page.findChild<QLabel *>(u"lblClasse"_s)->text(), u"CM1"_s);
    QVERIFY(page.titleTimer()->isActive());
    // Only starting and showing the app must not load any plugin.
    QVERIFY(!plugins.sounds.plugin().tried());
    QVERIFY(!plugins.printing.plugin().tried());
    QVERIFY(!plugins.charts.plugin().tried());
    QVERIFY(!plugins.hasher.plugin().tried());

    page.levelButton(1)->click();
    ExerciseWindow *exercise = app.exercises().window(1);
    QVERIFY(exercise && exercise->isVisible());
    exercise->close();

    menuItem(page, u"mnuMotDePasse"_s)->trigger();
    PasswordDialog *dialog = app.teacher().passwordDialog();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->passwordBox(), u"KT47MWXZ"_s);
    dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
    // Unlocking raises no box; the checks after printing show the hash plugin was not even tried.
    QVERIFY(fakes.boxes.shown.isEmpty());

    // Queued before the command runs, so the prompt the print command opens for the level gets "1"
    // without a user.
    fakes.boxes.inputAnswers << u"1"_s;
    menuItem(page, u"mnuImpRésultatsElèves"_s)->trigger();
    const QString printing = noPlugins.filePath(u"libscriboline_printing.so"_s);
    // Exactly one error, and it names the library file the loader looked for in the empty folder.
    QCOMPARE(fakes.boxes.errors(), QStringList{messages::printingPartMissing(printing)});
    QVERIFY(fakes.boxes.errors().constFirst().contains(u"Impossible d'imprimer"_s));
    // No save-file prompt appears, so nothing offers a PDF instead.
    for (const FakeMessageBoxes::Shown &box : std::as_const(fakes.boxes.shown))
        QVERIFY(box.kind != FakeMessageBoxes::Kind::SaveFileName);
    QVERIFY(fakes.printer.steps.isEmpty());
    // A printing failure tries the printing plugin only; the other three stay untried.
    QVERIFY(!plugins.sounds.plugin().tried());
    QVERIFY(!plugins.charts.plugin().tried());
    QVERIFY(!plugins.hasher.plugin().tried());
    // The page is usable again once the error has been reported.
    QVERIFY(page.isEnabled());
}

void TestPlugins::printingMissing()
{
    QTemporaryDir noPlugins;
    QTemporaryDir output;
    FakeMessageBoxes boxes;
    PluginServices plugins(noPlugins.path(), boxes);
    const QString expected = messages::printingPartMissing(noPlugins.filePath(u"libscriboline_printing.so"_s));

    // The reason is known before anything is printed, so menus can report it up front.
    QCOMPARE(plugins.printing.unavailableReason(), expected);
    QString error;
    // A printer object is still handed out and takes the page; the failure only comes out at
    // `endDocument`.
    Printer &printer = plugins.printing.systemPrinter();
    printer.print(u"Léa"_s, true);
    QVERIFY(!printer.endDocument(&error));
    QCOMPARE(error, expected);
    const QString pdfPath = output.filePath(u"Léa.pdf"_s);
    // The PDF route fails the same way and never creates the file.
    const std::unique_ptr<Printer> pdf = plugins.printing.pdfFile(pdfPath);
    pdf->print(u"Léa"_s, true);
    error.clear();
    QVERIFY(!pdf->endDocument(&error));
    QCOMPARE(error, expected);
    QVERIFY(!QFile::exists(pdfPath));
    QVERIFY(boxes.shown.isEmpty()); // the print commands show the reason
}

// Whatever lies under the plugin's name, it is refused, not run.
void TestPlugins::printingDamaged_data()
{
    // "bytes:..." for a file, "folder", "plugin:<module>", "cut short" (the
    // real one cut after its first page: the headers without the code), or
    // "library" (a shared library of the system).
    QTest::addColumn<QString>("content");
    QTest::newRow("empty file") << u"bytes:"_s;
    QTest::newRow("not a library") << u"bytes:%PDF-1.4 not an ELF file"_s;
    QTest::newRow("cut short") << u"cut short"_s;
    QTest::newRow("a folder") << u"folder"_s;
    QTest::newRow("another plugin") << u"plugin:sound"_s;
    // Each row puts a different kind of file under the printing plugin's name; every one must give
    // the same "part missing" reason.
    QTest::newRow("a library that is no plugin") << u"library"_s;
}

void TestPlugins::printingDamaged()
{
    QFETCH(QString, content);
    QTemporaryDir plugins;
    const QString file = plugins.filePath(PluginLoader::fileName(u"printing"_s));
    if (content.startsWith(u"bytes:"_s)) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // `mid(6)` drops the `bytes:` prefix; the "empty file" row therefore writes a zero-byte
        // file.
        f.write(content.mid(6).toLatin1());
    } else if (content == u"folder"_s) {
        QVERIFY(QDir().mkpath(file));
    } else if (content == u"cut short"_s) {
        QFile real(QDir(buildTreePlugins()).filePath(PluginLoader::fileName(u"printing"_s)));
        QVERIFY(real.open(QIODevice::ReadOnly));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Only the first 4096 bytes of the real plugin are copied, giving a file that starts like
        // the library but is truncated.
        f.write(real.read(4096));
    } else if (content == u"library"_s) {
        // A system library that loads but is not a plugin; this row relies on that path existing
        // on the machine running the test.
        QVERIFY(QFile::copy(QStringLiteral("/lib/x86_64-linux-gnu/libz.so.1"), file));
    } else {
        // `mid(7)` drops the `plugin:` prefix, so "plugin:sound" copies the real sound plugin
        // under the printing plugin's name.
        const QString other = QDir(buildTreePlugins()).filePath(PluginLoader::fileName(content.mid(7)));
        QVERIFY(QFile::copy(other, file));
    }
    LazyPrintService printing(plugins.path());
    // The reason names the file under the plugin's name, whatever it holds, just as when it is
    // missing.
    QCOMPARE(printing.unavailableReason(), messages::printingPartMissing(file));
    QString error;
    QVERIFY(!printing.systemPrinter().endDocument(&error));
    QCOMPARE(error, messages::printingPartMissing(file));
}

// One box, once the exercise's step is over, and silence afterwards.
void TestPlugins::soundsMissing()
{
    QTemporaryDir noPlugins;
    FakeMessageBoxes boxes;
    LazySoundPlayer sounds(noPlugins.path(), boxes);
    // Nothing is shown during the call itself; the box waits for the event loop.
    sounds.play(Sound::SyllableNarration);
    QVERIFY(boxes.shown.isEmpty());
    QCoreApplication::processEvents();
    // Further sounds, before and after the event loop runs, add no second box: three plays give
    // exactly one error.
    sounds.play(Sound::Success);
    sounds.play(Sound::Bravo);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.errors(), QStringList{messages::soundPartMissing(noPlugins.filePath(u"libscriboline_sound.so"_s))});
    QVERIFY(!sounds.ready());
}

void TestPlugins::chartMissing()
{
    QTemporaryDir noPlugins;
    FakeMessageBoxes boxes;
    LazyProgressChart charts(noPlugins.path(), boxes);
    QWidget window;
    // Without the plugin no view is made and nothing is parented to the window.
    QVERIFY(!charts.create(someStatistics(), &window));
    QVERIFY(window.children().isEmpty());
    QVERIFY(boxes.shown.isEmpty()); // the window is still being built
    QCoreApplication::processEvents();
    QCOMPARE(boxes.errors(), QStringList{messages::chartPartMissing(noPlugins.filePath(u"libscriboline_chart.so"_s))});
}

void TestPlugins::chartMissingForAWindowAlreadyGone()
{
    QTemporaryDir noPlugins;
    FakeMessageBoxes boxes;
    LazyProgressChart charts(noPlugins.path(), boxes);
    // Made on the heap so it can be deleted before the queued box is shown.
    auto *window = new QWidget;
    QVERIFY(!charts.create(someStatistics(), window));
    delete window;
    QCoreApplication::processEvents();
    // The window went away before the event loop ran, so the waiting box is dropped.
    QVERIFY(boxes.shown.isEmpty());
}

void TestPlugins::passwordHashMissing()
{
    QTemporaryDir noPlugins;
    LazyPasswordHasher hasher(noPlugins.path());
    // Without the plugin the hash comes back empty rather than as a wrong value.
    QVERIFY(hasher.pbkdf2Sha256("KT47MWXZ", "salt", 10, 32).isEmpty());
    const QString missing = messages::passwordPartMissing(noPlugins.filePath(u"libscriboline_passwordhash.so"_s));
    QCOMPARE(hasher.unavailableReason(), missing);

    // A password stored in the class folder cannot be checked: the teacher
    // is told why, once, and not that the password was wrong.
    TestFolder folder;
    FakeServices fakes;
    QString error;
    // Stores a password through the fake hasher, so the class folder holds a hash that the lazy
    // hasher will later be asked to check.
    QVERIFY2(PasswordStore(fakes.hasher, PasswordStore::programPlaces()).change(u"Secret"_s, &error),
             qPrintable(error));
    Services services = fakes.services();
    // Only the hasher is swapped for the lazy one that cannot load; every other service stays
    // fake.
    services.hasher = &hasher;
    ScribolineApp app(services);
    app.start();
    menuItem(app.startPage(), u"mnuMotDePasse"_s)->trigger();
    PasswordDialog *dialog = app.teacher().passwordDialog();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->passwordBox(), u"Secret"_s);
    dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
    // One error, the "part missing" text, and not a wrong-password message.
    QCOMPARE(fakes.boxes.errors(), QStringList{missing});
    // The teacher commands stay locked because the check could not be made.
    QVERIFY(!menuItem(app.startPage(), u"mnuChanger"_s)->isEnabled());
    // Nor can a new one be stored: said before anything is asked.
    app.teacher().changePassword();
    QCOMPARE(fakes.boxes.errors(), (QStringList{missing, missing}));
    // The settings file written when the password was stored is still in the working folder after
    // the failed change.
    QVERIFY(QFile::exists(u"scriboline.ini"_s));
}

// The real plugins, as the program in the build tree loads them.
void TestPlugins::pluginsOfTheBuildTree()
{
    QTemporaryDir output;
    FakeMessageBoxes boxes;
    PluginServices plugins(buildTreePlugins(), boxes);

    // PBKDF2-HMAC-SHA256, "passwd" / "salt", one round (RFC 7914, section 11).
    QCOMPARE(plugins.hasher.pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
             QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                        "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));

    QWidget window;
    // The chart plugin returns its view already parented to the window it was given.
    QWidget *view = plugins.charts.create(someStatistics(), &window);
    QVERIFY(view);
    QVERIFY(view->inherits("QGraphicsView"));
    QCOMPARE(view->parentWidget(), &window);

    // An empty reason means the printing plugin loaded.
    QVERIFY(plugins.printing.unavailableReason().isEmpty());
    const QString pdfPath = output.filePath(u"Léa.pdf"_s);
    const std::unique_ptr<Printer> pdf = plugins.printing.pdfFile(pdfPath);
    pdf->print(u"Résultats de Léa"_s, true);
    QString error;
    QVERIFY2(pdf->endDocument(&error), qPrintable(error));
    QFile written(pdfPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A written PDF starts with the `%PDF-` header.
    QVERIFY(written.read(5) == "%PDF-");

    plugins.sounds.play(Sound::Success);
    QVERIFY(plugins.sounds.ready());
    // Lets any box that was queued during loading appear before the check that none was shown.
    QCoreApplication::processEvents();

    QVERIFY(boxes.shown.isEmpty());
    for (const PluginLoader *plugin :
         {&plugins.sounds.plugin(), &plugins.printing.plugin(), &plugins.charts.plugin(), &plugins.hasher.plugin()}) {
        QVERIFY2(plugin->errorString().isEmpty(), qPrintable(plugin->errorString()));
        // A default `time_point` is the clock's epoch, so any other value means the plugin
        // finished loading.
        QVERIFY(plugin->readyAt() != std::chrono::steady_clock::time_point());
    }
}

QTEST_MAIN(TestPlugins)
#include "tst_plugins.moc"
