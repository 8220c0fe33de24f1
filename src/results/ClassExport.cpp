/*
 * Builds the export table of one class by walking its pupil list and reading each pupil's result
 * file in list order. The first result file that exists but cannot be read stops the walk and sets
 * the table's error.
 */
#include "ClassExport.h"

#include "core/ListFile.h"
#include "core/ResultFile.h"

ClassExport::Table ClassExport::collect(const QString &className)
{
    Table table;
    QStringList pupils = ListFile::pupils(className).load();
    // A name listed twice would otherwise read the same file twice and double its rows.
    pupils.removeDuplicates();
    for (const QString &pupil : std::as_const(pupils)) {
        const ResultFile file(pupil);
        const ResultFile::SeriesList series = file.readSeries();
        // A missing result file is not an error; that pupil adds no rows and is not counted.
        if (series.exists && !series.ok) {
            table.error = series.error;
            return table;
        }
        table.skippedLines += series.skippedLines;
        if (!series.series.isEmpty())
            ++table.pupils;
        for (const ResultFile::Series &s : series.series)
            table.rows.append({className, pupil, s.level, s.points, s.date});
    }
    return table;
}
