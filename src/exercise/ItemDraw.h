#pragma once

#include <QString>
#include <QStringList>

class RandomSource;
struct WordList;

// The word list of one exercise window and the random draw over it.
//
// The list is read once, when the window is created, and then reordered in
// place by every draw: the drawn item is stored behind the pool of the later
// draws, so a first series never repeats an item, while a restarted series
// draws from the list as the previous one left it.
class ItemDraw
{
public:
    explicit ItemDraw(int listSize);

    // Reads the level's word list file (lines 1..listSize, verbatim). A
    // missing file leaves every item empty; problem() then tells why.
    void loadWordList(int level);
    void setItems(const QStringList &items); // padded or cut to listSize

    // One draw: drawCount goes up, a position of the pool 1..N-drawCount is
    // chosen, the gap it leaves is closed and the item is stored at
    // N+1-drawCount. Returns the drawn item (also currentItem()).
    const QString &drawItem(RandomSource &random);

    // drawCount goes up twice per trial: once in every draw and once when
    // the trial ends. That second step is what shrinks the pool by two items
    // per trial, and it drops one undrawn item out of reach each time.
    void startSeries() { m_drawCount = 0; }
    void endTrial() { ++m_drawCount; }

    int listSize() const { return m_listSize; }
    int drawCount() const { return m_drawCount; }
    const QString &currentItem() const { return m_currentItem; }
    // Position p (1-based) is items().at(p - 1).
    const QStringList &items() const { return m_items; }

    // Why the level cannot be practised with this list (French, for the
    // "Erreur" box), or an empty text when every item is there. An empty
    // item would make an empty answer count as correct.
    const QString &problem() const { return m_problem; }
    static QString problemWith(int level, const WordList &list);

private:
    int m_listSize;
    int m_drawCount = 0;
    QString m_currentItem;
    QStringList m_items;
    QString m_problem;
};
