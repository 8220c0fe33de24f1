#include "FakeServices.h"
#include "TestFolder.h"
#include "Windows.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "exercise/BravoWindow.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/FinWindow.h"
#include "results/ResultsController.h"
#include "roster/ClassTools.h"
#include "roster/PupilDialog.h"
#include "roster/RosterController.h"
#include "roster/SimpleComboBox.h"
#include "widgets/Fonts.h"
#include "wordlists/TeacherController.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

// Every window that the design gives a dialog frame is a dialog of the
// window that opened it, for the window manager: the keyboard comes back to
// it after a message box (a tool window loses it under Openbox) and it stays
// above its opener, out of the task bar. The window managers' own checks
// are in the end-to-end tests; here, what the program asks of them.
class TestDialogWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void init();
    void cleanup();

    void dialogOfTheStartPage_data();
    void dialogOfTheStartPage();
    void pupilDialogOfTheExerciseWindow();
    void greetingsNeverTakeTheKeyboard();
    void enterOnAFocusedLevelButton_data();
    void enterOnAFocusedLevelButton();
    void enterInADialog_data();
    void enterInADialog();

private:
    QWidget *open(const QString &name);

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<ScribolineApp> m_app;
};

void TestDialogWindows::init()
{
    m_folder = std::make_unique<TestFolder>();
    writeDialogWindowsFolder(*m_folder);
    m_fakes = std::make_unique<FakeServices>();
    m_app = std::make_unique<ScribolineApp>(m_fakes->services());
    m_app->start();
    m_app->show();
    QVERIFY(QTest::qWaitForWindowActive(&m_app->startPage()));
}

void TestDialogWindows::cleanup()
{
    m_app.reset();
    m_fakes.reset();
    m_folder.reset();
}

QWidget *TestDialogWindows::open(const QString &name)
{
    ScribolineApp &app = *m_app;
    if (!openDialogWindow(app, m_fakes->boxes, m_folder->filePath(QStringLiteral("import.csv")), name)
        && name == QStringLiteral("frmEntréeChoixElève"))
        app.roster().choosePupil();
    const QList<QWidget *> shown = visibleWindows(name);
    return shown.isEmpty() ? nullptr : shown.first();
}

void TestDialogWindows::dialogOfTheStartPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("closeWith"); // the button that closes it, or empty: Escape
    QTest::newRow("About box") << QStringLiteral("frmApropos") << QStringLiteral("cmdOK");
    QTest::newRow("class dialog") << QStringLiteral("frmEntréeChoixClasse") << QString();
    QTest::newRow("pupil dialog") << QStringLiteral("frmEntréeChoixElève") << QString();
    QTest::newRow("results of the pupil") << QStringLiteral("frmLecRésElCh") << QStringLiteral("cmdFermer");
    QTest::newRow("results of the class") << QStringLiteral("frmLectRésultElèves") << QStringLiteral("cmdFermer");
    QTest::newRow("progress chart") << QStringLiteral("frmProgrèsElève") << QStringLiteral("cmdFermer");
    QTest::newRow("password") << QStringLiteral("frmMotDePasse") << QStringLiteral("cmdAnnuler");
    QTest::newRow("rename a pupil") << QStringLiteral("frmRenommerElève") << QStringLiteral("cmdAnnuler");
    QTest::newRow("take a pupil out") << QStringLiteral("frmRetirerElève") << QStringLiteral("cmdAnnuler");
    QTest::newRow("import pupils") << QStringLiteral("frmImporterElèves") << QStringLiteral("cmdAnnuler");
}

void TestDialogWindows::dialogOfTheStartPage()
{
    QFETCH(QString, name);
    QFETCH(QString, closeWith);

    QWidget *dialog = open(name);
    QVERIFY2(dialog, "not shown");
    QCOMPARE(dialog->windowType(), Qt::Dialog);
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Not the start page's child (its lock would disable the dialog too),
    // its dialog all the same.
    QVERIFY(!dialog->parentWidget());
    QVERIFY(dialog->windowHandle());
    QCOMPARE(dialog->windowHandle()->transientParent(), m_app->startPage().windowHandle());
    QVERIFY(!m_app->startPage().isEnabled());
    // The disabled start page, given the keyboard (a click, Alt+Tab), passes
    // it on to the dialog, as to a modal one.
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QSignalSpy focusMoves(qApp, &QGuiApplication::focusWindowChanged);
    m_app->startPage().activateWindow();
    QTRY_COMPARE(focusMoves.count(), 2); // to the page, and back
    QCOMPARE(QApplication::activeWindow(), dialog);

    // The class and pupil dialogs leave with a name chosen.
    if (closeWith.isEmpty()) {
        auto *choice = qobject_cast<ChoiceDialog *>(dialog);
        QVERIFY(choice);
        choice->combo()->setText(QStringLiteral("CE2"));
        choice->button("cmdAjouter")->click();
        choice->combo()->setText(QStringLiteral("CE2"));
        choice->button("cmdOK")->click();
    } else {
        dialog->findChild<QPushButton *>(closeWith)->click();
    }
    QVERIFY(visibleWindows(name).isEmpty());
    QVERIFY(m_app->startPage().isEnabled());
    // The keyboard back on the start page, whatever the window system does.
    QTRY_COMPARE(QApplication::activeWindow(), &m_app->startPage());
}

// "Autre élève": the pupil dialog belongs to the exercise window, which
// gets the keyboard back with the chosen pupil.
void TestDialogWindows::pupilDialogOfTheExerciseWindow()
{
    m_app->exercises().showLevel(3);
    ExerciseWindow *exercise = m_app->exercises().window(3);
    QVERIFY(exercise && exercise->windowHandle());
    m_app->roster().chooseAnotherPupil(exercise);
    PupilDialog *dialog = m_app->roster().pupilDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowHandle()->transientParent(), exercise->windowHandle());
    QVERIFY(!exercise->isEnabled());

    dialog->combo()->setText(QStringLiteral("Paul"));
    dialog->button("cmdAjouter")->click();
    dialog->combo()->setText(QStringLiteral("Paul"));
    dialog->button("cmdOK")->click();
    QVERIFY(exercise->isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), exercise);
}

void TestDialogWindows::greetingsNeverTakeTheKeyboard()
{
    BravoWindow bravo(false, nullptr);
    FinWindow fin(false, nullptr);
    for (QWidget *greeting : {static_cast<QWidget *>(&bravo), static_cast<QWidget *>(&fin)}) {
        QVERIFY(greeting->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(greeting->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    }
}

void TestDialogWindows::enterOnAFocusedLevelButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// A pupil who tabs to a level button presses Enter, as in a dialog.
void TestDialogWindows::enterOnAFocusedLevelButton()
{
    QFETCH(int, key);
    QPushButton *button = m_app->startPage().levelButton(5);
    button->setFocus();
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(visibleWindows(QStringLiteral("frmNiveau5")).size(), 1);
}

void TestDialogWindows::enterInADialog_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // a button, or empty: the text box
    QTest::addColumn<QString>("pressed");

    // The default button where the keyboard is in a text box; the focused
    // button otherwise.
    QTest::newRow("class dialog, entry field")
        << QStringLiteral("frmEntréeChoixClasse") << QString() << QStringLiteral("cmdNouvelle");
    QTest::newRow("class dialog, Ajouter")
        << QStringLiteral("frmEntréeChoixClasse") << QStringLiteral("cmdAjouter") << QStringLiteral("cmdAjouter");
    QTest::newRow("password, text box") << QStringLiteral("frmMotDePasse") << QString() << QStringLiteral("cmdOK");
    QTest::newRow("password, Annuler") << QStringLiteral("frmMotDePasse") << QStringLiteral("cmdAnnuler")
                                       << QStringLiteral("cmdAnnuler");
    QTest::newRow("results of the class, level box")
        << QStringLiteral("frmLectRésultElèves") << QString() << QStringLiteral("cmdAfficher");
    QTest::newRow("results of the class, Effacer")
        << QStringLiteral("frmLectRésultElèves") << QStringLiteral("cmdEffacer") << QStringLiteral("cmdEffacer");
    QTest::newRow("results of the class, Fermer")
        << QStringLiteral("frmLectRésultElèves") << QStringLiteral("cmdFermer") << QStringLiteral("cmdFermer");
}

void TestDialogWindows::enterInADialog()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(QString, pressed);

    QWidget *dialog = open(window);
    QVERIFY(dialog);
    QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    QStringList clicked;
    for (QPushButton *button : buttons)
        connect(button, &QPushButton::clicked, this, [&clicked, button] { clicked << button->objectName(); });
    QWidget *target = nullptr;
    if (focus.isEmpty()) {
        target = dialog->findChild<QLineEdit *>();
        QTest::keyClicks(target, QStringLiteral("4"));
    } else {
        target = dialog->findChild<QPushButton *>(focus);
    }
    QVERIFY(target);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(clicked, QStringList{pressed});
}

QTEST_MAIN(TestDialogWindows)
#include "tst_dialogwindows.moc"
