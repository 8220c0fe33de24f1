#pragma once

#include "core/LevelTable.h"
#include "core/MenuTable.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class AboutBox;
class QAction;
class QLabel;
class QPushButton;
class QTimer;
class Session;

// frmDébut, the main window: one view of the session. Its labels show the
// current class and pupil, mnuSons the sound switch, and the teacher-menu
// state decides which of its items can be used. Closing it only hides it.
class StartPage : public QMainWindow
{
    Q_OBJECT
public:
    explicit StartPage(Session &session, QWidget *parent = nullptr);

    // The title blinks from the start.
    void startBlinking();

    QAction *action(MenuId id) const { return m_actions[std::size_t(id)]; }
    QPushButton *levelButton(int level) const { return m_levelButtons[std::size_t(level - 1)]; }

    int titleTicks() const { return m_titleTicks; }
    QTimer *titleTimer() const { return m_titleTimer; }

public slots:
    void onTitleTimerTick();
    void onAbout();

signals:
    // Once, after the window's first paint.
    void firstPainted();
    void levelRequested(int level);
    void editLevelRequested(int level);
    void quitRequested();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void createMenus();
    void syncMenuState();

    Session &m_session;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_pupilNameLabel = nullptr;
    QLabel *m_classLabel = nullptr;
    QLabel *m_chooseNameHint = nullptr;
    std::array<QAction *, menuIdCount> m_actions{};
    std::array<QPushButton *, levels::count> m_levelButtons{};
    QTimer *m_titleTimer = nullptr;
    int m_titleTicks = 0;
    bool m_painted = false;
    QPointer<AboutBox> m_about;
};
