/*
 * Holds the teacher-menu table and applies it: kRows gives one row of switch changes per
 * MenuEvent, built by makeRow at compile time, and apply() looks up the event's row and sets each
 * listed switch from its rule and the conditions passed in. Switches a row does not list keep
 * their state, so the state after a run of events depends on every earlier row. The static_assert
 * ties the table's order to the enum, which row() needs for its index arithmetic.
 */
#include "TeacherMenuState.h"

namespace {

using I = MenuSwitch;
using E = MenuEvent;
using V = SwitchRule;

// Copies the listed changes into the fixed array and records how many there are; the unused slots
// stay value-initialised and apply() never reads past count.
constexpr MenuRow makeRow(E event, std::initializer_list<MenuChange> changes)
{
    MenuRow row{event, {}, 0};
    for (const MenuChange &change : changes) {
        // kRows is constexpr, and a throw cannot take part in its constant evaluation, so a row
        // longer than maxChangesPerRow stops the build instead of running.
        if (row.count == maxChangesPerRow)
            throw "a row of the menu table has more changes than maxChangesPerRow";
        row.changes[row.count++] = change;
    }
    return row;
}

// A teacher command locks the teacher items, all but mnuChanger, before its
// work; the printing and listing commands leave mnuLectRésultElève alone,
// deletion and the default-pupil commands switch it too.
constexpr std::array<MenuRow, menuEventCount> kRows = {
    makeRow(E::StartLoadFirst, {{I::PupilResults, V::Off},
                                {I::ClassResults, V::Off},
                                {I::PrintPupilResults, V::Off},
                                {I::PrintClassResults, V::Off},
                                {I::DeletePupilResults, V::Off},
                                {I::DeleteClassResults, V::Off},
                                {I::WordListEditors, V::Off},
                                {I::SetDefaultPupil, V::Off},
                                {I::RemoveDefaultPupil, V::Off},
                                {I::LevelButtons, V::IfPupil}}),
    makeRow(E::DefaultRestored, {{I::LevelButtons, V::On}, {I::PupilResults, V::On}}),
    makeRow(E::StartLoadLast, {{I::ChooseNameHint, V::UnlessPupil}}),
    makeRow(E::ClassChoiceOpened, {{I::PupilResults, V::Off}}),
    makeRow(E::ClassAccepted, {}),
    makeRow(E::PupilChoiceWithoutClass, {}),
    makeRow(E::PupilChoiceOpened, {{I::PupilResults, V::On}, {I::LevelButtons, V::On}}),
    makeRow(E::PupilAccepted, {{I::PupilResults, V::IfResultFile}}),
    makeRow(E::ResultWritten, {{I::PupilResults, V::On}}),
    // The default-pupil items are set from the pupil label, then again from
    // the class label: the class label decides.
    makeRow(E::PasswordAccepted, {{I::WordListEditors, V::On},
                                  {I::DeletePupilResults, V::IfPupil},
                                  {I::PrintPupilResults, V::IfPupil},
                                  {I::ClassResults, V::IfClass},
                                  {I::PrintClassResults, V::IfClass},
                                  {I::DeleteClassResults, V::IfClass},
                                  {I::SetDefaultPupil, V::IfPupil},
                                  {I::RemoveDefaultPupil, V::IfPupil},
                                  {I::SetDefaultPupil, V::IfClass},
                                  {I::RemoveDefaultPupil, V::IfClass}}),
    makeRow(E::PasswordRefused, {}),
    makeRow(E::PasswordCancelled, {{I::PrintPupilResults, V::Off},
                                   {I::ClassResults, V::Off},
                                   {I::PrintClassResults, V::Off},
                                   {I::DeletePupilResults, V::Off},
                                   {I::DeleteClassResults, V::Off},
                                   {I::WordListEditors, V::Off},
                                   {I::SetDefaultPupil, V::Off},
                                   {I::RemoveDefaultPupil, V::Off}}),
    makeRow(E::EditorQuit, {{I::WordListEditors, V::Off}}),
    makeRow(E::ClassResultsOpened, {{I::ClassResults, V::Off},
                                    {I::PrintPupilResults, V::Off},
                                    {I::PrintClassResults, V::Off},
                                    {I::DeletePupilResults, V::Off},
                                    {I::DeleteClassResults, V::Off},
                                    {I::SetDefaultPupil, V::Off},
                                    {I::RemoveDefaultPupil, V::Off}}),
    makeRow(E::PupilPrintChosen, {{I::PrintPupilResults, V::Off},
                                  {I::ClassResults, V::Off},
                                  {I::PrintClassResults, V::Off},
                                  {I::DeletePupilResults, V::Off},
                                  {I::DeleteClassResults, V::Off},
                                  {I::SetDefaultPupil, V::Off},
                                  {I::RemoveDefaultPupil, V::Off}}),
    makeRow(E::ClassPrintChosen, {{I::PrintPupilResults, V::Off},
                                  {I::ClassResults, V::Off},
                                  {I::PrintClassResults, V::Off},
                                  {I::DeletePupilResults, V::Off},
                                  {I::DeleteClassResults, V::Off},
                                  {I::SetDefaultPupil, V::Off},
                                  {I::RemoveDefaultPupil, V::Off}}),
    makeRow(E::PupilDeletionChosen, {{I::PrintPupilResults, V::Off},
                                     {I::ClassResults, V::Off},
                                     {I::PrintClassResults, V::Off},
                                     {I::DeletePupilResults, V::Off},
                                     {I::DeleteClassResults, V::Off},
                                     {I::PupilResults, V::Off},
                                     {I::SetDefaultPupil, V::Off},
                                     {I::RemoveDefaultPupil, V::Off}}),
    makeRow(E::PupilDeletionDone, {{I::LevelButtons, V::Off}}),
    makeRow(E::ClassDeletionChosen, {{I::PrintPupilResults, V::Off},
                                     {I::ClassResults, V::Off},
                                     {I::PrintClassResults, V::Off},
                                     {I::DeletePupilResults, V::Off},
                                     {I::DeleteClassResults, V::Off},
                                     {I::PupilResults, V::Off},
                                     {I::SetDefaultPupil, V::Off},
                                     {I::RemoveDefaultPupil, V::Off}}),
    makeRow(E::ClassDeletionDone, {{I::LevelButtons, V::Off}}),
    makeRow(E::DefaultSet, {{I::PupilResults, V::On},
                            {I::ClassResults, V::Off},
                            {I::PrintPupilResults, V::Off},
                            {I::PrintClassResults, V::Off},
                            {I::DeletePupilResults, V::Off},
                            {I::DeleteClassResults, V::Off},
                            {I::SetDefaultPupil, V::Off},
                            {I::RemoveDefaultPupil, V::Off}}),
    makeRow(E::DefaultRemoved, {{I::PupilResults, V::Off},
                                {I::ClassResults, V::Off},
                                {I::PrintPupilResults, V::Off},
                                {I::PrintClassResults, V::Off},
                                {I::DeletePupilResults, V::Off},
                                {I::DeleteClassResults, V::Off},
                                {I::SetDefaultPupil, V::Off},
                                {I::RemoveDefaultPupil, V::Off}}),
    // The class tools lock as the class results window does; removing the
    // shown pupil then leaves the page as a pupil's deletion does.
    makeRow(E::ClassToolChosen, {{I::ClassResults, V::Off},
                                 {I::PrintPupilResults, V::Off},
                                 {I::PrintClassResults, V::Off},
                                 {I::DeletePupilResults, V::Off},
                                 {I::DeleteClassResults, V::Off},
                                 {I::SetDefaultPupil, V::Off},
                                 {I::RemoveDefaultPupil, V::Off}}),
    makeRow(E::CurrentPupilRemoved, {{I::PupilResults, V::Off}, {I::LevelButtons, V::Off}}),
};

// Checks that row i holds event i + 1. A row left out leaves the array's last row
// value-initialised with event 0 and shifts the rest, and rows out of order mismatch, so either
// fails; more rows than menuEventCount do not compile at all.
constexpr bool rowsInEventOrder()
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (int(kRows[i].event) != int(i) + 1)
            return false;
    }
    return true;
}
// Fails the build, not a run, so a table edit that breaks the order is caught before row() can
// return a wrong row.
static_assert(rowsInEventOrder(), "the menu table has one row per event, in event order");

// Turns one cell into on or off; only IfPupil, IfClass, IfResultFile and UnlessPupil look at the
// conditions, which apply() passes exactly as it got them. UnlessPupil is the inverse of IfPupil:
// in StartLoadLast, the hint shows exactly when no pupil is shown.
bool evaluate(SwitchRule rule, const MenuConditions &c)
{
    switch (rule) {
    case SwitchRule::On:
        return true;
    case SwitchRule::Off:
        return false;
    case SwitchRule::IfPupil:
        return c.pupilShown;
    case SwitchRule::IfClass:
        return c.classShown;
    case SwitchRule::IfResultFile:
        return c.resultExists;
    case SwitchRule::UnlessPupil:
        return !c.pupilShown;
    }
    // Reached only for a value outside the enumerators, which then switches the item off.
    return false;
}

} // namespace

TeacherMenuState::TeacherMenuState()
{
    // Every switch starts on, so isOn() reports each item usable until StartLoadFirst runs; that
    // row does not touch ChooseNameHint, which stays visible until StartLoadLast decides.
    m_on.fill(true);
}

const MenuRow &TeacherMenuState::row(MenuEvent event)
{
    // Events number from 1, so event N is kRows[N - 1], and the static_assert guarantees that row
    // is N's; the event must be one of the enumerators, or the index leaves the array.
    return kRows[std::size_t(int(event) - 1)];
}

// Applies the row's changes one by one in table order, so when an item appears twice the later
// cell wins. In PasswordAccepted, SetDefaultPupil is set from IfPupil and then from IfClass: with
// a pupil shown and no class it ends off. In StartLoadFirst, with a pupil shown, only LevelButtons
// ends on among the listed items.
void TeacherMenuState::apply(MenuEvent event, const MenuConditions &conditions)
{
    const MenuRow &r = row(event);
    for (std::size_t i = 0; i < r.count; ++i)
        m_on[std::size_t(r.changes[i].item)] = evaluate(r.changes[i].rule, conditions);
}
