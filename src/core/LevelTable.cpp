#include "LevelTable.h"

namespace levels {

const char *const syllableInstruction =
    "Lis la syllabe en haut de l'écran. Quand elle est effacée, recopie-la dans le cadre au-dessous puis "
    "appuie sur la touche Entrée.";
const char *const wordInstruction =
    "Lis le mot en haut de l'écran. Quand il est effacé, recopie-le dans le cadre au-dessous puis appuie "
    "sur la touche Entrée.";

namespace {

constexpr TwipsRect box(int l, int t, int w, int h) { return {l, t, w, h}; }

const std::array<LevelInfo, count> kLevels = {{
    {1, "frmNiveau1", "Ecrire une syllabe de 2 lettres", Instruction::Syllable, 50, 1000, 2, 11,
     box(5040, 2760, 1815, 1095), box(5040, 4440, 1815, 1005), box(5040, 4440, 1815, 1005), 4793, 4920, 600, false,
     1508, "Label1", 1560, "Ecrire une syllabe de 2 lettres"},
    {2, "frmNiveau2", "Ecrire une syllabe de 3 lettres", Instruction::Syllable, 148, 100, 25, 120,
     box(5040, 2760, 1815, 1095), box(5040, 4440, 1815, 1005), box(5040, 4440, 1815, 1005), 4793, 4920, 600, false,
     2161, "Label4", 2220, "Ecrire une syllabe de 3 lettres"},
    {3, "frmNiveau3", "Ecrire un mot de 4 ou 5 lettres (sans accent)", Instruction::Word, 193, 1000, 3, 13,
     box(4440, 2760, 3015, 1095), box(4440, 4440, 3015, 1005), box(4440, 4440, 3015, 1005), 4793, 4920, 600, false,
     2814, "Label5", 2865, "Ecrire un mot de 4 ou 5 lettres (sans accent)"},
    {4, "frmNiveau4", "Ecrire un mot de plus de 5 lettres (sans accent)", Instruction::Word, 138, 1000, 4, 20,
     box(3480, 2760, 4935, 1095), box(3480, 4440, 4935, 1005), box(3480, 4440, 4935, 1005), 4793, 4920, 960, false,
     3467, "Label2", 3525, "Ecrire un mot de plus de 5 lettres (sans accent)"},
    {5, "frmNiveau5", "Ecrire un mot avec é , è,  ç, à ou ù", Instruction::Word, 190, 1000, 4, 20,
     box(3480, 2760, 4935, 1095), box(3480, 4440, 4935, 1005), box(3480, 4440, 4935, 1005), 4793, 4920, 600, false,
     4120, "Label3", 4170, "Ecrire un mot avec é , è,  ç, à ou ù"},
    {6, "frmNiveau6", "Ecrire un mot avec ê, â, î, ô, û, ë, ou ï", Instruction::Word, 44, 1000, 4, 20,
     box(3480, 2760, 4935, 1095), box(3480, 4440, 4935, 1005), box(3480, 4440, 4935, 1005), 4793, 4920, 600, false,
     4773, "Label6", 4830, "Ecrire un mot avec ê, â, î, ô, û, ë, ou ï"},
    {7, "frmNiveau7", "Ecrire un nom propre", Instruction::Word, 126, 1000, 4, 20,
     box(3480, 2760, 4935, 1095), box(3480, 4440, 4935, 1005), box(3480, 4440, 4935, 1005), 4793, 4920, 600, false,
     5426, "Label7", 5475, "Ecrire un nom propre"},
    {8, "frmNiveau8", "Ecrire un GN composé de deux mots", Instruction::None, 250, 1000, 4, 20,
     box(2880, 2760, 6135, 1095), box(2880, 4440, 6135, 1005), box(2880, 4440, 6135, 1005), 4800, 3840, 600, false,
     6079, "Label8", 6135, "Ecrire un GN composé de deux mots"},
    {9, "frmNiveau9", "Ecrire un GN composé de trois mots", Instruction::None, 150, 1000, 4, 20,
     box(1080, 2760, 9735, 1095), box(1080, 4440, 9735, 1005), box(1080, 4440, 9735, 1005), 4800, 3840, 600, false,
     6732, "Label9", 6784, "Ecrire un GN composé de trois ou quatre mots"},
    {10, "frmNiv10", "Ecrire une courte phrase", Instruction::None, 96, 1000, 5, 30,
     box(480, 3240, 10935, 615), box(480, 4440, 10935, 585), box(480, 4440, 10935, 615), 4800, 3840, 600, true,
     7388, "Label11", 7440, "Ecrire une courte phrase"},
}};

} // namespace

const std::array<LevelInfo, count> &all()
{
    return kLevels;
}

const LevelInfo &info(int level)
{
    Q_ASSERT(level >= 1 && level <= count);
    return kLevels[std::size_t(level - 1)];
}

} // namespace levels
