#pragma once

#include "TeacherMenuState.h"

#include <QObject>
#include <QString>

// What the program knows of the moment: the current class and pupil, the
// pupil last accepted in the pupil dialog, the sound switch and which
// teacher commands are usable. Windows show it and commands change it; no
// window reads another window's controls.
class Session : public QObject
{
    Q_OBJECT
public:
    explicit Session(QObject *parent = nullptr);

    QString currentClass() const { return m_class; }
    QString currentPupil() const { return m_pupil; }
    void setCurrentClass(const QString &name);
    void setCurrentPupil(const QString &name);

    // The pupil of the last accepted OK of the pupil dialog, empty until
    // then. It outlives a change of class and a deletion, and a pupil
    // restored from DEFAUT.txt never reaches it: printing "the chosen
    // pupil" reads it, not the current pupil.
    QString acceptedPupil() const { return m_acceptedPupil; }
    // The pupil dialog's OK: the pupil becomes the current one and the
    // accepted one; pupilAccepted() tells the exercise windows.
    void acceptPupil(const QString &name);

    // A pupil renamed by the teacher: the current and accepted pupils of that
    // name take the new one, and pupilRenamed() tells the exercise windows,
    // whose next series then goes to the renamed result file.
    void renamePupil(const QString &oldName, const QString &newName);

    bool soundsOn() const { return m_soundsOn; }
    void setSoundsOn(bool on);

    // Runs one row of the teacher-menu table with the conditions read now.
    void applyMenuEvent(MenuEvent event, bool resultExists = false);
    bool isOn(MenuSwitch item) const { return m_menu.isOn(item); }
    const TeacherMenuState &menuState() const { return m_menu; }

signals:
    void classChanged(const QString &name);
    void pupilChanged(const QString &name);
    void pupilAccepted(const QString &name);
    void pupilRenamed(const QString &oldName, const QString &newName);
    void soundsChanged(bool on);
    void menuStateChanged();

private:
    QString m_class;
    QString m_pupil;
    QString m_acceptedPupil;
    bool m_soundsOn = false; // off at every start
    TeacherMenuState m_menu;
};
