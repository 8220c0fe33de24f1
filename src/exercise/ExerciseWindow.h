#pragma once

#include "ExerciseControls.h"
#include "ItemDraw.h"
#include "SeriesState.h"
#include "platform/Services.h"

#include <QWidget>

#include <memory>

class GreetingWindows;
class RandomSource;
class Session;
struct LevelInfo;

// One exercise window, driven by a row of the level table: ten trials of
// "see the item, type it from memory, press Enter", the score appended to the
// pupil's result file, then Bravo or Fin. Discarded when closed.
class ExerciseWindow : public QWidget
{
    Q_OBJECT
public:
    ExerciseWindow(int level, Session &session, const Services &services, GreetingWindows &greetings,
                   QWidget *parent = nullptr);
    ~ExerciseWindow() override;

    int level() const { return m_level; }
    const LevelInfo &levelInfo() const { return m_info; }
    QString pupilName() const;
    // The pupil dialog writes the chosen pupil into every window.
    void setPupilName(const QString &name);
    QString className() const;

    // Why this level's list cannot be practised, or empty (see ItemDraw).
    QString wordListProblem() const { return m_draw.problem(); }

    const ExerciseControls &controls() const { return m_c; }

    // The window's state, for tests and the benchmark.
    const QStringList &items() const { return m_draw.items(); }
    const QString &currentItem() const { return m_draw.currentItem(); }
    int drawCount() const { return m_draw.drawCount(); }
    int enterCount() const { return m_series.enterCount(); }
    int trialNumber() const { return m_series.trialNumber(); }
    int points() const { return m_series.points(); }
    int displayTicks() const { return m_series.displayTicks(); }
    int feedbackTicks() const { return m_series.feedbackTicks(); }
    int bravoTicks() const { return m_series.bravoTicks(); }
    int finTicks() const { return m_series.finTicks(); }

public slots:
    void onStart();
    void onRestart();
    void onAnotherPupil();
    void onClose();
    void onInstructions();
    // Enter in the answer box: only the first of a trial is judged.
    void onAnswerEnter();
    void checkAnswer();
    void nextTrial();
    void endSeries();
    void saveResult();

    void onBravoTimerTick();    // Bravo display
    void onDisplayTimerTick();  // display timer
    void onFeedbackTimerTick(); // feedback
    void onFinTimerTick();      // Fin display

signals:
    // "Autre élève": the pupil dialog must open for this window.
    void anotherPupilRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void create();
    void connectControls();
    void drawItem();
    void showAnswerBox();
    void releaseAnswerBoxFocus();
    void copyNamesFromSession();

    int m_level;
    const LevelInfo &m_info;
    Session &m_session;
    Services m_services;
    GreetingWindows &m_greetings;
    ExerciseControls m_c;
    std::unique_ptr<RandomSource> m_random;
    ItemDraw m_draw;
    SeriesState m_series;
};
