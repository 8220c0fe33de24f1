#pragma once

#include <array>
#include <cstddef>

// Which items of the start page can be used is decided by many commands,
// each switching a few items. This table is the single rule: one row per
// event, the changes of a row in the order its command makes them.

enum class MenuItem {
    Changer,
    LectRésultElève,
    ImpRésultElèveChoisi,
    LectRésultElèves,
    ImpRésultatsElèves,
    SupRésultElevChoisi,
    SuppRésultatsElèves,
    EleveDefaut,
    EnleverEleveDefaut,
    LevelButtons, // cmd1 .. cmd10, always switched together
    Label10,      // visibility of the hint
};
constexpr std::size_t menuItemCount = 11;

enum class MenuEvent {
    StartLoadFirst = 1,
    DefaultRestored,
    StartLoadLast,
    ClassChoiceOpened,
    ClassAccepted,
    PupilChoiceWithoutClass,
    PupilChoiceOpened,
    PupilAccepted,
    ResultWritten,
    PasswordAccepted,
    PasswordRefused,
    PasswordCancelled,
    EditorQuit,
    ClassResultsOpened,
    PupilPrintChosen,
    ClassPrintChosen,
    PupilDeletionChosen,
    PupilDeletionDone,
    ClassDeletionChosen,
    ClassDeletionDone,
    DefaultSet,
    DefaultRemoved,
};
constexpr int menuEventCount = 22;

// What a cell does: On/Off, or follow a condition read at the moment of the event.
enum class MenuCell {
    On,
    Off,
    P,    // a pupil is shown
    C,    // a class is shown
    R,    // the pupil just accepted has a result file
    NotP, // visible exactly when no pupil is shown
};

struct MenuConditions
{
    bool pupilShown = false;  // P
    bool classShown = false;  // C
    bool resultExists = false; // R
};

struct MenuChange
{
    MenuItem item;
    MenuCell cell;
};

struct MenuRow
{
    MenuEvent event;
    std::array<MenuChange, 12> changes;
    std::size_t count;
};

class TeacherMenuState
{
public:
    TeacherMenuState();

    static const MenuRow &row(MenuEvent event);

    void apply(MenuEvent event, const MenuConditions &conditions);
    bool isOn(MenuItem item) const { return m_on[std::size_t(item)]; }

private:
    // As designed, every item is enabled and the hint visible until row 1 runs.
    std::array<bool, menuItemCount> m_on;
};
