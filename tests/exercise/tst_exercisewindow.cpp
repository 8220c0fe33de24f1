#include "ExerciseFixture.h"
#include "Snapshot.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/GreetingWindows.h"
#include "exercise/LevelTable.h"
#include "platform/FileNames.h"
#include "platform/Fonts.h"
#include "platform/OutlineShape.h"
#include "platform/Twips.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using fixture::answers;
using fixture::playSeries;
using fixture::playTrial;
using fixture::tickUntilAnswerBox;

namespace {

QColor background(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

QColor foreground(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

// The frames' borders are centred on their rectangle's edge.
QRect frameRect(const QRect &box, int border)
{
    return box.adjusted(-border / 2, -border / 2, border / 2, border / 2);
}

// A line as the pieces lay it out: 3 blanks, level, 8 blanks, pad + score,
// 9 blanks, dd/mm/yyyy, CR LF.
QByteArray resultLine(const char *level, const char *paddedScore, const char *date)
{
    return QByteArray("   ") + level + QByteArray(8, ' ') + paddedScore + QByteArray(9, ' ') + date + "\r\n";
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
    void seriesStart();
    void itemShownThenAnswerBoxWithFocus();
    void scoringBoundaries_data();
    void scoringBoundaries();
    void secondEnterChecksNothing();
    void correctAnswer_data();
    void correctAnswer();
    void wrongAnswerStopsDisplayTimer();
    void trialNumbersAndFullScore();
    void allWrongLeavesPointsEmpty();
    void resultLines_data();
    void resultLines();
    void lineWrittenBeforeGreeting_data();
    void lineWrittenBeforeGreeting();
    void secondSeriesAppends();
    void emptyPupilWritesDotTxt();
    void refusedNameWritesNothing();
    void writeFailureIsReported();
    void pupilChangedDuringSeries();
    void closingDuringSeriesWritesNothing();
    void anotherPupilAndRestart();
    void snapshots_data();
    void snapshots();

private:
    std::unique_ptr<TestFolder> m_folder;
};

void TestExerciseWindow::initTestCase()
{
    fonts::installSubstitutions();
    qRegisterMetaType<ExerciseWindow *>();
}

void TestExerciseWindow::init()
{
    m_folder = std::make_unique<TestFolder>();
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
    QTest::addColumn<QString>("instruction"); // empty: no lblExplications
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
    auto r = [](int l, int t, int w, int h) { return twips::rect(l, t, w, h); };
    auto at = [](int l, int t) { return QPoint(twips::px(l), twips::px(t)); };
    QTest::newRow("1") << 1 << "frmNiveau1" << "Ecrire une syllabe de 2 lettres" << syllable << 1000
                       << r(5040, 2760, 1815, 1095) << r(5040, 4440, 1815, 1005) << r(5040, 4440, 1815, 1005)
                       << at(4793, 4920) << 600;
    QTest::newRow("2") << 2 << "frmNiveau2" << "Ecrire une syllabe de 3 lettres" << syllable << 100
                       << r(5040, 2760, 1815, 1095) << r(5040, 4440, 1815, 1005) << r(5040, 4440, 1815, 1005)
                       << at(4793, 4920) << 600;
    QTest::newRow("3") << 3 << "frmNiveau3" << "Ecrire un mot de 4 ou 5 lettres (sans accent)" << word << 1000
                       << r(4440, 2760, 3015, 1095) << r(4440, 4440, 3015, 1005) << r(4440, 4440, 3015, 1005)
                       << at(4793, 4920) << 600;
    QTest::newRow("4") << 4 << "frmNiveau4" << "Ecrire un mot de plus de 5 lettres (sans accent)" << word << 1000
                       << r(3480, 2760, 4935, 1095) << r(3480, 4440, 4935, 1005) << r(3480, 4440, 4935, 1005)
                       << at(4793, 4920) << 960;
    QTest::newRow("5") << 5 << "frmNiveau5" << "Ecrire un mot avec é , è,  ç, à ou ù" << word << 1000
                       << r(3480, 2760, 4935, 1095) << r(3480, 4440, 4935, 1005) << r(3480, 4440, 4935, 1005)
                       << at(4793, 4920) << 600;
    QTest::newRow("6") << 6 << "frmNiveau6" << "Ecrire un mot avec ê, â, î, ô, û, ë, ou ï" << word << 1000
                       << r(3480, 2760, 4935, 1095) << r(3480, 4440, 4935, 1005) << r(3480, 4440, 4935, 1005)
                       << at(4793, 4920) << 600;
    QTest::newRow("7") << 7 << "frmNiveau7" << "Ecrire un nom propre" << word << 1000 << r(3480, 2760, 4935, 1095)
                       << r(3480, 4440, 4935, 1005) << r(3480, 4440, 4935, 1005) << at(4793, 4920) << 600;
    QTest::newRow("8") << 8 << "frmNiveau8" << "Ecrire un GN composé de deux mots" << QString() << 1000
                       << r(2880, 2760, 6135, 1095) << r(2880, 4440, 6135, 1005) << r(2880, 4440, 6135, 1005)
                       << at(4800, 3840) << 600;
    QTest::newRow("9") << 9 << "frmNiveau9" << "Ecrire un GN composé de trois mots" << QString() << 1000
                       << r(1080, 2760, 9735, 1095) << r(1080, 4440, 9735, 1005) << r(1080, 4440, 9735, 1005)
                       << at(4800, 3840) << 600;
    QTest::newRow("10") << 10 << "frmNiv10" << "Ecrire une courte phrase" << QString() << 1000
                        << r(480, 3240, 10935, 615) << r(480, 4440, 10935, 585) << r(480, 4440, 10935, 615)
                        << at(4800, 3840) << 600;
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
    QCOMPARE(w->size(), twips::size(11880, 8655));
    QCOMPARE(c.lblNiveau->text(), QStringLiteral("Niveau %1").arg(level));

    QLabel *explications = w->findChild<QLabel *>(QStringLiteral("lblExplications"));
    QCOMPARE(explications != nullptr, !instruction.isEmpty());
    if (explications) {
        QCOMPARE(explications->text(), instruction);
        QVERIFY(!explications->isHidden());
    }

    QCOMPARE(c.lblMotDép->geometry(), item);
    QCOMPARE(c.shape1->geometry(), frameRect(item, 6));
    QCOMPARE(c.txtMotFin->geometry(), answer);
    QCOMPARE(c.shape2->geometry(), frameRect(answerFrame, 10));
    QCOMPARE(c.cmdCommencer->geometry(), QRect(commencer, twips::size(2295, 615)));
    QCOMPARE(c.progressBar1->geometry(), twips::rect(progressLeft, 6960, 4695, 375));
    QCOMPARE(c.timer2->interval(), period);

    const bool small = level == 10;
    QCOMPARE(c.lblMotDép->font().pointSizeF(), small ? 24.0 : 42.0);
    QVERIFY(c.lblMotDép->font().bold());
    QCOMPARE(c.txtMotFin->font().pointSizeF(), small ? 24.0 : 42.0);
    QCOMPARE(c.txtMotFin->font().bold(), small);
    QCOMPARE(c.lblMotDép->font().family(), QStringLiteral("Times New Roman"));
}

void TestExerciseWindow::commonControls()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(5);
    const ExerciseControls &c = w->controls();

    QCOMPARE(background(w), QColor(0, 255, 255));
    QCOMPARE(w->font().pointSizeF(), 12.0);
    QCOMPARE(c.lblTitre->text(), QStringLiteral(" SCRIBOLINE "));
    QCOMPARE(c.lblTitre->pos(), QPoint(twips::px(1170), twips::px(360)));
    QCOMPARE(foreground(c.lblTitre), QColor(255, 0, 0));
    QCOMPARE(background(c.lblTitre), QColor(224, 224, 224));
    QCOMPARE(c.lblNiveau->geometry(), twips::rect(7680, 375, 3255, 855));
    QCOMPARE(background(c.lblNiveau), QColor(255, 255, 128));
    QCOMPARE(c.lblExplications->geometry(), twips::rect(3113, 2640, 5655, 975));
    QCOMPARE(c.lblExplications->toolTip(), QStringLiteral("Clique ici pour écouter les explications."));
    QCOMPARE(foreground(c.lblExplications), QColor(128, 0, 128));
    QVERIFY(c.lblExplications->wordWrap());
    QCOMPARE(foreground(c.lblMotDép), QColor(Qt::black));
    QCOMPARE(background(c.lblMotDép), QColor(Qt::white));
    QCOMPARE(c.shape1->borderColor(), QColor(0, 64, 0));
    QCOMPARE(c.shape1->borderWidth(), 6);
    QCOMPARE(c.shape2->borderWidth(), 10);
    QCOMPARE(c.txtMotFin->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    struct Button
    {
        QPushButton *button;
        const char *text;
        const char *tip;
        QRect geometry;
    };
    const Button buttons[] = {
        {c.cmdCommencer, "&Commencer", "Clique ici pour commencer l'exercice.", c.cmdCommencer->geometry()},
        {c.cmdRecommencer, "&Commencer", "Clique ici pour valider ta réponse.", twips::rect(4800, 7680, 2175, 735)},
        {c.cmdNE, "Autre élève", "Cliquez ici pour changer d'élève et garder la même activité.",
         twips::rect(7200, 7680, 1095, 735)},
        {c.cmdFermer, "&Fermer", "Clique ici pour fermer cette fenêtre et revenir à la page de départ.",
         twips::rect(5213, 7740, 1455, 615)},
    };
    for (const Button &b : buttons) {
        QCOMPARE(b.button->text(), QString::fromUtf8(b.text));
        QCOMPARE(b.button->toolTip(), QString::fromUtf8(b.tip));
        QCOMPARE(b.button->geometry(), b.geometry);
    }
    QVERIFY(c.cmdRecommencer->geometry().contains(c.cmdFermer->geometry()));
    QCOMPARE(c.cmdNE->font().pointSizeF(), 14.25);
    QCOMPARE(c.cmdFermer->font().family(), QStringLiteral("MS Sans Serif"));

    QCOMPARE(c.progressBar1->minimum(), 0);
    QCOMPARE(c.progressBar1->maximum(), 100);
    QCOMPARE(c.lblEssais->text(), QStringLiteral("Nombre d'essais sur 10"));
    QCOMPARE(c.lblEssais->geometry(), twips::rect(6000, 6840, 1695, 615));
    QCOMPARE(foreground(c.lblEssais), QColor(0, 0, 255));
    QVERIFY(c.lblEssais->font().italic() && c.lblEssais->font().bold());
    QCOMPARE(c.lblNbEssais->geometry(), twips::rect(7920, 6840, 735, 615));
    QCOMPARE(c.lblScore->text(), QStringLiteral("Score sur 100"));
    QCOMPARE(c.lblScore->geometry(), twips::rect(9600, 6840, 855, 615));
    QCOMPARE(foreground(c.lblScore), QColor(192, 0, 192));
    QCOMPARE(c.lblNbPoints->geometry(), twips::rect(10680, 6840, 855, 615));
    QCOMPARE(c.lblNomElève->geometry(), twips::rect(600, 7800, 3975, 495));
    QCOMPARE(background(c.lblNomElève), QColor(192, 192, 255));
    QCOMPARE(c.lblClasse->geometry(), twips::rect(8880, 7800, 1815, 495));
    QCOMPARE(background(c.lblClasse), QColor(255, 224, 192));

    const QList<QPair<QTimer *, int>> timers{{c.timer1, 1000}, {c.timer3, 1000}, {c.timer4, 1000}};
    for (const auto &t : timers) {
        QCOMPARE(t.first->interval(), t.second);
        QCOMPARE(t.first->timerType(), Qt::PreciseTimer);
    }
    QCOMPARE(c.timer2->timerType(), Qt::PreciseTimer);
    for (const char *name : {"Timer1", "Timer2", "Timer3", "Timer4"})
        QVERIFY(w->findChild<QTimer *>(QString::fromLatin1(name)));
}

void TestExerciseWindow::creationState()
{
    ExerciseRig rig(QStringLiteral("Léa"), QStringLiteral("CE1"));
    ExerciseWindow *w = rig.open(3);
    const ExerciseControls &c = w->controls();
    QCOMPARE(rig.fakes.random.created, 1);
    QCOMPARE(w->items(), fixture::items(3));
    QCOMPARE(w->pupilName(), QStringLiteral("Léa"));
    QCOMPARE(c.lblClasse->text(), QStringLiteral("CE1"));
    for (QTimer *t : {c.timer1, c.timer2, c.timer3, c.timer4})
        QVERIFY(!t->isActive());
    for (QWidget *hidden : std::initializer_list<QWidget *>{c.progressBar1, c.lblNbEssais, c.cmdFermer, c.shape1,
                                                            c.shape2, c.cmdNE, c.lblMotDép, c.lblEssais, c.lblScore,
                                                            c.lblNbPoints, c.txtMotFin, c.cmdRecommencer})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    for (QWidget *shown : std::initializer_list<QWidget *>{c.lblTitre, c.lblNiveau, c.lblExplications,
                                                           c.cmdCommencer, c.lblNomElève, c.lblClasse})
        QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
    QCOMPARE(w->bravoTicks(), 0);
    QCOMPARE(w->finTicks(), 0);
    QCOMPARE(w->drawCount(), 0);

    // A later change on the start page does not reach the open window.
    rig.startPage.setCurrentPupil(QStringLiteral("Tom"));
    QCOMPARE(w->pupilName(), QStringLiteral("Léa"));
}

void TestExerciseWindow::instructionNarration_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("soundsOn");
    QTest::addColumn<QList<Sound>>("played");
    QTest::newRow("level 1, sounds off") << 1 << false << QList<Sound>{};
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
    rig.startPage.action(QStringLiteral("mnuSons"))->setChecked(soundsOn);
    ExerciseWindow *w = rig.open(level);
    QTest::mouseClick(w->controls().lblExplications, Qt::LeftButton);
    QCOMPARE(rig.fakes.sounds.played, played);
}

void TestExerciseWindow::seriesStart()
{
    ExerciseRig rig{QString(), QString()};
    ExerciseWindow *w = rig.open(1);
    const ExerciseControls &c = w->controls();
    // The names are taken again from the start page when the series starts.
    rig.startPage.setCurrentClass(QStringLiteral("CM2"));
    rig.startPage.setCurrentPupil(QStringLiteral("Zoé"));
    rig.fakes.random.values << 0.0;
    QTest::mouseClick(c.cmdCommencer, Qt::LeftButton);

    QVERIFY(c.cmdCommencer->isHidden());
    QVERIFY(c.lblExplications->isHidden());
    QVERIFY(!c.lblNbEssais->isHidden());
    QCOMPARE(c.lblNbEssais->text(), QStringLiteral("1"));
    QVERIFY(!c.progressBar1->isHidden());
    QCOMPARE(c.progressBar1->value(), 0);
    QVERIFY(!c.cmdFermer->isHidden());
    QVERIFY(!c.cmdFermer->isEnabled());
    QVERIFY(!c.shape1->isHidden());
    QVERIFY(c.shape2->isHidden());
    QVERIFY(c.cmdNE->isHidden());
    QCOMPARE(c.lblClasse->text(), QStringLiteral("CM2"));
    QCOMPARE(w->pupilName(), QStringLiteral("Zoé"));
    for (QWidget *shown : std::initializer_list<QWidget *>{c.lblMotDép, c.lblEssais, c.lblScore, c.lblNbPoints})
        QVERIFY(!shown->isHidden());
    QCOMPARE(c.lblNbPoints->text(), QString());
    QCOMPARE(c.lblMotDép->text(), QStringLiteral("la"));
    QCOMPARE(w->currentItem(), QStringLiteral("la"));
    QCOMPARE(w->trialNumber(), 1);
    QCOMPARE(w->points(), 0);
    QCOMPARE(w->drawCount(), 1);
    QCOMPARE(w->displayTicks(), 0);
    QVERIFY(c.timer2->isActive());
    QVERIFY(c.txtMotFin->isHidden());
}

void TestExerciseWindow::itemShownThenAnswerBoxWithFocus()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(4);
    const ExerciseControls &c = w->controls();
    w->onCommencer();
    for (int tick = 1; tick < 4; ++tick) {
        w->onTimer2Tick();
        QVERIFY(!c.lblMotDép->isHidden());
        QCOMPARE(c.lblMotDép->text(), QStringLiteral("cartable"));
        QVERIFY(c.txtMotFin->isHidden());
    }
    w->onTimer2Tick(); // the fourth: 4 s
    QVERIFY(c.lblMotDép->isHidden());
    QCOMPARE(c.lblMotDép->text(), QString());
    QVERIFY(c.shape1->isHidden());
    QVERIFY(!c.txtMotFin->isHidden());
    QVERIFY(c.txtMotFin->isEnabled());
    QCOMPARE(w->focusWidget(), c.txtMotFin);
    // The timer keeps counting while the pupil thinks.
    QVERIFY(c.timer2->isActive());
    QTest::keyClicks(c.txtMotFin, QStringLiteral("cartable"));
    QCOMPARE(c.txtMotFin->text(), QStringLiteral("cartable"));
}

void TestExerciseWindow::scoringBoundaries_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("points");
    QTest::newRow("level 1 at 10 ticks") << 1 << 10 << 10;
    QTest::newRow("level 1 at 11 ticks") << 1 << 11 << 5;
    QTest::newRow("level 2 at 119 ticks") << 2 << 119 << 10;
    QTest::newRow("level 2 at 120 ticks") << 2 << 120 << 5;
    QTest::newRow("level 10 at 30 ticks") << 10 << 30 << 5;
}

void TestExerciseWindow::scoringBoundaries()
{
    QFETCH(int, level);
    QFETCH(int, ticks);
    QFETCH(int, points);
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(level);
    w->onCommencer();
    for (int i = 0; i < ticks; ++i)
        w->onTimer2Tick();
    w->controls().txtMotFin->setText(w->currentItem());
    QTest::keyClick(w->controls().txtMotFin, Qt::Key_Enter);
    QCOMPARE(w->points(), points);
    QCOMPARE(w->controls().lblNbPoints->text(), QString::number(points));
    QCOMPARE(w->controls().progressBar1->value(), points);
}

void TestExerciseWindow::secondEnterChecksNothing()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    rig.startPage.action(QStringLiteral("mnuSons"))->setChecked(true);
    QLineEdit *box = w->controls().txtMotFin;
    w->onCommencer();
    tickUntilAnswerBox(w);
    box->setText(QStringLiteral("la"));
    QTest::keyClick(box, Qt::Key_Return);
    w->onTimer3Tick();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(w->enterCount(), 2);
    w->onAnswerEnter();
    QCOMPARE(w->enterCount(), 3);
    // Judged once: one chime, 10 points, the verdict time not restarted.
    QCOMPARE(rig.fakes.sounds.played, QList<Sound>{Sound::Success});
    QCOMPARE(w->points(), 10);
    QCOMPARE(w->feedbackTicks(), 1);
}

void TestExerciseWindow::correctAnswer_data()
{
    QTest::addColumn<bool>("soundsOn");
    QTest::newRow("sounds on") << true;
    QTest::newRow("sounds off") << false;
}

void TestExerciseWindow::correctAnswer()
{
    QFETCH(bool, soundsOn);
    ExerciseRig rig;
    rig.startPage.action(QStringLiteral("mnuSons"))->setChecked(soundsOn);
    ExerciseWindow *w = rig.open(1);
    const ExerciseControls &c = w->controls();
    w->onCommencer();
    tickUntilAnswerBox(w);
    c.txtMotFin->setText(QStringLiteral("la"));
    QTest::keyClick(c.txtMotFin, Qt::Key_Return);

    QCOMPARE(rig.fakes.sounds.played, soundsOn ? QList<Sound>{Sound::Success} : QList<Sound>{});
    QVERIFY(!c.shape2->isHidden());
    QCOMPARE(c.shape2->borderColor(), QColor(0, 255, 0));
    QVERIFY(!c.txtMotFin->isEnabled());
    QCOMPARE(c.txtMotFin->text(), QStringLiteral("la"));
    QVERIFY(c.timer2->isActive()); // still counting through the verdict
    QVERIFY(c.timer3->isActive());

    w->onTimer2Tick(); // a tick during the verdict changes nothing visible
    w->onTimer3Tick();
    w->onTimer3Tick();
    QVERIFY(!c.shape2->isHidden());
    rig.fakes.random.values << 0.0;
    w->onTimer3Tick(); // 3 s: next trial
    QVERIFY(c.shape2->isHidden());
    QVERIFY(c.txtMotFin->isHidden());
    QCOMPARE(c.txtMotFin->text(), QString());
    QVERIFY(c.txtMotFin->isEnabled());
    QVERIFY(!c.timer3->isActive());
    QCOMPARE(w->trialNumber(), 2);
    QCOMPARE(w->drawCount(), 3);
    QCOMPARE(w->displayTicks(), 0);
    QCOMPARE(w->enterCount(), 0);
    QVERIFY(!c.lblMotDép->isHidden());
    QVERIFY(!c.shape1->isHidden());
    QCOMPARE(c.lblMotDép->text(), QStringLiteral("mi"));
}

void TestExerciseWindow::wrongAnswerStopsDisplayTimer()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(3);
    const ExerciseControls &c = w->controls();
    w->onCommencer();
    tickUntilAnswerBox(w);
    c.txtMotFin->setText(QStringLiteral("Lune"));
    QTest::keyClick(c.txtMotFin, Qt::Key_Return);
    QCOMPARE(w->points(), 0);
    QVERIFY(!c.timer2->isActive());
    QCOMPARE(c.shape2->borderColor(), QColor(255, 0, 0));
    QVERIFY(!c.shape2->isHidden());
    QVERIFY(!c.txtMotFin->isEnabled());
    QCOMPARE(c.lblNbPoints->text(), QString());
    QVERIFY(rig.fakes.sounds.played.isEmpty());

    for (int tick = 0; tick < 3; ++tick)
        w->onTimer3Tick();
    // The next item gets its full time again.
    QVERIFY(c.timer2->isActive());
    w->onTimer2Tick();
    w->onTimer2Tick();
    QVERIFY(!c.lblMotDép->isHidden());
    w->onTimer2Tick();
    QVERIFY(c.lblMotDép->isHidden());
}

void TestExerciseWindow::trialNumbersAndFullScore()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    const ExerciseControls &c = w->controls();
    w->onCommencer();
    for (int trial = 1; trial <= 10; ++trial) {
        QCOMPARE(c.lblNbEssais->text(), QString::number(trial));
        playTrial(w, Answer::Fast);
    }
    QCOMPARE(w->points(), 100);
    QCOMPARE(c.progressBar1->value(), 100);
    QCOMPARE(c.lblNbPoints->text(), QStringLiteral("100"));
    QCOMPARE(c.lblNbEssais->text(), QStringLiteral("10"));
    QCOMPARE(w->trialNumber(), 11);
    QCOMPARE(w->drawCount(), 20);
    // endSeries
    QVERIFY(c.cmdFermer->isEnabled());
    QVERIFY(!c.timer2->isActive());
    QVERIFY(c.lblMotDép->isHidden() && c.shape1->isHidden() && c.shape2->isHidden());
    QVERIFY(!c.cmdNE->isHidden());
    QVERIFY(c.timer1->isActive());
    QVERIFY(!c.timer4->isActive());
}

void TestExerciseWindow::allWrongLeavesPointsEmpty()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(6);
    playSeries(w, answers(0, 0, 10));
    QCOMPARE(w->points(), 0);
    QCOMPARE(w->controls().progressBar1->value(), 0);
    QCOMPARE(w->controls().lblNbPoints->text(), QString());
    QCOMPARE(w->controls().lblNbEssais->text(), QStringLiteral("10"));
    QVERIFY(w->controls().timer4->isActive());
}

void TestExerciseWindow::resultLines_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<Answer>>("played");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("level 3, 85, 7 March 2007")
        << 3 << answers(8, 1, 1) << QDate(2007, 3, 7) << resultLine("3", " 85", "07/03/2007");
    QTest::newRow("level 9, 100, 14 July 2007")
        << 9 << answers(10, 0, 0) << QDate(2007, 7, 14) << resultLine("9", "100", "14/07/2007");
    QTest::newRow("level 1, 5, 1 January 2008")
        << 1 << answers(0, 1, 9) << QDate(2008, 1, 1) << resultLine("1", " 5", "01/01/2008");
    QTest::newRow("level 10, 100, 25 December 2007")
        << 10 << answers(10, 0, 0) << QDate(2007, 12, 25) << resultLine("10", "100", "25/12/2007");
    QTest::newRow("level 4, 0, 3 November 2007")
        << 4 << answers(0, 0, 10) << QDate(2007, 11, 3) << resultLine("4", " 0", "03/11/2007");
    QTest::newRow("level 10, 5, 10 October 2010")
        << 10 << answers(0, 1, 9) << QDate(2010, 10, 10) << resultLine("10", " 5", "10/10/2010");
    QTest::newRow("level 2, 55, slow ones count 5")
        << 2 << answers(1, 9, 0) << QDate(2009, 9, 30) << resultLine("2", " 55", "30/09/2009");
}

void TestExerciseWindow::resultLines()
{
    QFETCH(int, level);
    QFETCH(QList<Answer>, played);
    QFETCH(QDate, date);
    QFETCH(QByteArray, line);
    ExerciseRig rig(QStringLiteral("Noé"));
    rig.fakes.clock.date = date;
    rig.startPage.applyMenuEvent(MenuEvent::StartLoadFirst);
    QVERIFY(!rig.startPage.action(QStringLiteral("mnuLectRésultElève"))->isEnabled());
    ExerciseWindow *w = rig.open(level);
    playSeries(w, played);
    QCOMPARE(m_folder->read(QStringLiteral("Noé.txt")), line);
    QVERIFY(rig.startPage.action(QStringLiteral("mnuLectRésultElève"))->isEnabled());
    QVERIFY(rig.fakes.boxes.shown.isEmpty());
}

void TestExerciseWindow::lineWrittenBeforeGreeting_data()
{
    QTest::addColumn<QList<Answer>>("played");
    QTest::addColumn<bool>("bravo");
    QTest::newRow("85 gives Fin") << answers(8, 1, 1) << false;
    QTest::newRow("90 gives Bravo") << answers(9, 0, 1) << true;
    QTest::newRow("95 gives Bravo") << answers(9, 1, 0) << true;
}

void TestExerciseWindow::lineWrittenBeforeGreeting()
{
    QFETCH(QList<Answer>, played);
    QFETCH(bool, bravo);
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    QList<Answer> nine = played;
    const Answer last = nine.takeLast();
    playSeries(w, nine);
    QVERIFY(!m_folder->exists(QStringLiteral("Léa.txt")));

    playTrial(w, last);
    // The line is in the file; the greeting comes one second later.
    QCOMPARE(m_folder->read(QStringLiteral("Léa.txt")).size(), 36);
    QVERIFY(!rig.controller.greetings().bravo() && !rig.controller.greetings().fin());
    QCOMPARE(w->controls().timer1->isActive(), bravo);
    QCOMPARE(w->controls().timer4->isActive(), !bravo);
    if (bravo)
        w->onTimer1Tick();
    else
        w->onTimer4Tick();
    QCOMPARE(rig.controller.greetings().bravo() != nullptr, bravo);
    QCOMPARE(rig.controller.greetings().fin() != nullptr, !bravo);
}

void TestExerciseWindow::secondSeriesAppends()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(7);
    playSeries(w, answers(10, 0, 0));
    QTest::mouseClick(w->controls().cmdNE, Qt::LeftButton);
    w->setPupilName(QStringLiteral("Léa")); // the pupil dialog's choice
    QTest::mouseClick(w->controls().cmdRecommencer, Qt::LeftButton);
    for (int trial = 0; trial < 10; ++trial)
        playTrial(w, Answer::Wrong);
    QCOMPARE(m_folder->read(QStringLiteral("Léa.txt")),
             resultLine("7", "100", "07/03/2007") + resultLine("7", " 0", "07/03/2007"));
}

void TestExerciseWindow::emptyPupilWritesDotTxt()
{
    ExerciseRig rig{QString()};
    ExerciseWindow *w = rig.open(8);
    playSeries(w, answers(10, 0, 0));
    QCOMPARE(m_folder->read(QStringLiteral(".txt")), resultLine("8", "100", "07/03/2007"));
}

void TestExerciseWindow::refusedNameWritesNothing()
{
    ExerciseRig rig(QStringLiteral("../Léa"));
    rig.startPage.applyMenuEvent(MenuEvent::StartLoadFirst);
    ExerciseWindow *w = rig.open(1);
    playSeries(w, answers(0, 0, 10));
    QCOMPARE(rig.fakes.boxes.errors(), QStringList{filenames::unsafeMessage(QStringLiteral("../Léa.txt"))});
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).size(), 10); // the ten lists, nothing else
    QVERIFY(!QFile::exists(QDir(m_folder->path()).filePath(QStringLiteral("../Léa.txt"))));
    QVERIFY(!rig.startPage.action(QStringLiteral("mnuLectRésultElève"))->isEnabled());
    // The program goes on: "Autre élève" and the greeting as usual.
    QVERIFY(!w->controls().cmdNE->isHidden());
    QVERIFY(w->controls().timer4->isActive());
}

void TestExerciseWindow::writeFailureIsReported()
{
    ExerciseRig rig;
    // A folder of that name: the result file cannot be opened.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Léa.txt")));
    ExerciseWindow *w = rig.open(1);
    playSeries(w, answers(10, 0, 0));
    QCOMPARE(rig.fakes.boxes.errors().size(), 1);
    QVERIFY2(rig.fakes.boxes.errors().first().contains(QStringLiteral("Léa.txt")),
             qPrintable(rig.fakes.boxes.errors().first()));
    QVERIFY(w->controls().timer1->isActive());
}

void TestExerciseWindow::pupilChangedDuringSeries()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    playSeries(w, answers(5, 0, 0));
    w->setPupilName(QStringLiteral("Tom")); // chosen in the pupil dialog meanwhile
    for (int trial = 0; trial < 5; ++trial)
        playTrial(w, Answer::Fast);
    QVERIFY(!m_folder->exists(QStringLiteral("Léa.txt")));
    QCOMPARE(m_folder->read(QStringLiteral("Tom.txt")), resultLine("1", "100", "07/03/2007"));
}

void TestExerciseWindow::closingDuringSeriesWritesNothing()
{
    TestFolder &folder = *m_folder;
    {
        ExerciseRig rig;
        QPointer<ExerciseWindow> w = rig.open(1);
        playSeries(w, answers(9, 0, 0));
        w->close();
        fixture::flushDeletes();
        QVERIFY(!w);
        QVERIFY(!rig.controller.window(1));
        QVERIFY(!folder.exists(QStringLiteral("Léa.txt")));
        // The level button builds a fresh window.
        ExerciseWindow *again = rig.open(1);
        QVERIFY(again);
        QCOMPARE(again->trialNumber(), 0);
        QCOMPARE(again->items(), fixture::items(1));
    }
    {
        ExerciseRig rig;
        QPointer<ExerciseWindow> w = rig.open(1);
        playSeries(w, answers(10, 0, 0));
        QTest::mouseClick(w->controls().cmdFermer, Qt::LeftButton);
        fixture::flushDeletes();
        QVERIFY(!w);
        QCOMPARE(folder.read(QStringLiteral("Léa.txt")), resultLine("1", "100", "07/03/2007"));
    }
}

void TestExerciseWindow::anotherPupilAndRestart()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    const ExerciseControls &c = w->controls();
    QSignalSpy windowAsks(w, &ExerciseWindow::anotherPupilRequested);
    QSignalSpy controllerAsks(&rig.controller, &ExerciseController::anotherPupilRequested);
    rig.fakes.random.values << QList<double>(10, 0.0); // first series: lines 1 .. 10
    playSeries(w, answers(10, 0, 0));
    w->onTimer1Tick();
    w->onTimer1Tick();
    QCOMPARE(w->bravoTicks(), 2);

    QTest::mouseClick(c.cmdNE, Qt::LeftButton);
    QCOMPARE(windowAsks.size(), 1);
    QCOMPARE(controllerAsks.size(), 1);
    QCOMPARE(controllerAsks.first().first().value<ExerciseWindow *>(), w);
    QVERIFY(c.cmdNE->isHidden());
    QCOMPARE(w->trialNumber(), 0);
    QCOMPARE(c.lblNbEssais->text(), QString());
    QCOMPARE(c.lblNbPoints->text(), QString());
    QCOMPARE(w->pupilName(), QString());
    QCOMPARE(c.progressBar1->value(), 0);
    QVERIFY(!c.cmdRecommencer->isHidden());
    QCOMPARE(rig.startPage.currentPupil(), QStringLiteral("Léa")); // untouched
    QVERIFY(c.timer1->isActive()); // "Autre élève" leaves the Bravo timer running

    w->setPupilName(QStringLiteral("Tom"));
    // Line 2 of the file was stored at position 48 by the first series.
    rig.fakes.random.values << 47.5 / 49;
    QTest::mouseClick(c.cmdRecommencer, Qt::LeftButton);
    QVERIFY(c.cmdRecommencer->isHidden());
    QCOMPARE(c.progressBar1->value(), 0);
    QCOMPARE(w->points(), 0);
    QCOMPARE(c.lblNbPoints->text(), QStringLiteral("0"));
    QCOMPARE(w->trialNumber(), 1);
    QCOMPARE(c.lblNbEssais->text(), QStringLiteral("1"));
    QVERIFY(!c.lblMotDép->isHidden());
    QVERIFY(c.shape1->isHidden()); // no frame around the first item
    QCOMPARE(w->drawCount(), 1);
    QCOMPARE(w->currentItem(), QStringLiteral("mi")); // shown in the first series too
    QCOMPARE(w->bravoTicks(), 0);
    QVERIFY(!c.timer1->isActive());
    QVERIFY(!c.timer4->isActive());
    QVERIFY(c.timer2->isActive());
    QVERIFY(c.cmdFermer->isEnabled());
    QCOMPARE(w->pupilName(), QStringLiteral("Tom")); // not copied from the start page

    playTrial(w, Answer::Fast);
    QVERIFY(!c.shape1->isHidden()); // from the second trial on
    for (int trial = 2; trial <= 10; ++trial)
        playTrial(w, Answer::Slow);
    QCOMPARE(m_folder->read(QStringLiteral("Tom.txt")), resultLine("1", " 55", "07/03/2007"));
}

void TestExerciseWindow::snapshots_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("wrong");
    QTest::newRow("1") << 1 << false;
    QTest::newRow("4") << 4 << false;
    QTest::newRow("8") << 8 << true;
    QTest::newRow("10") << 10 << false;
}

void TestExerciseWindow::snapshots()
{
    QFETCH(int, level);
    QFETCH(bool, wrong);
    ExerciseRig rig(QStringLiteral("Léa Martin"), QStringLiteral("CE1"));
    ExerciseWindow *w = rig.open(level);
    w->onCommencer();
    playTrial(w, Answer::Fast);
    playTrial(w, Answer::Slow);
    rig.fakes.random.values << 0.0;
    w->onTimer2Tick();
    QVERIFY(saveSnapshot(w, QStringLiteral("exercise-level%1-item").arg(level)));

    tickUntilAnswerBox(w);
    const QString typed = wrong ? w->currentItem().left(w->currentItem().size() - 1) : w->currentItem();
    fixture::type(w->controls().txtMotFin, typed);
    QTest::keyClick(w->controls().txtMotFin, Qt::Key_Return);
    QVERIFY(saveSnapshot(w, QStringLiteral("exercise-level%1-verdict").arg(level)));
}

QTEST_MAIN(TestExerciseWindow)
#include "tst_exercisewindow.moc"
