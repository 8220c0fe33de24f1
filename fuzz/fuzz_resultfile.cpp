// A pupil's result file as the results windows and the progress chart read it.
#include "FuzzFolder.h"
#include "core/ProgressStatistics.h"
#include "core/ResultFile.h"
#include "core/ResultLine.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzfolder::enter();
    fuzzfolder::put(QStringLiteral("Paul.txt"), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const ResultFile file(QStringLiteral("Paul"));
    const ResultFile::SeriesList read = file.readSeries();
    for (const ResultFile::Series &series : read.series) {
        // What parses is exactly what the program writes.
        if (!ResultFile::parseLine(resultline::format(series.level, series.points, series.date)))
            std::abort();
    }
    const ProgressStatistics statistics(read.series);
    if (statistics.seriesCount() != read.series.size())
        std::abort();
    QString text, error;
    file.readText(&text, &error);
    for (const QString &level : {QStringLiteral("4"), QStringLiteral("10"), QString()})
        file.linesOfLevel(level);
    return 0;
}
