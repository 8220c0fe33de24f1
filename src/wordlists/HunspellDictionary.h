#pragma once

#include "Dictionary.h"

#include <optional>

// The French dictionary of the `hunspell` command (Debian packages hunspell
// and hunspell-fr), run once per query through QProcess.
class HunspellDictionary : public Dictionary
{
public:
    explicit HunspellDictionary(QString program = QStringLiteral("hunspell"),
                                QString dictionary = QStringLiteral("fr_FR"));

    bool isAvailable() override;
    QSet<QString> unknownWords(const QStringList &words) override;
    QHash<QString, QStringList> analyses(const QStringList &words) override;

private:
    // Feeds one word per line to hunspell in `mode` ("-a" or "-m") and returns
    // its output lines, or nothing when hunspell or its dictionary is missing.
    std::optional<QStringList> run(const char *mode, const QStringList &words) const;

    QString m_program;
    QString m_dictionary;
    std::optional<bool> m_available;
};
