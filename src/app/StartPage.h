#pragma once

#include "TeacherMenuState.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class AboutBox;
class QAction;
class QLabel;
class QPushButton;
class QTimer;
class DefaultPupilFile;

// frmDébut: the main window. Its labels hold the current class and pupil,
// its mnuSons the sound switch; every other window reads them from here.
// Closing it only hides it: the other windows keep reading its labels.
class StartPage : public QMainWindow
{
    Q_OBJECT
public:
    explicit StartPage(QWidget *parent = nullptr);

    // The start-up sequence: blink, row 1, restore of the default pupil, row 3.
    void load(const DefaultPupilFile &defaults);

    QString currentClass() const;
    QString currentPupil() const;
    void setCurrentClass(const QString &name);
    void setCurrentPupil(const QString &name);
    bool soundsOn() const;

    // Runs one row of the menu table with the conditions read now.
    void applyMenuEvent(MenuEvent event, bool resultExists = false);
    const TeacherMenuState &menuState() const { return m_menu; }

    QAction *action(const QString &objectName) const;
    QPushButton *levelButton(int level) const { return m_levelButtons[std::size_t(level - 1)]; }

    int titleTicks() const { return m_titleTicks; }
    QTimer *titleTimer() const { return m_timer1; }

public slots:
    void onTimer1Tick();
    void onApropos();

signals:
    void levelRequested(int level);
    void quitRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void syncMenuState();

    TeacherMenuState m_menu;
    QLabel *m_lblTitre = nullptr;
    QLabel *m_lblNomEleve = nullptr;
    QLabel *m_lblClasse = nullptr;
    QLabel *m_label10 = nullptr;
    QAction *m_mnuSons = nullptr;
    std::array<QPushButton *, 10> m_levelButtons{};
    QTimer *m_timer1 = nullptr;
    int m_titleTicks = 0;
    QPointer<AboutBox> m_about;
};
