/*
 * Holds the two fixed layout rows of the class and pupil choice dialogs as constexpr objects with
 * internal linkage, and hands one out by kind through choicelayout::of. Both rows share the tip
 * texts and the two label colours defined at the top. Only their texts, positions, backgrounds and
 * button names differ.
 */
#include "ChoiceDialogLayout.h"

namespace {

constexpr quint32 purple = 0x00800080;
constexpr quint32 darkRed = 0x000000C0;
constexpr const char *comboTip = "Tape ton nom à côté de Nouveau ou clique dans la liste.";
constexpr const char *clearEntryTip = "Clique ici pour effacer la case d'à côté.";
constexpr const char *addTip = "Clique ici pour ajouter ton nom dans la liste.";
constexpr const char *okTip = "Clique ici pour retourner au jeu.";

// The class row keeps its own bright green background, where the pupil row takes
// choicelayout::labelBackground. Label1's top moves up along with its taller height, so it ends at
// 120 + 1140 = 1260 twips, above the combo at 1320.
constexpr ChoiceDialogLayout classDialog{
    "frmEntréeChoixClasse",
    "Entrée et choix de la classe",
    6210,
    4095,
    0x0000FF00, // bright green
    {{
        {"Label1",
         "Si le nom de la classe n'est pas dans la liste, cliquez sur le bouton Nouvelle classe;  tapez le nom "
         "de la classe dans la case vide ; cliquez ensuite sur Ajouter.",
         // Designed 480, 240, 5295, 855: three lines, where this font needs four.
         {480, 120, 5295, 1140},
         purple},
        {"Label3",
         "Cliquez ici sur  le nom de la classe ; au besoin, faites défiler la liste en utilisant les flèches.",
         {360, 1680, 1815, 1815},
         purple},
        {"Label4", "Cliquez enfin sur OK.", {1320, 3600, 3135, 375}, darkRed},
    }},
    {2280, 1320, 1215, 2175},
    comboTip,
    {"cmdNouvelle", "&Nouvelle classe", clearEntryTip, {3840, 1320, 1935, 495}},
    {"cmdAjouter", "&Ajouter", addTip, {4080, 2160, 1455, 495}},
    {"cmdOK", "&OK", okTip, {4080, 3000, 1455, 495}},
};

// Label1 here ends at 120 + 1140 = 1260, above the combo at 1320. Label3 ends at 1560 + 1995 =
// 3555, above Label4 at 3600.
constexpr ChoiceDialogLayout pupilDialog{
    "frmEntréeChoixElève",
    "Entrée et choix des élèves",
    6210,
    4095,
    choicelayout::labelBackground,
    {{
        {"Label1",
         "Si le nom de l'élève n'est pas dans la liste, cliquez sur Nouveau, puis tapez son prénom et son nom "
         "de famille dans la case Nouveau. Cliquez ensuite sur Ajouter.",
         // Designed 360, 120, 5415, 975: three lines, where this font needs four.
         {360, 120, 5415, 1140},
         purple},
        {"Label3",
         "Cliquez ici sur le nom de l'élève. Au besoin, faites défiler la liste en utilisant les flèches.",
         // Designed 120, 1680, 1695, 1695: six lines, where this font needs seven.
         {120, 1560, 1695, 1995},
         purple},
        {"Label4", "Cliquez enfin sur OK.", {1440, 3600, 3135, 375}, darkRed},
    }},
    {1800, 1320, 2535, 2175},
    comboTip,
    {"cmdNouveau", "&Nouveau", clearEntryTip, {4560, 1320, 1455, 495}},
    {"cmdAjouter", "&Ajouter", addTip, {4560, 2160, 1455, 495}},
    {"cmdOK", "&OK", okTip, {4560, 3000, 1455, 495}},
};

} // namespace

namespace choicelayout {

const ChoiceDialogLayout &of(NameKind kind)
{
    // Any kind other than NameKind::Class gets the pupil row, and the reference stays valid for
    // the whole program.
    return kind == NameKind::Class ? classDialog : pupilDialog;
}

} // namespace choicelayout
