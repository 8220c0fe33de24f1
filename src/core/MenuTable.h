#pragma once

#include "LevelTable.h"
#include "TeacherMenuState.h"

#include <array>
#include <cstddef>
#include <optional>

// Every menu and menu item of the start page, as data: the start page builds
// its menu bar from this table, and the program reaches an item by its
// identifier, never by its name.
enum class MenuId {
    FileMenu,    // mnuFichier
    Sounds,      // mnuSons (checkable)
    EditorsMenu, // mnuChanger, one item per level
    EditLevelFirst,
    EditLevelLast = EditLevelFirst + levels::count - 1,
    CloseStartPage, // mnuQuitter
    PupilsMenu,     // mnuElèves
    ChooseClass,
    ChoosePupil,
    ShowPupilResults,
    ShowProgress,
    PupilsSeparator,
    PrintPupilResults,
    ShowClassResults,
    PrintClassResults,
    DeletePupilResults,
    DeleteClassResults,
    TeacherToolsSeparator,
    ImportPupils,
    RenamePupil,
    RemovePupil,
    ExportResults,
    OptionsMenu,
    SetDefaultPupil,
    RemoveDefaultPupil,
    PasswordMenu,
    EnterPassword,
    ChangePassword,
    LockTeacher,
    HelpMenu,
    About,
};
constexpr std::size_t menuIdCount = std::size_t(MenuId::About) + 1;

namespace menus {

enum class Kind {
    Menu,
    Item,
    CheckableItem,
    Separator
};

struct Entry
{
    MenuId id;
    MenuId parent; // the menu that holds it; a top menu names itself
    Kind kind;
    const char *name;    // objectName
    const char *caption; // "&" marks the access key; nullptr: the level number
    // The switch of the teacher-menu table that enables the item, if any.
    std::optional<MenuSwitch> follows;
};

// In menu-bar order: a menu comes before its items.
const std::array<Entry, menuIdCount> &all();
const Entry &entry(MenuId id);

constexpr MenuId editLevel(int level)
{
    return MenuId(int(MenuId::EditLevelFirst) + level - 1);
}
// The level of an EditLevel item, or 0.
constexpr int levelOf(MenuId id)
{
    return id >= MenuId::EditLevelFirst && id <= MenuId::EditLevelLast ? int(id) - int(MenuId::EditLevelFirst) + 1 : 0;
}

} // namespace menus
