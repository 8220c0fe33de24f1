#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The French dictionary the list checker consults, behind an interface so
// tests can feed a small fake instead of running the real spell checker.
class Dictionary
{
public:
    virtual ~Dictionary() = default;

    // False when the dictionary cannot be consulted: its rules are then skipped.
    virtual bool isAvailable() = 0;

    // The words of `words` that the dictionary does not know.
    virtual QSet<QString> unknownWords(const QStringList &words) = 0;

    // Each word's readings, one per entry, as "po:nom is:fem is:sg" tags
    // (part of speech, gender mas/fem/epi, number sg/pl/inv). A word the
    // dictionary cannot analyse maps to an empty list or is left out.
    virtual QHash<QString, QStringList> analyses(const QStringList &words) = 0;
};
