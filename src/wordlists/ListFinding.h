#pragma once

#include "platform/Messages.h"

#include <QString>

// One breach found in a word list: where it is, what the line holds and which
// rule it breaks, in French for the teacher. Line 0 stands for the whole file.
struct ListFinding
{
    int line = 0;
    QString item;
    QString rule;

    // "Fichier3.txt, ligne 12, « xyz » : <rule>" or "Fichier3.txt : <rule>".
    QString describe(const QString &fileName) const
    {
        if (line == 0)
            return QStringLiteral("%1 : %2").arg(fileName, rule);
        return messages::findingLine(fileName, line, item, rule);
    }
};
