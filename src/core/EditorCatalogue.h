#pragma once

#include <QRect>
#include <QString>

#include <array>

// The word-list editor pages as data: one page window reads a row. There are
// 33 of them: 1, 3, 4, 3, 4, 1, 3, 5, 3 and 6 pages for levels 1 to 10.
// Geometry is in twips, like every other table of the program.

enum class EditorPageKind {
    Single, // the only page of its level: Enregistrer and Quitter
    First,  // Suivants
    Middle, // Suivants
    Last,   // Enregistrer and Quitter
};

struct EditorPageInfo
{
    const char *name;       // objectName of the window, "frmChange22"
    int level;
    int page;               // 1 .. pages
    int pages;
    int firstLine;          // f: line of the level's file shown in Mot(0), from 1
    int boxes;              // n
    EditorPageKind kind;
    const char *next;       // the page "Suivants" opens; nullptr on a last or single page
    const char *niveau;     // lblNiveau
    const char *caption;    // window caption (runs of spaces included)
    const char *label2;     // the content rule of the level
    int gridLeft;           // left of box column 0
    int gridTop;            // top of box row 0

    bool endsChain() const { return kind == EditorPageKind::Single || kind == EditorPageKind::Last; }
    int lastLine() const { return firstLine + boxes - 1; }
};

namespace editorcatalogue {

constexpr int pageCount = 33;

const std::array<EditorPageInfo, pageCount> &all();
const EditorPageInfo *find(const QString &name);
const EditorPageInfo &firstPage(int level);
const EditorPageInfo *next(const EditorPageInfo &page); // nullptr at the end of a chain

// Box j of the page: a grid filled column by column (one column on level 10).
QRect boxRect(const EditorPageInfo &page, int j);
QRect niveauRect(int level);
QString label1(EditorPageKind kind);

inline QString name(const EditorPageInfo &p) { return QString::fromUtf8(p.name); }
inline QString caption(const EditorPageInfo &p) { return QString::fromUtf8(p.caption); }
inline QString label2(const EditorPageInfo &p) { return QString::fromUtf8(p.label2); }
inline QString niveau(const EditorPageInfo &p) { return QString::fromUtf8(p.niveau); }

} // namespace editorcatalogue
