#pragma once

#include <QRect>
#include <QString>

#include <vector>

// The word-list editor pages as data: one page window reads a row. The rows
// follow from the level table (a level's list, cut into pages of its editor
// paging), with the few pages that were drawn differently.
// Geometry is in twips, like every other table of the program.

enum class EditorPageKind {
    Single, // the only page of its level: Enregistrer and Quitter
    First,  // Suivants
    Middle, // Suivants
    Last,   // Enregistrer and Quitter
};

struct EditorPageInfo
{
    QString name; // objectName of the window, "frmChange22"
    int level;
    int page; // 1 .. pages
    int pages;
    int firstLine; // line of the level's file shown in Mot(0), from 1
    int boxes;
    EditorPageKind kind;
    QString levelLabel; // lblNiveau: "Niveau 2.2"
    QString caption;    // window caption (runs of spaces included)
    QString rule;       // the content rule of the level
    int gridLeft;       // left of box column 0
    int gridTop;        // top of box row 0

    bool endsChain() const { return kind == EditorPageKind::Single || kind == EditorPageKind::Last; }
    int lastLine() const { return firstLine + boxes - 1; }
};

namespace editorcatalogue {

// Every page, level by level.
const std::vector<EditorPageInfo> &all();
int pageCount();
const EditorPageInfo *find(const QString &name);
const EditorPageInfo &firstPage(int level);
const EditorPageInfo *next(const EditorPageInfo &page); // nullptr at the end of a chain

// Box j of the page: a grid filled column by column.
QRect boxRect(const EditorPageInfo &page, int j);
QRect levelLabelRect(int level);
QString instructionsLabel(EditorPageKind kind);

inline QString name(const EditorPageInfo &p)
{
    return p.name;
}
inline QString caption(const EditorPageInfo &p)
{
    return p.caption;
}
inline QString rule(const EditorPageInfo &p)
{
    return p.rule;
}
inline QString levelLabel(const EditorPageInfo &p)
{
    return p.levelLabel;
}

} // namespace editorcatalogue
