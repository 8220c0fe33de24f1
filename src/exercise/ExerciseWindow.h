#pragma once

#include <QWidget>

class StartPage;

// One exercise window, driven by a row of the level table.
// (Skeleton: the trial cycle comes with the exercise engine.)
class ExerciseWindow : public QWidget
{
    Q_OBJECT
public:
    ExerciseWindow(int level, StartPage &startPage, QWidget *parent = nullptr);

    int level() const { return m_level; }
    QString pupilName() const { return m_pupil; }
    // The pupil dialog writes the chosen pupil into every window.
    void setPupilName(const QString &name) { m_pupil = name; }

signals:
    // "Autre élève": the pupil dialog must open for this window.
    void anotherPupilRequested();

private:
    int m_level;
    StartPage &m_startPage;
    QString m_pupil;
};
