/*
 * Builds the fixed-size main window from twip coordinates: the title, the pupil and class labels,
 * a hint, one button and caption per level from the level table, a quit button and a half-second
 * blink timer. The menu bar is then built from the menu table. The session drives the labels, the
 * sound check mark and, through syncMenuState, which actions and level buttons are enabled. The
 * level buttons, quit button and level-edit items only emit requests for others to handle, and the
 * window reports its first paint once.
 */
#include "StartPage.h"

#include "AboutBox.h"
#include "core/LevelTable.h"
#include "core/Session.h"
#include "platform/Twips.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/OutlineShape.h"
#include "widgets/WindowStyle.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

using windowstyle::addLabel;

namespace {

const QColor kRed = colors::rgb(255, 0, 0);
const QColor kBlue = colors::rgb(0, 0, 255);

} // namespace

StartPage::StartPage(Session &session, QWidget *parent)
    : QMainWindow(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("frmDébut"));
    setWindowTitle(QStringLiteral("SCRIBOLINE    Février 2007"));
    createControls();
    createMenus();
    // The client area is fixed; the menu bar comes on top of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // From here on the labels and the sound mark follow the session, and the explicit sets below
    // cover the values the session held before these connections existed.
    connect(&m_session, &Session::classChanged, m_classLabel, &QLabel::setText);
    connect(&m_session, &Session::pupilChanged, m_pupilNameLabel, &QLabel::setText);
    connect(&m_session, &Session::menuStateChanged, this, &StartPage::syncMenuState);
    QAction *sounds = action(MenuId::Sounds);
    // Toggling the action and the session's soundsChanged feed each other, and the loop stops
    // because QAction emits toggled only when its checked state really changes.
    connect(sounds, &QAction::toggled, &m_session, &Session::setSoundsOn);
    connect(&m_session, &Session::soundsChanged, sounds, &QAction::setChecked);
    m_classLabel->setText(m_session.currentClass());
    m_pupilNameLabel->setText(m_session.currentPupil());
    sounds->setChecked(m_session.soundsOn());
}

void StartPage::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The twips helpers turn the form's units into pixels, and 11850 by 8160 twips is the client
    // area whose size the layout keeps fixed.
    client->setFixedSize(twips::size(11850, 8160));
    windowstyle::setBackground(client, colors::rgb(255, 255, 0));
    client->setFont(fonts::font(fonts::timesNewRoman, 12));
    setCentralWidget(client);

    m_titleLabel = addLabel(client, QStringLiteral("lblTitre"), QStringLiteral(" SCRIBOLINE "), 1410, 360, 4665, 885,
                            fonts::font(fonts::timesNewRoman, 36), kRed, Qt::white);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    windowstyle::setSingleBorder(m_titleLabel);
    // The outline starts 45 twips left of the title at 1365 and ends at 6165, against the title's
    // right edge at 6075.
    new OutlineShape(client, QStringLiteral("Shape1"), twips::rect(1365, 360, 4800, 855), 5,
                     palette().color(QPalette::WindowText));

    m_pupilNameLabel = addLabel(client, QStringLiteral("lblNomElève"), QString(), 7560, 555, 3975, 495,
                                fonts::font(fonts::timesNewRoman, 18.75, true), kBlue, colors::rgb(192, 192, 255));
    m_pupilNameLabel->setToolTip(QStringLiteral("Pour faire appraître ton nom ici, utilise le menu Elèves."));
    m_pupilNameLabel->setAlignment(Qt::AlignCenter);
    windowstyle::setSingleBorder(m_pupilNameLabel);

    m_classLabel = addLabel(client, QStringLiteral("lblClasse"), QString(), 8640, 2292, 1815, 495,
                            fonts::font(fonts::timesNewRoman, 18.75, true), {}, colors::rgb(255, 224, 192));
    m_classLabel->setToolTip(QStringLiteral("Pour faire apparaître ici le nom de ta classe, utilise le menu Elèves."));
    m_classLabel->setAlignment(Qt::AlignCenter);
    windowstyle::setSingleBorder(m_classLabel);

    m_chooseNameHint = addLabel(client, QStringLiteral("Label10"),
                                QStringLiteral("Tu dois d'abord choisir le nom de ta classe et ton nom. Pour cela, "
                                               "utilise le menu Elèves."),
                                7980, 4029, 3135, 1335, fonts::font(fonts::timesNewRoman, 14.25, true),
                                colors::rgb(192, 0, 192), Qt::white);
    m_chooseNameHint->setAlignment(Qt::AlignCenter);
    m_chooseNameHint->setWordWrap(true);

    // Each row of the level table gives one numbered button and one caption, placed at that row's
    // tops. row.level must run from 1 to levels::count, because it indexes m_levelButtons from
    // zero.
    for (const LevelInfo &row : levels::all()) {
        auto *button = new QPushButton(QString::number(row.level), client);
        button->setObjectName(QStringLiteral("cmd%1").arg(row.level));
        button->setGeometry(twips::rect(240, row.startPage.buttonTop, 495, 495));
        button->setFont(fonts::font(fonts::timesNewRoman, 18));
        button->setToolTip(QStringLiteral("Clique ici pour passer au niveau indiqué."));
        // Outside a dialog a focused button takes only Space: a pupil who
        // tabs to a level presses Enter.
        button->setAutoDefault(true);
        // The level is captured by value, so each button emits its own number.
        connect(button, &QPushButton::clicked, this, [this, level = row.level] { emit levelRequested(level); });
        m_levelButtons[std::size_t(row.level - 1)] = button;

        QLabel *label = addLabel(client, QString::fromLatin1(row.startPage.labelName),
                                 QString::fromUtf8(row.startPage.labelText), 960, row.startPage.labelTop, 0, 0,
                                 fonts::font(fonts::timesNewRoman, 17.25), colors::rgb(0, 0, 192), Qt::white);
        // The label is created with a width and height of 0 and then sized to its text.
        windowstyle::sizeToText(label);
    }

    auto *quit = new QPushButton(QStringLiteral("&Quitter"), client);
    quit->setObjectName(QStringLiteral("cmdQuitter"));
    quit->setGeometry(twips::rect(8580, 6608, 1935, 735));
    quit->setFont(fonts::font(fonts::msSansSerif, 18));
    quit->setToolTip(QStringLiteral("Clique ici pour quitter le logiciel."));
    quit->setAutoDefault(true);
    connect(quit, &QPushButton::clicked, this, &StartPage::quitRequested);

    m_titleTimer = new QTimer(this);
    m_titleTimer->setObjectName(QStringLiteral("Timer1"));
    m_titleTimer->setTimerType(Qt::PreciseTimer);
    // Each tick comes every 500 ms, so each colour of the title shows for half a second.
    m_titleTimer->setInterval(500);
    connect(m_titleTimer, &QTimer::timeout, this, &StartPage::onTitleTimerTick);
}

void StartPage::createMenus()
{
    // This holds the menus met so far, by id. An entry's parent must come before it in the menu
    // table, or its slot here is still null when the entry needs it.
    std::array<QMenu *, menuIdCount> menusById{};
    for (const menus::Entry &entry : menus::all()) {
        const int level = menus::levelOf(entry.id);
        // Level entries take their name and caption from the number: level 3 gives mnuNiveau3 with
        // caption 3. Other entries take both from the table.
        const QString name = level ? QStringLiteral("mnuNiveau%1").arg(level) : QString::fromUtf8(entry.name);
        const QString caption = level ? QString::number(level) : QString::fromUtf8(entry.caption);
        QMenu *parent = menusById[std::size_t(entry.parent)];
        QAction *action = nullptr;
        switch (entry.kind) {
        case menus::Kind::Menu: {
            // An entry whose parent is itself is a top-level menu on the bar, and any other menu
            // is nested in its parent.
            QMenu *menu = entry.parent == entry.id ? menuBar()->addMenu(caption) : parent->addMenu(caption);
            menu->setObjectName(name);
            menusById[std::size_t(entry.id)] = menu;
            action = menu->menuAction();
            break;
        }
        case menus::Kind::Separator:
            action = parent->addSeparator();
            break;
        case menus::Kind::Item:
        case menus::Kind::CheckableItem:
            action = parent->addAction(caption);
            action->setCheckable(entry.kind == menus::Kind::CheckableItem);
            break;
        }
        // Each case above leaves an action, which is stored by id, so action() also returns menus
        // and separators.
        action->setObjectName(name);
        m_actions[std::size_t(entry.id)] = action;
    }
    connect(action(MenuId::CloseStartPage), &QAction::triggered, this, &QWidget::close);
    connect(action(MenuId::About), &QAction::triggered, this, &StartPage::onAbout);
    // There is one edit item per level, and each emits its own level number.
    for (int level = 1; level <= levels::count; ++level) {
        connect(action(menus::editLevel(level)), &QAction::triggered, this,
                [this, level] { emit editLevelRequested(level); });
    }
}

void StartPage::startBlinking()
{
    m_titleTimer->start();
}

void StartPage::syncMenuState()
{
    // Only entries with a follows switch are touched here; the others keep whatever enabled state
    // they already have.
    for (const menus::Entry &entry : menus::all()) {
        if (entry.follows)
            action(entry.id)->setEnabled(m_session.isOn(*entry.follows));
    }
    // All the level buttons share one switch.
    for (QPushButton *button : m_levelButtons)
        button->setEnabled(m_session.isOn(MenuSwitch::LevelButtons));
    m_chooseNameHint->setVisible(m_session.isOn(MenuSwitch::ChooseNameHint));
}

void StartPage::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Enabling the page enables its sub-menus, and a sub-menu turns its own
    // item (mnuChanger) back on whatever the table says: put the table back.
    if (event->type() == QEvent::EnabledChange)
        syncMenuState();
}

void StartPage::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    // m_painted makes firstPainted fire only on the first paint, after the base class has painted.
    if (!m_painted) {
        m_painted = true;
        emit firstPainted();
    }
}

void StartPage::onTitleTimerTick()
{
    // Odd ticks paint the title blue and even ticks paint it red, so tick 1 is blue, tick 2 is
    // red, and the colour flips every 500 ms.
    ++m_titleTicks;
    windowstyle::setForeground(m_titleLabel, m_titleTicks % 2 ? kBlue : kRed);
}

void StartPage::onAbout()
{
    // m_about is a QPointer, so it becomes null if the box is deleted and a new one is made.
    // Otherwise the same box is shown again and brought to the front.
    if (!m_about)
        m_about = new AboutBox(this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}
