#pragma once

#include <array>
#include <cstddef>

// Which items of the start page can be used is decided by many commands,
// each switching a few items. This table is the single rule: one row per
// event, the changes of a row in the order its command makes them.

// The columns of the table: one switch each. Other menu items follow one of
// these (see MenuTable).
enum class MenuSwitch {
    WordListEditors,    // mnuChanger
    PupilResults,       // mnuLectRésultElève
    PrintPupilResults,  // mnuImpRésultElèveChoisi
    ClassResults,       // mnuLectRésultElèves
    PrintClassResults,  // mnuImpRésultatsElèves
    DeletePupilResults, // mnuSupRésultElevChoisi
    DeleteClassResults, // mnuSuppRésultatsElèves
    SetDefaultPupil,    // mnuEleveDefaut
    RemoveDefaultPupil, // mnuEnleverEleveDefaut
    LevelButtons,       // the level buttons, always switched together
    ChooseNameHint,     // visibility of the hint Label10
};
constexpr std::size_t menuSwitchCount = 11;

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
    // The class tools: import, rename, remove, export.
    ClassToolChosen,
    CurrentPupilRemoved,
};
constexpr int menuEventCount = 24;

// What a cell does: On/Off, or follow a condition read at the moment of the event.
enum class SwitchRule {
    On,
    Off,
    IfPupil,      // a pupil is shown
    IfClass,      // a class is shown
    IfResultFile, // the pupil just accepted has a result file
    UnlessPupil,  // exactly when no pupil is shown
};

struct MenuConditions
{
    bool pupilShown = false;
    bool classShown = false;
    bool resultExists = false;
};

struct MenuChange
{
    MenuSwitch item;
    SwitchRule rule;
};

// The longest row of the table.
constexpr std::size_t maxChangesPerRow = 12;

struct MenuRow
{
    MenuEvent event;
    std::array<MenuChange, maxChangesPerRow> changes;
    std::size_t count;
};

class TeacherMenuState
{
public:
    TeacherMenuState();

    static const MenuRow &row(MenuEvent event);

    void apply(MenuEvent event, const MenuConditions &conditions);
    bool isOn(MenuSwitch item) const { return m_on[std::size_t(item)]; }

private:
    // As designed, every item is enabled and the hint visible until row 1 runs.
    std::array<bool, menuSwitchCount> m_on;
};
