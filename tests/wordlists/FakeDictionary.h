#pragma once

#include "wordlists/Dictionary.h"
#include "wordlists/TextWidth.h"

// Knows every word but those listed in `unknown`; gives the readings listed in `readings`.
class FakeDictionary : public Dictionary
{
public:
    bool available = true;
    QSet<QString> unknown;
    QHash<QString, QStringList> readings;
    QStringList asked; // every word looked up, in order

    bool isAvailable() override { return available; }
    QSet<QString> unknownWords(const QStringList &words) override
    {
        asked += words;
        QSet<QString> result;
        for (const QString &w : words) {
            if (unknown.contains(w))
                result.insert(w);
        }
        return result;
    }
    QHash<QString, QStringList> analyses(const QStringList &words) override
    {
        QHash<QString, QStringList> result;
        for (const QString &w : words) {
            if (readings.contains(w))
                result.insert(w, readings.value(w));
        }
        return result;
    }
};

// One pixel per point per character: easy to reason about in a fixture.
class FakeTextWidth : public TextWidth
{
public:
    double advance(const QString &text, const char *, double points, bool) const override
    {
        return text.size() * points;
    }
};
