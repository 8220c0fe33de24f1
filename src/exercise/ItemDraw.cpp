/*
 * Holds one window's word list, checks why a level's list cannot be used, and draws items without
 * putting them back. loadWordList() reads the file, sets the items and records the problem text;
 * drawItem() then reorders the list in place, and startSeries()/endTrial() in the header move the
 * draw count it depends on.
 */
#include "ItemDraw.h"

#include "platform/Messages.h"

#include "core/WordListFile.h"
#include "platform/RandomSource.h"

#include <QtGlobal>

#include <cmath>

ItemDraw::ItemDraw(int listSize)
    : m_listSize(listSize)
{
    // Fills the list with listSize empty items, so every position a draw reaches exists even
    // before a file is read.
    setItems({});
}

void ItemDraw::setItems(const QStringList &items)
{
    // A longer list is cut to listSize; a shorter one is padded with empty items, which
    // problemWith() later counts as missing.
    m_items = items.mid(0, m_listSize);
    while (m_items.size() < m_listSize)
        m_items.append(QString());
}

void ItemDraw::loadWordList(int level)
{
    const WordList list = WordListFile::read(level);
    setItems(list.items);
    m_problem = problemWith(level, list);
}

QString ItemDraw::problemWith(int level, const WordList &list)
{
    const QString file = WordListFile::fileName(level);
    if (!list.exists)
        return messages::levelListMissing(level, file);
    if (!list.readable)
        return messages::levelListUnreadable(level, file, list.error);
    // Example: character 0x7 gives "0x07", character 0x3A9 gives "U+03A9".
    if (list.nonTextLine > 0) {
        const char32_t c = list.nonTextCharacter;
        const QString digits = QString::number(uint(c), 16).toUpper();
        const QString code = c < 0x100 ? QStringLiteral("0x") + digits.rightJustified(2, QLatin1Char('0'))
                                       : QStringLiteral("U+") + digits.rightJustified(4, QLatin1Char('0'));
        return messages::levelListNotText(level, file, list.nonTextLine, code);
    }
    const int k = WordListFile::lineCount(level);
    int missing = 0;
    // Padded items count too, so a file shorter than listSize is reported here with k, the level's
    // line count.
    for (const QString &item : list.items)
        missing += item.isEmpty() ? 1 : 0;
    if (missing == 0)
        return {};
    return messages::levelListIncomplete(level, file, missing, k);
}

const QString &ItemDraw::drawItem(RandomSource &random)
{
    const int n = m_listSize;
    const int k = ++m_drawCount;
    const int pool = n - k;
    Q_ASSERT(pool >= 1);
    const double r = random.next();
    // Example: N = 10, first draw (k = 1), pool 9, r = 0.5 gives j = 5; positions 6..9 move down
    // to 5..8 and the drawn item goes to position 10.
    int j = int(std::floor(pool * r)) + 1;
    // Guards the list against a source that breaks its r < 1 promise.
    j = qBound(1, j, pool);

    m_currentItem = m_items.at(j - 1);
    for (int i = j + 1; i <= pool; ++i)
        m_items[i - 2] = m_items.at(i - 1);
    m_items[n - k] = m_currentItem; // position N + 1 - k
    return m_currentItem;
}
