/*
 * Keeps one on/off flag per teacher-menu item and changes the flags by applying fixed table rows,
 * one row per menu event. Each row lists item and cell pairs. A cell is either a constant or a
 * condition read from MenuConditions at the moment the row is applied, so its result is not
 * re-evaluated later. Items a row does not name keep their value, and every flag starts on.
 */
#include "TeacherMenuState.h"

namespace {

using I = MenuItem;
using E = MenuEvent;
using V = MenuCell;

// Copies the listed changes into the row's fixed array in list order and counts them, so each list
// must fit within that array's capacity.
constexpr MenuRow makeRow(E event, std::initializer_list<MenuChange> changes)
{
    MenuRow row{event, {}, 0};
    for (const MenuChange &change : changes)
        row.changes[row.count++] = change;
    return row;
}

// A teacher command locks the teacher items, all but mnuChanger, before its
// work; the printing and listing commands leave mnuLectRésultElève alone,
// deletion and the default-pupil commands switch it too.
const std::array<MenuRow, menuEventCount> kRows = {
    makeRow(E::StartLoadFirst,
            {{I::LectRésultElève, V::Off}, {I::LectRésultElèves, V::Off}, {I::ImpRésultElèveChoisi, V::Off},
             {I::ImpRésultatsElèves, V::Off}, {I::SupRésultElevChoisi, V::Off}, {I::SuppRésultatsElèves, V::Off},
             {I::Changer, V::Off}, {I::EleveDefaut, V::Off}, {I::EnleverEleveDefaut, V::Off},
             {I::LevelButtons, V::P}}),
    makeRow(E::DefaultRestored, {{I::LevelButtons, V::On}, {I::LectRésultElève, V::On}}),
    makeRow(E::StartLoadLast, {{I::Label10, V::NotP}}),
    makeRow(E::ClassChoiceOpened, {{I::LectRésultElève, V::Off}}),
    makeRow(E::ClassAccepted, {}),
    makeRow(E::PupilChoiceWithoutClass, {}),
    makeRow(E::PupilChoiceOpened, {{I::LectRésultElève, V::On}, {I::LevelButtons, V::On}}),
    makeRow(E::PupilAccepted, {{I::LectRésultElève, V::R}}),
    makeRow(E::ResultWritten, {{I::LectRésultElève, V::On}}),
    // The default-pupil items are set from the pupil label, then again from
    // the class label: the class label decides.
    makeRow(E::PasswordAccepted,
            {{I::Changer, V::On}, {I::SupRésultElevChoisi, V::P}, {I::ImpRésultElèveChoisi, V::P},
             {I::LectRésultElèves, V::C}, {I::ImpRésultatsElèves, V::C}, {I::SuppRésultatsElèves, V::C},
             {I::EleveDefaut, V::P}, {I::EnleverEleveDefaut, V::P},
             {I::EleveDefaut, V::C}, {I::EnleverEleveDefaut, V::C}}),
    makeRow(E::PasswordRefused, {}),
    makeRow(E::PasswordCancelled,
            {{I::ImpRésultElèveChoisi, V::Off}, {I::LectRésultElèves, V::Off}, {I::ImpRésultatsElèves, V::Off},
             {I::SupRésultElevChoisi, V::Off}, {I::SuppRésultatsElèves, V::Off}, {I::Changer, V::Off},
             {I::EleveDefaut, V::Off}, {I::EnleverEleveDefaut, V::Off}}),
    makeRow(E::EditorQuit, {{I::Changer, V::Off}}),
    makeRow(E::ClassResultsOpened,
            {{I::LectRésultElèves, V::Off}, {I::ImpRésultElèveChoisi, V::Off}, {I::ImpRésultatsElèves, V::Off},
             {I::SupRésultElevChoisi, V::Off}, {I::SuppRésultatsElèves, V::Off}, {I::EleveDefaut, V::Off},
             {I::EnleverEleveDefaut, V::Off}}),
    makeRow(E::PupilPrintChosen,
            {{I::ImpRésultElèveChoisi, V::Off}, {I::LectRésultElèves, V::Off}, {I::ImpRésultatsElèves, V::Off},
             {I::SupRésultElevChoisi, V::Off}, {I::SuppRésultatsElèves, V::Off}, {I::EleveDefaut, V::Off},
             {I::EnleverEleveDefaut, V::Off}}),
    makeRow(E::ClassPrintChosen,
            {{I::ImpRésultElèveChoisi, V::Off}, {I::LectRésultElèves, V::Off}, {I::ImpRésultatsElèves, V::Off},
             {I::SupRésultElevChoisi, V::Off}, {I::SuppRésultatsElèves, V::Off}, {I::EleveDefaut, V::Off},
             {I::EnleverEleveDefaut, V::Off}}),
    makeRow(E::PupilDeletionChosen,
            {{I::ImpRésultElèveChoisi, V::Off}, {I::LectRésultElèves, V::Off}, {I::ImpRésultatsElèves, V::Off},
             {I::SupRésultElevChoisi, V::Off}, {I::SuppRésultatsElèves, V::Off}, {I::LectRésultElève, V::Off},
             {I::EleveDefaut, V::Off}, {I::EnleverEleveDefaut, V::Off}}),
    makeRow(E::PupilDeletionDone, {{I::LevelButtons, V::Off}}),
    makeRow(E::ClassDeletionChosen,
            {{I::ImpRésultElèveChoisi, V::Off}, {I::LectRésultElèves, V::Off}, {I::ImpRésultatsElèves, V::Off},
             {I::SupRésultElevChoisi, V::Off}, {I::SuppRésultatsElèves, V::Off}, {I::LectRésultElève, V::Off},
             {I::EleveDefaut, V::Off}, {I::EnleverEleveDefaut, V::Off}}),
    makeRow(E::ClassDeletionDone, {{I::LevelButtons, V::Off}}),
    makeRow(E::DefaultSet,
            {{I::LectRésultElève, V::On}, {I::LectRésultElèves, V::Off}, {I::ImpRésultElèveChoisi, V::Off},
             {I::ImpRésultatsElèves, V::Off}, {I::SupRésultElevChoisi, V::Off}, {I::SuppRésultatsElèves, V::Off},
             {I::EleveDefaut, V::Off}, {I::EnleverEleveDefaut, V::Off}}),
    makeRow(E::DefaultRemoved,
            {{I::LectRésultElève, V::Off}, {I::LectRésultElèves, V::Off}, {I::ImpRésultElèveChoisi, V::Off},
             {I::ImpRésultatsElèves, V::Off}, {I::SupRésultElevChoisi, V::Off}, {I::SuppRésultatsElèves, V::Off},
             {I::EleveDefaut, V::Off}, {I::EnleverEleveDefaut, V::Off}}),
};

// Turns a cell into a flag. On and Off are fixed, P and NotP read whether a pupil is shown, C
// reads whether a class is shown, and R reads whether a result exists. Any value outside the
// switch yields false.
bool evaluate(MenuCell cell, const MenuConditions &c)
{
    switch (cell) {
    case MenuCell::On: return true;
    case MenuCell::Off: return false;
    case MenuCell::P: return c.pupilShown;
    case MenuCell::C: return c.classShown;
    case MenuCell::R: return c.resultExists;
    case MenuCell::NotP: return !c.pupilShown;
    }
    return false;
}

} // namespace

// Every flag starts on, so an item that no applied row has named yet stays usable.
TeacherMenuState::TeacherMenuState()
{
    m_on.fill(true);
}

const MenuRow &TeacherMenuState::row(MenuEvent event)
{
    // Events are numbered from 1, so event n reads kRows[n-1]. kRows must therefore list exactly
    // one row per event in the enum's order, with StartLoadFirst as the first row.
    return kRows[std::size_t(int(event) - 1)];
}

void TeacherMenuState::apply(MenuEvent event, const MenuConditions &conditions)
{
    // A row with no changes, such as PasswordRefused or ClassAccepted, leaves every flag as it
    // was.
    const MenuRow &r = row(event);
    // Changes are applied in list order, so an item named twice keeps the last value. On
    // PasswordAccepted with a pupil shown but no class, EleveDefaut is first set on by P and then
    // set off by C.
    for (std::size_t i = 0; i < r.count; ++i)
        m_on[std::size_t(r.changes[i].item)] = evaluate(r.changes[i].cell, conditions);
}
