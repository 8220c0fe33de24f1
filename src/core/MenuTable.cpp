/*
 * Builds the whole menu description at compile time, one Entry per MenuId, and serves it through
 * all() and entry(). The table joins three parts in a fixed order: the head of the file menu, one
 * editor item per level, then the remaining menus. Two static_asserts tie it to MenuId: the part
 * sizes must add up to menuIdCount, and every entry must sit at the index equal to its identifier.
 * Together they let entry() index the array directly, with no search.
 */
#include "MenuTable.h"

namespace menus {

namespace {

using K = Kind;
using S = MenuSwitch;
constexpr std::optional<MenuSwitch> none = std::nullopt;

// editLevel(level) supplies the identifier. The order check below forces those identifiers to be
// consecutive.
constexpr Entry editLevelEntry(int level)
{
    return {editLevel(level), MenuId::EditorsMenu, K::Item, nullptr, nullptr, none};
}

// Items added to the menus follow an item of the teacher-menu table:
// changing the password and locking the teacher items go with the word-list
// editors, the progress chart with the pupil's own results, and the class
// tools (import, rename, remove, export) with the class's results.
constexpr Entry kHead[] = {
    {MenuId::FileMenu, MenuId::FileMenu, K::Menu, "mnuFichier", "&Fichier", none},
    {MenuId::Sounds, MenuId::FileMenu, K::CheckableItem, "mnuSons", "&Sons", none},
    {MenuId::EditorsMenu, MenuId::FileMenu, K::Menu, "mnuChanger", "Changer des syllabes ou des mots du niveau",
     S::WordListEditors},
};

// Quitter has FileMenu as its parent although it comes after the level items, so it ends the file
// menu. Top-level Menu entries name themselves as parent, and separators carry no text.
constexpr Entry kTail[] = {
    {MenuId::CloseStartPage, MenuId::FileMenu, K::Item, "mnuQuitter", "&Quitter", none},
    {MenuId::PupilsMenu, MenuId::PupilsMenu, K::Menu, "mnuElèves", "&Elèves", none},
    {MenuId::ChooseClass, MenuId::PupilsMenu, K::Item, "mnuEntChoixClasse", "Entrée et choix de la &classe", none},
    {MenuId::ChoosePupil, MenuId::PupilsMenu, K::Item, "mnuEntChoixElève", "Entrée et choix des &noms d'élèves", none},
    {MenuId::ShowPupilResults, MenuId::PupilsMenu, K::Item, "mnuLectRésultElève",
     "&Lecture des résultats de l'élève choisi", S::PupilResults},
    {MenuId::ShowProgress, MenuId::PupilsMenu, K::Item, "mnuProgrèsElève", "&Graphique des progrès de l'élève choisi",
     S::PupilResults},
    {MenuId::PupilsSeparator, MenuId::PupilsMenu, K::Separator, "mnuSép", nullptr, none},
    {MenuId::PrintPupilResults, MenuId::PupilsMenu, K::Item, "mnuImpRésultElèveChoisi",
     "&Impression des résultats de l'élève choisi", S::PrintPupilResults},
    {MenuId::ShowClassResults, MenuId::PupilsMenu, K::Item, "mnuLectRésultElèves",
     "Lecture des &résultats de tous les élèves pour le niveau choisi", S::ClassResults},
    {MenuId::PrintClassResults, MenuId::PupilsMenu, K::Item, "mnuImpRésultatsElèves",
     "Im&pression des résultats de tous les élèves pour le niveau choisi", S::PrintClassResults},
    {MenuId::DeletePupilResults, MenuId::PupilsMenu, K::Item, "mnuSupRésultElevChoisi",
     "&Suppression des résultats de l'élève choisi", S::DeletePupilResults},
    {MenuId::DeleteClassResults, MenuId::PupilsMenu, K::Item, "mnuSuppRésultatsElèves",
     "Suppression des résultats de &tous les élèves de la classe choisie", S::DeleteClassResults},
    {MenuId::TeacherToolsSeparator, MenuId::PupilsMenu, K::Separator, "mnuSépEnseignant", nullptr, none},
    {MenuId::ImportPupils, MenuId::PupilsMenu, K::Item, "mnuImporterElèves", "I&mporter des élèves…", S::ClassResults},
    {MenuId::RenamePupil, MenuId::PupilsMenu, K::Item, "mnuRenommerElève", "Ren&ommer un élève…", S::ClassResults},
    {MenuId::RemovePupil, MenuId::PupilsMenu, K::Item, "mnuRetirerElève", "Retirer un élève de la cl&asse…",
     S::ClassResults},
    {MenuId::ExportResults, MenuId::PupilsMenu, K::Item, "mnuExporterRésultats",
     "&Exporter les résultats de la classe…", S::ClassResults},
    {MenuId::OptionsMenu, MenuId::OptionsMenu, K::Menu, "mnuOptions", "&Options", none},
    {MenuId::SetDefaultPupil, MenuId::OptionsMenu, K::Item, "mnuEleveDefaut",
     "Mettre l'élève choisi comme élève par défaut", S::SetDefaultPupil},
    {MenuId::RemoveDefaultPupil, MenuId::OptionsMenu, K::Item, "mnuEnleverEleveDefaut", "Enlever l'élève par défaut",
     S::RemoveDefaultPupil},
    {MenuId::PasswordMenu, MenuId::PasswordMenu, K::Menu, "mnuMDP", "&MDP", none},
    {MenuId::EnterPassword, MenuId::PasswordMenu, K::Item, "mnuMotDePasse", "Saisie du mot de passe", none},
    {MenuId::ChangePassword, MenuId::PasswordMenu, K::Item, "mnuChangerMotDePasse", "Changer le mot de passe",
     S::WordListEditors},
    {MenuId::LockTeacher, MenuId::PasswordMenu, K::Item, "mnuVerrouiller", "Verrouiller les commandes de l'enseignant",
     S::WordListEditors},
    {MenuId::HelpMenu, MenuId::HelpMenu, K::Menu, "mnuInfos", "&?", none},
    {MenuId::About, MenuId::HelpMenu, K::Item, "mnuApropos", "&A propos de Scriboline", none},
};

// With 3 head entries, 10 levels and 26 tail entries, this holds only when menuIdCount is 39. An
// identifier without an entry, or an entry without an identifier, stops the build.
constexpr std::size_t kHeadCount = sizeof(kHead) / sizeof(kHead[0]);
constexpr std::size_t kTailCount = sizeof(kTail) / sizeof(kTail[0]);
static_assert(kHeadCount + levels::count + kTailCount == menuIdCount, "one entry per menu identifier");

// The array starts value-initialised, which a constexpr function needs, and then takes head,
// levels and tail in sequence.
constexpr std::array<Entry, menuIdCount> makeTable()
{
    std::array<Entry, menuIdCount> table{};
    std::size_t at = 0;
    for (const Entry &e : kHead)
        table[at++] = e;
    for (int level = 1; level <= levels::count; ++level)
        table[at++] = editLevelEntry(level);
    for (const Entry &e : kTail)
        table[at++] = e;
    return table;
}

constexpr std::array<Entry, menuIdCount> kTable = makeTable();

// With the head at indexes 0 to 2, this forces editLevel(1) to be 3, editLevel(10) to be 12 and
// CloseStartPage to be 13.
constexpr bool inIdentifierOrder()
{
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (std::size_t(kTable[i].id) != i)
            return false;
    }
    return true;
}
static_assert(inIdentifierOrder(), "entries in the order of their identifiers");

} // namespace

const std::array<Entry, menuIdCount> &all()
{
    return kTable;
}

// No search is needed, because the static_assert above guarantees that the entry at an
// identifier's index is that identifier's own.
const Entry &entry(MenuId id)
{
    return kTable[std::size_t(id)];
}

} // namespace menus
