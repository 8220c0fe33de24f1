#include "EditorCatalogue.h"

namespace {

// Window captions and content rules; the runs of spaces belong to the texts.
constexpr const char *kCaption1 = "Changer certaines syllabes du niveau 1    2 lettres chacune";
constexpr const char *kCaption2 = "Changer certaines syllabes du niveau 2    3 lettres chacune";
constexpr const char *kCaption3 = "Changer certains mots du niveau 3    4 ou 5 lettres chacun";
constexpr const char *kCaption4First = "Changer certains mots du niveau 4         plus de 5 lettres sans accent";
constexpr const char *kCaption4 = "Changer certains mots du niveau 4    plus de 5 lettres sans accent";
constexpr const char *kCaption5 = "Changer certains mots du niveau 5    mots avec é, è, ç, à, ù";
constexpr const char *kCaption5Last = "Changer certains mots du niveau 5    mots avec é, è, ç, à , ù";
constexpr const char *kCaption6 = "Changer certains mots du niveau 6       mots avec un accent circonflexe ou un tréma";
constexpr const char *kCaption7 = "Changer certains mots du niveau 7       Noms propres";
constexpr const char *kCaption8 = "Changer certains mots du niveau 8       GN composé de 2 mots";
constexpr const char *kCaption9 = "Changer certains mots du niveau 9       GN composé de 3 ou 4 mots";
constexpr const char *kCaption10 = "Changer certaines phrases du niveau 10           Ecrire une courte phrase";
constexpr const char *kRule1 = "Dans ce premier niveau, les syllabes doivent comporter 2 lettres.";
constexpr const char *kRule2 = "Dans ce deuxième niveau, les syllabes doivent comporter 3 lettres.";
constexpr const char *kRule3 = "Dans ce troisième niveau, les mots doivent comporter 4 ou 5 lettres.";
constexpr const char *kRule4 = "Dans ce niveau, les mots doivent comporter plus de 5 lettres. (pas d'accent)";
constexpr const char *kRule5 = "Dans ce niveau, les mots peuvent comporter des accents (ou cédille).";
constexpr const char *kRule6 = "Dans ce niveau, les mots peuvent comporter des lettres accentuées.";
constexpr const char *kRule7 = "Dans ce niveau, les mots commencent par une majuscule.";
constexpr const char *kRule8 = "Dans ce niveau, les élèves doivent écrire des groupes nominaux de 2 mots.";
constexpr const char *kRule9 = "Dans ce niveau, les élèves doivent écrire des groupes nominaux de 3 mots.";
constexpr const char *kRule10 = "La longueur de chaque phrase ne doit pas dépasser la taille de la cellule.";

using K = EditorPageKind;

// The grid starts lower on frmChange41 and frmChange42 and further left on
// frmChange41 and the three pages of level 9, as the pages were drawn.
constexpr std::array<EditorPageInfo, editorcatalogue::pageCount> kPages = {{
    {"frmChange1", 1, 1, 1, 1, 50, K::Single, nullptr, "Niveau 1", kCaption1, kRule1, 480, 1440},
    {"frmChange21", 2, 1, 3, 1, 50, K::First, "frmChange22", "Niveau 2.1", kCaption2, kRule2, 480, 1440},
    {"frmChange22", 2, 2, 3, 51, 50, K::Middle, "frmChange23", "Niveau 2.2", kCaption2, kRule2, 480, 1440},
    {"frmChange23", 2, 3, 3, 101, 48, K::Last, nullptr, "Niveau 2.3", kCaption2, kRule2, 480, 1440},
    {"frmChange31", 3, 1, 4, 1, 50, K::First, "frmChange32", "Niveau 3.1", kCaption3, kRule3, 480, 1440},
    {"frmChange32", 3, 2, 4, 51, 50, K::Middle, "frmChange33", "Niveau 3.2", kCaption3, kRule3, 480, 1440},
    {"frmChange33", 3, 3, 4, 101, 50, K::Middle, "frmChange34", "Niveau 3.3", kCaption3, kRule3, 480, 1440},
    {"frmChange34", 3, 4, 4, 151, 43, K::Last, nullptr, "Niveau 3.4", kCaption3, kRule3, 480, 1440},
    {"frmChange41", 4, 1, 3, 1, 50, K::First, "frmChange42", "Niveau 4.1", kCaption4First, kRule4, 360, 1560},
    {"frmChange42", 4, 2, 3, 51, 50, K::Middle, "frmChange43", "Niveau 4.2", kCaption4, kRule4, 480, 1560},
    {"frmChange43", 4, 3, 3, 101, 38, K::Last, nullptr, "Niveau 4.3", kCaption4, kRule4, 480, 1440},
    {"frmChange51", 5, 1, 4, 1, 50, K::First, "frmChange52", "Niveau 5.1", kCaption5, kRule5, 480, 1440},
    {"frmChange52", 5, 2, 4, 51, 50, K::Middle, "frmChange53", "Niveau 5.2", kCaption5, kRule5, 480, 1440},
    {"frmChange53", 5, 3, 4, 101, 50, K::Middle, "frmChange54", "Niveau 5.3", kCaption5, kRule5, 480, 1440},
    {"frmChange54", 5, 4, 4, 151, 40, K::Last, nullptr, "Niveau 5.4", kCaption5Last, kRule5, 480, 1440},
    {"frmChange6", 6, 1, 1, 1, 44, K::Single, nullptr, "Niveau 6", kCaption6, kRule6, 480, 1440},
    {"frmChange71", 7, 1, 3, 1, 50, K::First, "frmChange72", "Niveau 7.1", kCaption7, kRule7, 480, 1440},
    {"frmChange72", 7, 2, 3, 51, 50, K::Middle, "frmChange73", "Niveau 7.2", kCaption7, kRule7, 480, 1440},
    {"frmChange73", 7, 3, 3, 101, 26, K::Last, nullptr, "Niveau 7.3", kCaption7, kRule7, 480, 1440},
    {"frmChange81", 8, 1, 5, 1, 50, K::First, "frmChange82", "Niveau 8.1", kCaption8, kRule8, 480, 1440},
    {"frmChange82", 8, 2, 5, 51, 50, K::Middle, "frmChange83", "Niveau 8.2", kCaption8, kRule8, 480, 1440},
    {"frmChange83", 8, 3, 5, 101, 50, K::Middle, "frmChange84", "Niveau 8.3", kCaption8, kRule8, 480, 1440},
    {"frmChange84", 8, 4, 5, 151, 50, K::Middle, "frmChange85", "Niveau 8.4", kCaption8, kRule8, 480, 1440},
    {"frmChange85", 8, 5, 5, 201, 50, K::Last, nullptr, "Niveau 8.5", kCaption8, kRule8, 480, 1440},
    {"frmChange91", 9, 1, 3, 1, 50, K::First, "frmChange92", "Niveau 9.1", kCaption9, kRule9, 360, 1440},
    {"frmChange92", 9, 2, 3, 51, 50, K::Middle, "frmChange93", "Niveau 9.2", kCaption9, kRule9, 360, 1440},
    {"frmChange93", 9, 3, 3, 101, 50, K::Last, nullptr, "Niveau 9.3", kCaption9, kRule9, 360, 1440},
    {"frmChange11", 10, 1, 6, 1, 16, K::First, "frmChange12", "Niveau 10.1", kCaption10, kRule10, 1875, 1440},
    {"frmChange12", 10, 2, 6, 17, 16, K::Middle, "frmChange13", "Niveau 10.2", kCaption10, kRule10, 1875, 1440},
    {"frmChange13", 10, 3, 6, 33, 16, K::Middle, "frmChange14", "Niveau 10.3", kCaption10, kRule10, 1875, 1440},
    {"frmChange14", 10, 4, 6, 49, 16, K::Middle, "frmChange15", "Niveau 10.4", kCaption10, kRule10, 1875, 1440},
    {"frmChange15", 10, 5, 6, 65, 16, K::Middle, "frmChange16", "Niveau 10.5", kCaption10, kRule10, 1875, 1440},
    {"frmChange16", 10, 6, 6, 81, 16, K::Last, nullptr, "Niveau 10.6", kCaption10, kRule10, 1875, 1440},
}};
struct BoxSize
{
    int width, height;
};

constexpr std::array<BoxSize, 10> kBoxSizes = {{
    {1335, 360}, {1335, 360}, {1335, 360}, {1575, 360}, {1335, 360},
    {1335, 360}, {1335, 360}, {1575, 450}, {1815, 450}, {6375, 450},
}};

constexpr int kRowsPerColumn = 10;
constexpr int kRowStep = 600;
constexpr int kColumnStep = 1920;
constexpr int kSentenceRowStep = 360; // level 10: one column of sentences

} // namespace

namespace editorcatalogue {

const std::array<EditorPageInfo, pageCount> &all()
{
    return kPages;
}

const EditorPageInfo *find(const QString &name)
{
    for (const EditorPageInfo &page : kPages) {
        if (name == QLatin1String(page.name))
            return &page;
    }
    return nullptr;
}

const EditorPageInfo &firstPage(int level)
{
    Q_ASSERT(level >= 1 && level <= 10);
    for (const EditorPageInfo &page : kPages) {
        if (page.level == level && page.page == 1)
            return page;
    }
    Q_UNREACHABLE();
}

const EditorPageInfo *next(const EditorPageInfo &page)
{
    return page.next ? find(QLatin1String(page.next)) : nullptr;
}

QRect boxRect(const EditorPageInfo &page, int j)
{
    const BoxSize size = kBoxSizes[std::size_t(page.level - 1)];
    if (page.level == 10)
        return {page.gridLeft, page.gridTop + j * kSentenceRowStep, size.width, size.height};
    return {page.gridLeft + (j / kRowsPerColumn) * kColumnStep, page.gridTop + (j % kRowsPerColumn) * kRowStep,
            size.width, size.height};
}

QRect niveauRect(int level)
{
    return level == 10 ? QRect(6240, 240, 2655, 615) : QRect(6360, 240, 2535, 615);
}

QString label1(EditorPageKind kind)
{
    if (kind == EditorPageKind::First || kind == EditorPageKind::Middle)
        return QStringLiteral("Cliquez sur la ou les cases à modifier, tapez les nouvelles syllabes, puis cliquez "
                              "sur Suivants.");
    return QStringLiteral("Cliquez sur la ou les cases à modifier, tapez les nouvelles syllabes, cliquez sur "
                          "Enregistrer, puis sur le bouton Quitter.");
}

} // namespace editorcatalogue
