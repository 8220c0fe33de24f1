#pragma once

#include "core/ResultsTable.h"

#include <QList>
#include <QString>

// The rows of a class's results table: for each pupil of the class's list,
// in file order (a name listed twice counts once), every series of the
// pupil's result file, oldest first. The results reader of the other
// windows reads the files, so a line without the result-line layout is
// skipped and counted.
class ClassExport
{
public:
    struct Table
    {
        QList<resultstable::Row> rows;
        int pupils = 0;       // pupils with at least one result
        int skippedLines = 0; // lines that are not result lines
        QString error;        // a result file that exists but cannot be read
    };
    static Table collect(const QString &className);
};
