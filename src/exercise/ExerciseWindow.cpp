#include "ExerciseWindow.h"

#include "GreetingWindows.h"
#include "core/LevelTable.h"
#include "core/Session.h"
#include "platform/Clock.h"
#include "widgets/Colors.h"
#include "platform/MessageBoxes.h"
#include "widgets/OutlineShape.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "widgets/WindowStyle.h"
#include "core/ResultFile.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
const QColor kGreen = colors::rgb(0, 255, 0);
const QColor kRed = colors::rgb(255, 0, 0);
} // namespace

ExerciseWindow::ExerciseWindow(int level, Session &session, const Services &services,
                               GreetingWindows &greetings, QWidget *parent)
    : QWidget(parent)
    , m_level(level)
    , m_info(levels::info(level))
    , m_session(session)
    , m_services(services)
    , m_greetings(greetings)
    , m_c(ExerciseControls::build(this, m_info))
    , m_draw(m_info.listSize)
    , m_series(m_info)
{
    // Closing discards the window and its series; the next level button
    // click builds a fresh one that reads the list again.
    setAttribute(Qt::WA_DeleteOnClose);
    connectControls();
    create();
    windowstyle::centreOnScreen(this);
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::connectControls()
{
    connect(m_c.cmdCommencer, &QPushButton::clicked, this, &ExerciseWindow::onCommencer);
    connect(m_c.cmdRecommencer, &QPushButton::clicked, this, &ExerciseWindow::onRecommencer);
    connect(m_c.cmdNE, &QPushButton::clicked, this, &ExerciseWindow::onNE);
    connect(m_c.cmdFermer, &QPushButton::clicked, this, &ExerciseWindow::onFermer);
    connect(m_c.timer1, &QTimer::timeout, this, &ExerciseWindow::onTimer1Tick);
    connect(m_c.timer2, &QTimer::timeout, this, &ExerciseWindow::onTimer2Tick);
    connect(m_c.timer3, &QTimer::timeout, this, &ExerciseWindow::onTimer3Tick);
    connect(m_c.timer4, &QTimer::timeout, this, &ExerciseWindow::onTimer4Tick);
    m_c.txtMotFin->installEventFilter(this);
    if (m_c.lblExplications)
        m_c.lblExplications->installEventFilter(this);
}

// Creation, in its order: seed, greeting counts, timers, hidden controls,
// names from the session, the word list, the first "&Commencer".
void ExerciseWindow::create()
{
    m_random = m_services.random->create();
    m_series.resetGreetings();
    for (QTimer *timer : {m_c.timer1, m_c.timer2, m_c.timer3, m_c.timer4})
        timer->stop();
    for (QWidget *control : std::initializer_list<QWidget *>{m_c.progressBar1, m_c.lblNbEssais, m_c.cmdFermer,
                                                             m_c.shape1, m_c.shape2, m_c.cmdNE})
        control->hide();
    copyNamesFromSession();
    for (QWidget *control : std::initializer_list<QWidget *>{m_c.lblMotDép, m_c.lblEssais, m_c.lblScore,
                                                             m_c.lblNbPoints, m_c.txtMotFin})
        control->hide();
    m_draw.loadWordList(m_level);
    m_c.cmdCommencer->show();
    m_c.cmdRecommencer->hide();
    if (m_c.lblExplications)
        m_c.lblExplications->show();
}

void ExerciseWindow::copyNamesFromSession()
{
    m_c.lblClasse->setText(m_session.currentClass());
    m_c.lblNomElève->setText(m_session.currentPupil());
}

QString ExerciseWindow::pupilName() const
{
    return m_c.lblNomElève->text();
}

void ExerciseWindow::setPupilName(const QString &name)
{
    m_c.lblNomElève->setText(name);
}

QString ExerciseWindow::className() const
{
    return m_c.lblClasse->text();
}

void ExerciseWindow::onExplications()
{
    if (!m_session.soundsOn())
        return;
    m_services.sounds->play(m_info.instruction == Instruction::Syllable ? Sound::SyllableNarration
                                                                        : Sound::WordNarration);
}

void ExerciseWindow::onCommencer()
{
    m_c.cmdCommencer->hide();
    if (m_c.lblExplications)
        m_c.lblExplications->hide();
    m_c.lblNbEssais->show();
    m_c.progressBar1->show();
    m_c.progressBar1->setValue(0);
    m_series.startSeries();
    m_draw.startSeries();
    m_c.lblNbEssais->setText(QStringLiteral("1"));
    m_c.cmdFermer->show();
    m_c.cmdFermer->setEnabled(false);
    m_c.shape1->show();
    m_c.shape2->hide();
    m_c.cmdNE->hide();
    copyNamesFromSession();
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_c.lblMotDép, m_c.lblEssais, m_c.lblScore, m_c.lblNbPoints})
        control->show();
    drawItem();
    m_series.startItem();
    m_c.timer2->start();
}

void ExerciseWindow::drawItem()
{
    m_c.lblMotDép->setText(m_draw.drawItem(*m_random));
}

void ExerciseWindow::onTimer2Tick()
{
    if (m_series.displayTick()) {
        m_c.lblMotDép->setText(m_draw.currentItem());
        m_c.txtMotFin->hide();
        return;
    }
    m_c.lblMotDép->setText(QString());
    m_c.lblMotDép->hide();
    m_c.shape1->hide();
    showAnswerBox();
}

void ExerciseWindow::showAnswerBox()
{
    if (!m_c.txtMotFin->isHidden())
        return;
    m_c.txtMotFin->show();
    // The pupil types at once, without reaching for the mouse.
    m_c.txtMotFin->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // An answer box that appeared while the pupil dialog had this window
    // disabled could not take the focus; it takes it when the window is back.
    if (event->type() == QEvent::EnabledChange && isEnabled() && !m_c.txtMotFin->isHidden()
        && !m_c.txtMotFin->testAttribute(Qt::WA_Disabled))
        m_c.txtMotFin->setFocus(Qt::OtherFocusReason);
}

bool ExerciseWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_c.txtMotFin && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onAnswerEnter();
            return true;
        }
    }
    if (watched == m_c.lblExplications && event->type() == QEvent::MouseButtonRelease) {
        onExplications();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ExerciseWindow::onAnswerEnter()
{
    if (m_series.pressEnter())
        checkAnswer();
}

void ExerciseWindow::checkAnswer()
{
    const SeriesState::Verdict verdict = m_series.judge(m_c.txtMotFin->text(), m_draw.currentItem());
    if (verdict.correct) {
        if (m_session.soundsOn())
            m_services.sounds->play(Sound::Success);
        m_c.progressBar1->setValue(m_series.points());
        m_c.lblNbPoints->setText(QString::number(m_series.points()));
        m_c.shape2->show();
        m_c.shape2->setBorderColor(kGreen);
        m_c.txtMotFin->setEnabled(false);
    } else {
        m_c.shape2->show();
        m_c.shape2->setBorderColor(kRed);
        m_c.txtMotFin->setEnabled(false);
        m_c.timer2->stop();
    }
    m_c.timer3->start();
}

void ExerciseWindow::onTimer3Tick()
{
    if (!m_series.feedbackTick()) {
        m_c.shape2->show();
        return;
    }
    m_c.txtMotFin->clear();
    m_c.txtMotFin->hide();
    m_c.shape2->hide();
    nextTrial();
}

void ExerciseWindow::nextTrial()
{
    m_c.timer3->stop();
    m_c.txtMotFin->setEnabled(true);
    const bool over = m_series.nextTrial();
    m_draw.endTrial();
    if (over) {
        endSeries();
        return;
    }
    m_c.lblNbEssais->setText(QString::number(m_series.trialNumber()));
    for (QWidget *control : std::initializer_list<QWidget *>{m_c.lblMotDép, m_c.shape1, m_c.lblEssais,
                                                             m_c.lblScore, m_c.lblNbPoints})
        control->show();
    drawItem();
    m_series.startItem();
    // Restarting also restarts the period of a timer still running after a
    // correct answer, so every item stays on screen for the full time.
    m_c.timer2->start();
}

void ExerciseWindow::endSeries()
{
    m_c.cmdFermer->setEnabled(true);
    m_c.timer2->stop();
    m_c.lblMotDép->hide();
    m_c.shape1->hide();
    m_c.shape2->hide();
    saveResult();
    m_c.cmdNE->show();
    if (SeriesState::earnsBravo(m_series.points()))
        m_c.timer1->start();
    else
        m_c.timer4->start();
}

void ExerciseWindow::saveResult()
{
    // The window's own pupil label: the pupil dialog may have changed it
    // during the series, and the line then goes to the new pupil.
    const ResultFile file(pupilName());
    QString error;
    if (!file.append(m_level, m_series.points(), m_services.clock->today(), &error)) {
        m_services.boxes->error(this, error);
        return;
    }
    m_session.applyMenuEvent(MenuEvent::ResultWritten);
}

void ExerciseWindow::onTimer1Tick()
{
    if (m_series.bravoTick())
        m_greetings.showBravo(this);
    else
        m_greetings.closeBravo();
}

void ExerciseWindow::onTimer4Tick()
{
    if (m_series.finTick())
        m_greetings.showFin(this);
    else
        m_greetings.closeFin();
}

void ExerciseWindow::onNE()
{
    m_c.cmdNE->hide();
    m_series.clearTrialNumber();
    m_c.lblNbEssais->clear();
    m_c.lblNbPoints->clear();
    m_c.lblNomElève->clear();
    m_c.progressBar1->setValue(0);
    emit anotherPupilRequested();
    m_c.cmdRecommencer->show();
}

void ExerciseWindow::onRecommencer()
{
    m_c.cmdRecommencer->hide();
    m_c.progressBar1->setValue(0);
    m_series.startSeries();
    m_c.lblNbPoints->setText(QStringLiteral("0"));
    m_c.lblNbEssais->setText(QStringLiteral("1"));
    // No frame around the first item of a restarted series.
    m_c.lblMotDép->show();
    m_draw.startSeries();
    drawItem();
    m_series.resetGreetings();
    m_c.timer1->stop();
    m_c.timer4->stop();
    m_series.startItem();
    m_c.timer2->start();
}

void ExerciseWindow::onFermer()
{
    close();
}

void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    for (QTimer *timer : {m_c.timer1, m_c.timer2, m_c.timer3, m_c.timer4})
        timer->stop();
    // A greeting has no close box: it would otherwise stay on the screen.
    m_greetings.closeShownBy(this);
    QWidget::closeEvent(event);
}
