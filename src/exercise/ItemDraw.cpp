#include "ItemDraw.h"

#include "platform/RandomSource.h"
#include "core/WordListFile.h"

#include <QtGlobal>

#include <cmath>

ItemDraw::ItemDraw(int listSize) : m_listSize(listSize)
{
    setItems({});
}

void ItemDraw::setItems(const QStringList &items)
{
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
    const QString cannotStart = QStringLiteral("Le niveau %1 ne peut pas commencer : ").arg(level);
    const QString howToFill =
        QStringLiteral(" L'enseignant peut la remplir avec le menu Fichier, « Changer des syllabes ou des mots du niveau ».");
    if (!list.exists)
        return cannotStart + QStringLiteral("la liste %1 est introuvable.").arg(file) + howToFill;
    if (!list.readable)
        return cannotStart + QStringLiteral("la liste %1 n'a pas pu être lue. %2").arg(file, list.error);
    const int k = WordListFile::lineCount(level);
    int missing = 0;
    for (const QString &item : list.items)
        missing += item.isEmpty() ? 1 : 0;
    if (missing == 0)
        return {};
    return cannotStart
        + QStringLiteral("la liste %1 est incomplète (%2 lignes sur %3 sont vides ou manquantes).")
              .arg(file)
              .arg(missing)
              .arg(k)
        + howToFill;
}

const QString &ItemDraw::drawItem(RandomSource &random)
{
    const int n = m_listSize;
    const int k = ++m_drawCount;
    const int pool = n - k;
    Q_ASSERT(pool >= 1);
    const double r = random.next();
    int j = int(std::floor(pool * r)) + 1;
    // Guards the list against a source that breaks its r < 1 promise.
    j = qBound(1, j, pool);

    m_currentItem = m_items.at(j - 1);
    for (int i = j + 1; i <= pool; ++i)
        m_items[i - 2] = m_items.at(i - 1);
    m_items[n - k] = m_currentItem; // position N + 1 - k
    return m_currentItem;
}
