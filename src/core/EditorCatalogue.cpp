/*
 * Builds, once and on first use, the list of word-editor pages from the level table. Each level's
 * word list is cut into pages of its boxesPerPage, in level order, and a few named pages get their
 * own caption or grid position. The lookups walk that vector, and next() relies on a level's pages
 * being adjacent. boxRect() and levelLabelRect() turn a level's editor paging into twips
 * rectangles.
 */
#include "EditorCatalogue.h"

#include "LevelTable.h"

namespace {

// Pages drawn apart from the others of their level.
struct PageDrawing
{
    const char *name;
    const char *caption; // nullptr: the level's
    int gridLeft;        // 0: the level's
    int gridTop;
};

// Matched by page name. gridTop is used only when gridLeft is nonzero, so both always come from
// the same source.
const PageDrawing kDrawnApart[] = {
    {"frmChange41", "Changer certains mots du niveau 4         plus de 5 lettres sans accent", 360, 1560},
    {"frmChange42", nullptr, 480, 1560},
    {"frmChange54", "Changer certains mots du niveau 5    mots avec é, è, ç, à , ù", 0, 0},
};

// Horizontal distance in twips between two box columns of a page.
constexpr int kColumnStep = 1920;

// With 3 pages, page 1 is First, page 2 Middle and page 3 Last; a level of one page is Single,
// never First.
EditorPageKind kindOf(int page, int pages)
{
    if (pages == 1)
        return EditorPageKind::Single;
    if (page == 1)
        return EditorPageKind::First;
    return page == pages ? EditorPageKind::Last : EditorPageKind::Middle;
}

std::vector<EditorPageInfo> buildPages()
{
    std::vector<EditorPageInfo> pages;
    for (const LevelInfo &row : levels::all()) {
        const EditorPaging &e = row.editor;
        const int count = levels::pagesOf(row);
        for (int page = 1; page <= count; ++page) {
            EditorPageInfo info;
            const QString prefix = QString::fromLatin1(e.pagePrefix);
            // The window of a one-page level has the bare prefix as its name; the others get the
            // page number appended.
            info.name = count == 1 ? prefix : prefix + QString::number(page);
            info.level = row.level;
            info.page = page;
            info.pages = count;
            info.firstLine = (page - 1) * e.boxesPerPage + 1;
            info.boxes = std::min(e.boxesPerPage, row.listSize - info.firstLine + 1);
            info.kind = kindOf(page, count);
            info.levelLabel = count == 1 ? levels::levelLabel(row.level)
                                         : levels::levelLabel(row.level) + QStringLiteral(".%1").arg(page);
            info.caption = QString::fromUtf8(e.caption);
            info.rule = QString::fromUtf8(e.rule);
            info.gridLeft = e.gridLeft;
            info.gridTop = e.gridTop;
            for (const PageDrawing &d : kDrawnApart) {
                if (info.name != QLatin1String(d.name))
                    continue;
                if (d.caption)
                    info.caption = QString::fromUtf8(d.caption);
                if (d.gridLeft) {
                    info.gridLeft = d.gridLeft;
                    info.gridTop = d.gridTop;
                }
            }
            pages.push_back(info);
        }
    }
    return pages;
}

} // namespace

namespace editorcatalogue {

const std::vector<EditorPageInfo> &all()
{
    // Built on the first call and never changed afterwards, so the pointers and references that
    // the other functions return stay valid.
    static const std::vector<EditorPageInfo> pages = buildPages();
    return pages;
}

int pageCount()
{
    return int(all().size());
}

const EditorPageInfo *find(const QString &name)
{
    for (const EditorPageInfo &page : all()) {
        if (name == page.name)
            return &page;
    }
    return nullptr;
}

const EditorPageInfo &firstPage(int level)
{
    Q_ASSERT(level >= 1 && level <= levels::count);
    for (const EditorPageInfo &page : all()) {
        if (page.level == level && page.page == 1)
            return page;
    }
    Q_UNREACHABLE();
}

const EditorPageInfo *next(const EditorPageInfo &page)
{
    if (page.endsChain())
        return nullptr;
    return &page + 1; // pages of a level follow each other
}

QRect boxRect(const EditorPageInfo &page, int j)
{
    const EditorPaging &e = levels::info(page.level).editor;
    // Boxes fill column by column: with 10 rows a column, box 13 sits in column 1, row 3, at
    // gridLeft + 1920 and gridTop + 3 rowSteps.
    return {page.gridLeft + (j / e.rowsPerColumn) * kColumnStep, page.gridTop + (j % e.rowsPerColumn) * e.rowStep,
            e.boxWidth, e.boxHeight};
}

QRect levelLabelRect(int level)
{
    const TwipsRect &r = levels::info(level).editor.levelLabel;
    return {r.left, r.top, r.width, r.height};
}

QString instructionsLabel(EditorPageKind kind)
{
    if (kind == EditorPageKind::First || kind == EditorPageKind::Middle)
        return QStringLiteral("Cliquez sur la ou les cases à modifier, tapez les nouvelles syllabes, puis cliquez "
                              "sur Suivants.");
    return QStringLiteral("Cliquez sur la ou les cases à modifier, tapez les nouvelles syllabes, cliquez sur "
                          "Enregistrer, puis sur le bouton Quitter.");
}

} // namespace editorcatalogue
