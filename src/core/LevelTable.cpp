/*
 * Holds one constant row per level, which the rest of the program reads through all() and info().
 * Each row gives the start-page row, the exercise window in twips, the trial timings, the
 * word-list length, the rule the list checker applies and the editor paging. Small constexpr
 * helpers build the item rules and the editor paging, so each row spells out only what differs
 * between levels. The table sits in an anonymous namespace, so the two accessors are the only way
 * in. The two instruction texts stay outside it because the header declares them extern.
 */
#include "LevelTable.h"

namespace levels {

// The table marks levels 1–2 as Instruction::Syllable, 3–7 as Instruction::Word and 8–10 as
// Instruction::None.
const char *const syllableInstruction =
    "Lis la syllabe en haut de l'écran. Quand elle est effacée, recopie-la dans le cadre au-dessous puis "
    "appuie sur la touche Entrée.";
const char *const wordInstruction =
    "Lis le mot en haut de l'écran. Quand il est effacé, recopie-le dans le cadre au-dessous puis appuie "
    "sur la touche Entrée.";

namespace {

// The four values go to TwipsRect in the order given. Being constexpr lets the whole table be
// built at compile time.
constexpr TwipsRect box(int l, int t, int w, int h)
{
    return {l, t, w, h};
}

// Level 5 uses these as the letters its words must not hold, and level 6 as the letters they must
// hold, so the two levels cannot drift apart.
constexpr const char *kCircumflexLetters = "êâîôûëï";

// Min and max are both letters, as the Syllable rule wants exactly minLength letters; syllable(3)
// gives 3..3.
constexpr ItemRule syllable(int letters)
{
    return {ItemKind::Syllable, letters, letters, false, nullptr, nullptr};
}
// A maxLetters of 0 means no upper bound: level 4's plainWord(6, 0, true) takes any word of six
// letters or more, a hyphenated compound counting as one word.
constexpr ItemRule plainWord(int minLetters, int maxLetters, bool hyphens)
{
    return {ItemKind::PlainWord, minLetters, maxLetters, hyphens, nullptr, nullptr};
}
// Both lengths stay 0, since an AccentedWord is judged only by the letters it holds. otherLetters
// may be nullptr when nothing is excluded, as for level 6.
constexpr ItemRule accentedWord(const char *letters, const char *otherLetters)
{
    return {ItemKind::AccentedWord, 0, 0, true, letters, otherLetters};
}
constexpr ItemRule properName()
{
    return {ItemKind::ProperName, 0, 0, true, nullptr, nullptr};
}
// Here the lengths count words, not letters: level 8 asks for exactly 2, level 9 for 3 or 4.
constexpr ItemRule nounGroup(int minWords, int maxWords)
{
    return {ItemKind::NounGroup, minWords, maxWords, true, nullptr, nullptr};
}
constexpr ItemRule sentence()
{
    return {ItemKind::Sentence, 0, 0, true, nullptr, nullptr};
}

// The editor's grid: ten boxes a column, columns 1920 twips apart, except
// for sentences, which take one long box a row.
constexpr TwipsRect kLevelLabel = box(6360, 240, 2535, 615);
// Levels 1 to 9 use this paging, changing only the box size and, for level 9, the grid's left
// edge. Page counts follow from levels::pagesOf: level 2's 148 lines give (148 + 49) / 50 = 3
// pages, level 1's 50 lines exactly 1.
constexpr EditorPaging wordPages(const char *prefix, const char *caption, const char *rule, int width, int height,
                                 int gridLeft = 480)
{
    return {50, prefix, caption, rule, width, height, gridLeft, 1440, 10, 600, kLevelLabel};
}

// Timings count display-timer ticks: level 1 ticks every 1000 ms with limits 2 and 11, level 2
// every 100 ms with limits 25 and 120. Level 10 spells out its own paging, 16 boxes a page in
// columns of 16 rows 360 twips apart, so its 96 lines fill (96 + 15) / 16 = 6 pages.
const std::array<LevelInfo, count> kLevels = {{
    {1,
     "Ecrire une syllabe de 2 lettres",
     Instruction::Syllable,
     50,
     {1000, 2, 11},
     {1508, "Label1", 1560, "Ecrire une syllabe de 2 lettres"},
     {"frmNiveau1", box(5040, 2760, 1815, 1095), box(5040, 4440, 1815, 1005), box(5040, 4440, 1815, 1005), 4793, 4920,
      600, false},
     syllable(2),
     wordPages("frmChange1", "Changer certaines syllabes du niveau 1    2 lettres chacune",
               "Dans ce premier niveau, les syllabes doivent comporter 2 lettres.", 1335, 360)},
    {2,
     "Ecrire une syllabe de 3 lettres",
     Instruction::Syllable,
     148,
     {100, 25, 120},
     {2161, "Label4", 2220, "Ecrire une syllabe de 3 lettres"},
     {"frmNiveau2", box(5040, 2760, 1815, 1095), box(5040, 4440, 1815, 1005), box(5040, 4440, 1815, 1005), 4793, 4920,
      600, false},
     syllable(3),
     wordPages("frmChange2", "Changer certaines syllabes du niveau 2    3 lettres chacune",
               "Dans ce deuxième niveau, les syllabes doivent comporter 3 lettres.", 1335, 360)},
    {3,
     "Ecrire un mot de 4 ou 5 lettres (sans accent)",
     Instruction::Word,
     193,
     {1000, 3, 13},
     {2814, "Label5", 2865, "Ecrire un mot de 4 ou 5 lettres (sans accent)"},
     {"frmNiveau3", box(4440, 2760, 3015, 1095), box(4440, 4440, 3015, 1005), box(4440, 4440, 3015, 1005), 4793, 4920,
      600, false},
     plainWord(4, 5, false),
     wordPages("frmChange3", "Changer certains mots du niveau 3    4 ou 5 lettres chacun",
               "Dans ce troisième niveau, les mots doivent comporter 4 ou 5 lettres.", 1335, 360)},
    {4,
     "Ecrire un mot de plus de 5 lettres (sans accent)",
     Instruction::Word,
     138,
     {1000, 4, 20},
     {3467, "Label2", 3525, "Ecrire un mot de plus de 5 lettres (sans accent)"},
     {"frmNiveau4", box(3480, 2760, 4935, 1095), box(3480, 4440, 4935, 1005), box(3480, 4440, 4935, 1005), 4793, 4920,
      960, false},
     plainWord(6, 0, true),
     wordPages("frmChange4", "Changer certains mots du niveau 4    plus de 5 lettres sans accent",
               "Dans ce niveau, les mots doivent comporter plus de 5 lettres. (pas d'accent)", 1575, 360)},
    {5,
     "Ecrire un mot avec é , è,  ç, à ou ù",
     Instruction::Word,
     190,
     {1000, 4, 20},
     {4120, "Label3", 4170, "Ecrire un mot avec é , è,  ç, à ou ù"},
     {"frmNiveau5", box(3480, 2760, 4935, 1095), box(3480, 4440, 4935, 1005), box(3480, 4440, 4935, 1005), 4793, 4920,
      600, false},
     accentedWord("éèçàù", kCircumflexLetters),
     wordPages("frmChange5", "Changer certains mots du niveau 5    mots avec é, è, ç, à, ù",
               "Dans ce niveau, les mots peuvent comporter des accents (ou cédille).", 1335, 360)},
    {6,
     "Ecrire un mot avec ê, â, î, ô, û, ë, ou ï",
     Instruction::Word,
     44,
     {1000, 4, 20},
     {4773, "Label6", 4830, "Ecrire un mot avec ê, â, î, ô, û, ë, ou ï"},
     {"frmNiveau6", box(3480, 2760, 4935, 1095), box(3480, 4440, 4935, 1005), box(3480, 4440, 4935, 1005), 4793, 4920,
      600, false},
     accentedWord(kCircumflexLetters, nullptr),
     wordPages("frmChange6", "Changer certains mots du niveau 6       mots avec un accent circonflexe ou un tréma",
               "Dans ce niveau, les mots peuvent comporter des lettres accentuées.", 1335, 360)},
    {7,
     "Ecrire un nom propre",
     Instruction::Word,
     126,
     {1000, 4, 20},
     {5426, "Label7", 5475, "Ecrire un nom propre"},
     {"frmNiveau7", box(3480, 2760, 4935, 1095), box(3480, 4440, 4935, 1005), box(3480, 4440, 4935, 1005), 4793, 4920,
      600, false},
     properName(),
     wordPages("frmChange7", "Changer certains mots du niveau 7       Noms propres",
               "Dans ce niveau, les mots commencent par une majuscule.", 1335, 360)},
    {8,
     "Ecrire un GN composé de deux mots",
     Instruction::None,
     250,
     {1000, 4, 20},
     {6079, "Label8", 6135, "Ecrire un GN composé de deux mots"},
     {"frmNiveau8", box(2880, 2760, 6135, 1095), box(2880, 4440, 6135, 1005), box(2880, 4440, 6135, 1005), 4800, 3840,
      600, false},
     nounGroup(2, 2),
     wordPages("frmChange8", "Changer certains mots du niveau 8       GN composé de 2 mots",
               "Dans ce niveau, les élèves doivent écrire des groupes nominaux de 2 mots.", 1575, 450)},
    {9,
     "Ecrire un GN composé de trois mots",
     Instruction::None,
     150,
     {1000, 4, 20},
     {6732, "Label9", 6784, "Ecrire un GN composé de trois ou quatre mots"},
     {"frmNiveau9", box(1080, 2760, 9735, 1095), box(1080, 4440, 9735, 1005), box(1080, 4440, 9735, 1005), 4800, 3840,
      600, false},
     nounGroup(3, 4),
     wordPages("frmChange9", "Changer certains mots du niveau 9       GN composé de 3 ou 4 mots",
               "Dans ce niveau, les élèves doivent écrire des groupes nominaux de 3 mots.", 1815, 450, 360)},
    {10,
     "Ecrire une courte phrase",
     Instruction::None,
     96,
     {1000, 5, 30},
     {7388, "Label11", 7440, "Ecrire une courte phrase"},
     {"frmNiv10", box(480, 3240, 10935, 615), box(480, 4440, 10935, 585), box(480, 4440, 10935, 615), 4800, 3840, 600,
      true},
     sentence(),
     {16, "frmChange1", "Changer certaines phrases du niveau 10           Ecrire une courte phrase",
      "La longueur de chaque phrase ne doit pas dépasser la taille de la cellule.", 6375, 450, 1875, 1440, 16, 360,
      box(6240, 240, 2655, 615)}},
}};

} // namespace

const std::array<LevelInfo, count> &all()
{
    return kLevels;
}

// Levels are numbered from 1, so level 1 reads kLevels[0] and level 10 reads kLevels[9]. Q_ASSERT
// checks the range only in debug builds.
const LevelInfo &info(int level)
{
    Q_ASSERT(level >= 1 && level <= count);
    return kLevels[std::size_t(level - 1)];
}

} // namespace levels
