/*
 * Checks the ExerciseWindow of each level: where its controls sit and how big they are, their
 * colours, fonts and texts, its state just after it is built, the narration of its instructions,
 * and snapshots of an item and of a verdict. init writes all ten word lists into a fresh
 * TestFolder before each test and cleanup removes it, so every window opened through ExerciseRig
 * reads the fixture items. Positions are given in twips and turned into pixels with the twips
 * helpers before they are compared to the widgets' geometry.
 */
#include "ExerciseFixture.h"
#include "Snapshot.h"
#include "Windows.h"
#include "core/LevelTable.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/GreetingWindows.h"
#include "platform/FileNames.h"
#include "platform/Twips.h"
#include "widgets/Fonts.h"
#include "widgets/OutlineShape.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using fixture::playTrial;
using fixture::tickUntilAnswerBox;

namespace {

QColor background(const QWidget *w)
{
    // The Window role holds the background colour the palette gives the widget.
    return w->palette().color(QPalette::Window);
}

QColor foreground(const QWidget *w)
{
    // WindowText holds the colour of its text.
    return w->palette().color(QPalette::WindowText);
}

// The frames' borders are centred on their rectangle's edge.
QRect frameRect(const QRect &box, int border)
{
    // Half the border lies outside the box on each side; with a border of 6, each edge moves out
    // by 3, so a 100-pixel-wide box gives a 106-pixel-wide frame.
    return box.adjusted(-border / 2, -border / 2, border / 2, border / 2);
}

} // namespace

class TestExerciseWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void levelLayout_data();
    void levelLayout();
    void commonControls();
    void creationState();
    void instructionNarration_data();
    void instructionNarration();
    void snapshots_data();
    void snapshots();

private:
    // Created again in init and dropped in cleanup, so each test starts from its own folder.
    std::unique_ptr<TestFolder> m_folder;
};

void TestExerciseWindow::initTestCase()
{
    fonts::installSubstitutions();
    // Registers ExerciseWindow pointers with the meta-type system, which tools based on QVariant,
    // such as QSignalSpy, need for signal arguments of that type.
    qRegisterMetaType<ExerciseWindow *>();
}

void TestExerciseWindow::init()
{
    m_folder = std::make_unique<TestFolder>();
    // Every level's list is written, so any window a test opens finds its list complete.
    fixture::writeAllWordLists(*m_folder);
}

void TestExerciseWindow::cleanup()
{
    m_folder.reset();
}

void TestExerciseWindow::levelLayout_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // An empty instruction means the window must have no lblExplications child at all.
    QTest::addColumn<QString>("instruction"); // empty: no lblExplications
    // The display timer's interval in milliseconds.
    QTest::addColumn<int>("period");
    QTest::addColumn<QRect>("item");
    QTest::addColumn<QRect>("answer");
    QTest::addColumn<QRect>("answerFrame");
    QTest::addColumn<QPoint>("commencer");
    QTest::addColumn<int>("progressLeft");

    const QString syllable = QStringLiteral(
        "Lis la syllabe en haut de l'écran. Quand elle est effacée, recopie-la dans le cadre au-dessous puis "
        "appuie sur la touche Entrée.");
    const QString word = QStringLiteral(
        "Lis le mot en haut de l'écran. Quand il est effacé, recopie-le dans le cadre au-dessous puis appuie sur "
        "la touche Entrée.");
    // r and at take twips, as in the designed forms, and give pixels.
    auto r = [](int l, int t, int w, int h) { return twips::rect(l, t, w, h); };
    auto at = [](int l, int t) { return QPoint(twips::px(l), twips::px(t)); };
    QTest::newRow("1") << 1 << "frmNiveau1"
                       << "Ecrire une syllabe de 2 lettres" << syllable << 1000 << r(5040, 2760, 1815, 1095)
                       << r(5040, 4440, 1815, 1005) << r(5040, 4440, 1815, 1005) << at(4793, 4920) << 600;
    // Level 2 is the only one whose display timer ticks every 100 ms; the other levels tick every
    // 1000 ms.
    QTest::newRow("2") << 2 << "frmNiveau2"
                       << "Ecrire une syllabe de 3 lettres" << syllable << 100 << r(5040, 2760, 1815, 1095)
                       << r(5040, 4440, 1815, 1005) << r(5040, 4440, 1815, 1005) << at(4793, 4920) << 600;
    QTest::newRow("3") << 3 << "frmNiveau3"
                       << "Ecrire un mot de 4 ou 5 lettres (sans accent)" << word << 1000 << r(4440, 2760, 3015, 1095)
                       << r(4440, 4440, 3015, 1005) << r(4440, 4440, 3015, 1005) << at(4793, 4920) << 600;
    // Level 4 alone has its progress bar starting at 960 twips instead of 600.
    QTest::newRow("4") << 4 << "frmNiveau4"
                       << "Ecrire un mot de plus de 5 lettres (sans accent)" << word << 1000
                       << r(3480, 2760, 4935, 1095) << r(3480, 4440, 4935, 1005) << r(3480, 4440, 4935, 1005)
                       << at(4793, 4920) << 960;
    QTest::newRow("5") << 5 << "frmNiveau5"
                       << "Ecrire un mot avec é , è,  ç, à ou ù" << word << 1000 << r(3480, 2760, 4935, 1095)
                       << r(3480, 4440, 4935, 1005) << r(3480, 4440, 4935, 1005) << at(4793, 4920) << 600;
    QTest::newRow("6") << 6 << "frmNiveau6"
                       << "Ecrire un mot avec ê, â, î, ô, û, ë, ou ï" << word << 1000 << r(3480, 2760, 4935, 1095)
                       << r(3480, 4440, 4935, 1005) << r(3480, 4440, 4935, 1005) << at(4793, 4920) << 600;
    QTest::newRow("7") << 7 << "frmNiveau7"
                       << "Ecrire un nom propre" << word << 1000 << r(3480, 2760, 4935, 1095)
                       << r(3480, 4440, 4935, 1005) << r(3480, 4440, 4935, 1005) << at(4793, 4920) << 600;
    // From level 8 on there are no instructions, and the start button moves up to 4800, 3840.
    QTest::newRow("8") << 8 << "frmNiveau8"
                       << "Ecrire un GN composé de deux mots" << QString() << 1000 << r(2880, 2760, 6135, 1095)
                       << r(2880, 4440, 6135, 1005) << r(2880, 4440, 6135, 1005) << at(4800, 3840) << 600;
    QTest::newRow("9") << 9 << "frmNiveau9"
                       << "Ecrire un GN composé de trois mots" << QString() << 1000 << r(1080, 2760, 9735, 1095)
                       << r(1080, 4440, 9735, 1005) << r(1080, 4440, 9735, 1005) << at(4800, 3840) << 600;
    // Level 10 puts its item lower and flatter, and its answer frame is 615 twips high while the
    // box is 585.
    QTest::newRow("10") << 10 << "frmNiv10"
                        << "Ecrire une courte phrase" << QString() << 1000 << r(480, 3240, 10935, 615)
                        << r(480, 4440, 10935, 585) << r(480, 4440, 10935, 615) << at(4800, 3840) << 600;
}

void TestExerciseWindow::levelLayout()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, instruction);
    QFETCH(int, period);
    QFETCH(QRect, item);
    QFETCH(QRect, answer);
    QFETCH(QRect, answerFrame);
    QFETCH(QPoint, commencer);
    QFETCH(int, progressLeft);

    ExerciseRig rig;
    ExerciseWindow *w = rig.open(level);
    QVERIFY(w);
    const ExerciseControls &c = w->controls();
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), caption);
    // Every level has the same window size.
    QCOMPARE(w->size(), twips::size(11880, 8655));
    QCOMPARE(c.levelLabel->text(), QStringLiteral("Niveau %1").arg(level));

    QLabel *instructionsLabel = w->findChild<QLabel *>(QStringLiteral("lblExplications"));
    // The label must exist exactly when the row gives an instruction text.
    QCOMPARE(instructionsLabel != nullptr, !instruction.isEmpty());
    if (instructionsLabel) {
        QCOMPARE(instructionsLabel->text(), instruction);
        QVERIFY(!instructionsLabel->isHidden());
    }

    QCOMPARE(c.itemLabel->geometry(), item);
    // The item frame has a border of 6, and the verdict frame has a border of 10 around
    // answerFrame, which can differ from the answer box.
    QCOMPARE(c.itemFrame->geometry(), frameRect(item, 6));
    QCOMPARE(c.answerBox->geometry(), answer);
    QCOMPARE(c.verdictFrame->geometry(), frameRect(answerFrame, 10));
    QCOMPARE(c.startButton->geometry(), QRect(commencer, twips::size(2295, 615)));
    QCOMPARE(c.progressBar->geometry(), twips::rect(progressLeft, 6960, 4695, 375));
    QCOMPARE(c.displayTimer->interval(), period);

    // Level 10 uses 24 points and a bold answer box so a sentence fits; the other levels use 42
    // points and a plain answer box.
    const bool small = level == 10;
    QCOMPARE(c.itemLabel->font().pointSizeF(), small ? 24.0 : 42.0);
    QVERIFY(c.itemLabel->font().bold());
    QCOMPARE(c.answerBox->font().pointSizeF(), small ? 24.0 : 42.0);
    QCOMPARE(c.answerBox->font().bold(), small);
    QCOMPARE(c.itemLabel->font().family(), QStringLiteral("Times New Roman"));
}

void TestExerciseWindow::commonControls()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(5);
    const ExerciseControls &c = w->controls();

    // Level 5 stands for every level here; what changes from level to level is checked in
    // levelLayout.
    QCOMPARE(background(w), QColor(0, 255, 255));
    QCOMPARE(w->font().pointSizeF(), 12.0);
    QCOMPARE(c.titleLabel->text(), QStringLiteral(" SCRIBOLINE "));
    QCOMPARE(c.titleLabel->pos(), QPoint(twips::px(1170), twips::px(360)));
    QCOMPARE(foreground(c.titleLabel), QColor(255, 0, 0));
    QCOMPARE(background(c.titleLabel), QColor(224, 224, 224));
    QCOMPARE(c.levelLabel->geometry(), twips::rect(7680, 375, 3255, 855));
    QCOMPARE(background(c.levelLabel), QColor(255, 255, 128));
    // One pixel higher than designed, for its third line (see tst_captionsfit).
    QCOMPARE(c.instructionsLabel->geometry(), twips::rect(3113, 2640, 5655, 990));
    QCOMPARE(c.instructionsLabel->toolTip(), QStringLiteral("Clique ici pour écouter les explications."));
    QCOMPARE(foreground(c.instructionsLabel), QColor(128, 0, 128));
    QVERIFY(c.instructionsLabel->wordWrap());
    QCOMPARE(foreground(c.itemLabel), QColor(Qt::black));
    QCOMPARE(background(c.itemLabel), QColor(Qt::white));
    QCOMPARE(c.itemFrame->borderColor(), QColor(0, 64, 0));
    QCOMPARE(c.itemFrame->borderWidth(), 6);
    QCOMPARE(c.verdictFrame->borderWidth(), 10);
    QCOMPARE(c.answerBox->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    struct Button
    {
        QPushButton *button;
        const char *text;
        const char *tip;
        QRect geometry;
    };
    // The start button is compared with its own geometry, since its place depends on the level and
    // levelLayout checks it.
    const Button buttons[] = {
        {c.startButton, "&Commencer", "Clique ici pour commencer l'exercice.", c.startButton->geometry()},
        {c.restartButton, "&Commencer", "Clique ici pour valider ta réponse.", twips::rect(4800, 7680, 2175, 735)},
        {c.anotherPupilButton, "Autre élève", "Cliquez ici pour changer d'élève et garder la même activité.",
         twips::rect(7200, 7680, 1095, 735)},
        {c.closeButton, "&Fermer", "Clique ici pour fermer cette fenêtre et revenir à la page de départ.",
         twips::rect(5213, 7740, 1455, 615)},
    };
    for (const Button &b : buttons) {
        QCOMPARE(b.button->text(), QString::fromUtf8(b.text));
        QCOMPARE(b.button->toolTip(), QString::fromUtf8(b.tip));
        QCOMPARE(b.button->geometry(), b.geometry);
    }
    // The restart and close buttons share a place on the window, and the close button's rectangle
    // lies inside the restart button's.
    QVERIFY(c.restartButton->geometry().contains(c.closeButton->geometry()));
    QCOMPARE(c.anotherPupilButton->font().pointSizeF(), 14.25);
    QCOMPARE(c.closeButton->font().family(), QStringLiteral("MS Sans Serif"));

    QCOMPARE(c.progressBar->minimum(), 0);
    QCOMPARE(c.progressBar->maximum(), 100);
    QCOMPARE(c.trialsCaption->text(), QStringLiteral("Nombre d'essais sur 10"));
    QCOMPARE(c.trialsCaption->geometry(), twips::rect(6000, 6840, 1695, 615));
    QCOMPARE(foreground(c.trialsCaption), QColor(0, 0, 255));
    QVERIFY(c.trialsCaption->font().italic() && c.trialsCaption->font().bold());
    QCOMPARE(c.trialNumberLabel->geometry(), twips::rect(7920, 6840, 735, 615));
    QCOMPARE(c.scoreCaption->text(), QStringLiteral("Score sur 100"));
    QCOMPARE(c.scoreCaption->geometry(), twips::rect(9600, 6840, 855, 615));
    QCOMPARE(foreground(c.scoreCaption), QColor(192, 0, 192));
    QCOMPARE(c.pointsLabel->geometry(), twips::rect(10680, 6840, 855, 615));
    QCOMPARE(c.pupilNameLabel->geometry(), twips::rect(600, 7800, 3975, 495));
    QCOMPARE(background(c.pupilNameLabel), QColor(192, 192, 255));
    QCOMPARE(c.classLabel->geometry(), twips::rect(8880, 7800, 1815, 495));
    QCOMPARE(background(c.classLabel), QColor(255, 224, 192));

    // These three timers tick every second on every level; the display timer's interval depends on
    // the level, so only its timer type is checked.
    const QList<QPair<QTimer *, int>> timers{{c.bravoTimer, 1000}, {c.feedbackTimer, 1000}, {c.finTimer, 1000}};
    for (const auto &t : timers) {
        QCOMPARE(t.first->interval(), t.second);
        QCOMPARE(t.first->timerType(), Qt::PreciseTimer);
    }
    QCOMPARE(c.displayTimer->timerType(), Qt::PreciseTimer);
    // The timers must also be found by their object names Timer1 to Timer4.
    for (const char *name : {"Timer1", "Timer2", "Timer3", "Timer4"})
        QVERIFY(w->findChild<QTimer *>(QString::fromLatin1(name)));
}

void TestExerciseWindow::creationState()
{
    ExerciseRig rig(QStringLiteral("Léa"), QStringLiteral("CE1"));
    ExerciseWindow *w = rig.open(3);
    const ExerciseControls &c = w->controls();
    // Building the window created exactly one random generator.
    QCOMPARE(rig.fakes.random.created, 1);
    // The items are those of Fichier3.txt, in the order of the file.
    QCOMPARE(w->items(), fixture::items(3));
    QCOMPARE(w->pupilName(), QStringLiteral("Léa"));
    QCOMPARE(c.classLabel->text(), QStringLiteral("CE1"));
    // Nothing runs until the start button is pressed.
    for (QTimer *t : {c.bravoTimer, c.displayTimer, c.feedbackTimer, c.finTimer})
        QVERIFY(!t->isActive());
    // Until the start, only the title, level, instructions, start button, pupil and class can be
    // seen.
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             c.progressBar, c.trialNumberLabel, c.closeButton, c.itemFrame, c.verdictFrame, c.anotherPupilButton,
             c.itemLabel, c.trialsCaption, c.scoreCaption, c.pointsLabel, c.answerBox, c.restartButton})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    for (QWidget *shown : std::initializer_list<QWidget *>{c.titleLabel, c.levelLabel, c.instructionsLabel,
                                                           c.startButton, c.pupilNameLabel, c.classLabel})
        QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
    QCOMPARE(w->bravoTicks(), 0);
    QCOMPARE(w->finTicks(), 0);
    QCOMPARE(w->drawCount(), 0);

    // A later change on the start page does not reach the open window.
    rig.session.setCurrentPupil(QStringLiteral("Tom"));
    QCOMPARE(w->pupilName(), QStringLiteral("Léa"));
}

void TestExerciseWindow::instructionNarration_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("soundsOn");
    QTest::addColumn<QList<Sound>>("played");
    // With sounds off, a click on the instructions plays nothing.
    QTest::newRow("level 1, sounds off") << 1 << false << QList<Sound>{};
    // Level 2 reads the syllable instructions, and levels 3 and 7 read the word instructions.
    QTest::newRow("level 2, syllable") << 2 << true << QList<Sound>{Sound::SyllableNarration};
    QTest::newRow("level 3, word") << 3 << true << QList<Sound>{Sound::WordNarration};
    QTest::newRow("level 7, word") << 7 << true << QList<Sound>{Sound::WordNarration};
}

void TestExerciseWindow::instructionNarration()
{
    QFETCH(int, level);
    QFETCH(bool, soundsOn);
    QFETCH(QList<Sound>, played);
    ExerciseRig rig;
    // The sounds menu item of the start page is set before the window is opened.
    menuItem(rig.startPage, QStringLiteral("mnuSons"))->setChecked(soundsOn);
    ExerciseWindow *w = rig.open(level);
    // Clicking the instructions label asks for the narration.
    QTest::mouseClick(w->controls().instructionsLabel, Qt::LeftButton);
    QCOMPARE(rig.fakes.sounds.played, played);
}

void TestExerciseWindow::snapshots_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("wrong");
    QTest::newRow("1") << 1 << false;
    QTest::newRow("4") << 4 << false;
    // Level 8 alone is played with a wrong answer, so one verdict snapshot shows a failure.
    QTest::newRow("8") << 8 << true;
    QTest::newRow("10") << 10 << false;
}

void TestExerciseWindow::snapshots()
{
    QFETCH(int, level);
    QFETCH(bool, wrong);
    ExerciseRig rig(QStringLiteral("Léa Martin"), QStringLiteral("CE1"));
    ExerciseWindow *w = rig.open(level);
    w->onStart();
    // Two trials come first, so the snapshots show a series already under way.
    playTrial(w, Answer::Fast);
    playTrial(w, Answer::Slow);
    // 0.0 is queued on the fake random source before the next display tick, so the third item does
    // not depend on chance.
    rig.fakes.random.values << 0.0;
    w->onDisplayTimerTick();
    QVERIFY(saveSnapshot(w, QStringLiteral("exercise-level%1-item").arg(level)));

    tickUntilAnswerBox(w);
    // A wrong answer drops the item's last letter; "le cartable" would become "le cartabl".
    const QString typed = wrong ? w->currentItem().left(w->currentItem().size() - 1) : w->currentItem();
    fixture::type(w->controls().answerBox, typed);
    QTest::keyClick(w->controls().answerBox, Qt::Key_Return);
    // Taken right after Return and before any feedback tick, while the verdict is still on screen.
    QVERIFY(saveSnapshot(w, QStringLiteral("exercise-level%1-verdict").arg(level)));
}

QTEST_MAIN(TestExerciseWindow)
#include "tst_exercisewindow.moc"
