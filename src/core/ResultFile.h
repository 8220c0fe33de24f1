#pragma once

#include "platform/TextFile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A pupil's result file: the pupil name followed by ".txt", in the working
// directory, one result line per finished series, oldest first.
//
// Every operation checks the name first: a name that fails the check can
// never be one of our result files, so readers see no file and remove()
// leaves everything alone.
class ResultFile
{
public:
    explicit ResultFile(const QString &pupil);

    QString fileName() const { return m_fileName; }
    // The name passes the file-name check (an empty pupil gives ".txt", which
    // does) and is none of the program's own files.
    bool hasSafeName() const;
    bool exists() const;

    // Appends one line under the file's lock; refuses an unsafe name and
    // reports any failure, saying that the score was not recorded. A failed
    // append leaves the file as it was (and no empty file behind).
    bool append(int level, int points, const QDate &date, QString *error) const;

    // The whole file as it stands, line ends included (empty when missing).
    bool readText(QString *text, QString *error) const;
    // Every line, line ends removed, in file order.
    TextLines readLines() const;
    // The lines whose level field is exactly levelText, in file order.
    TextLines linesOfLevel(const QString &levelText) const;

    // Deletes the file; a missing file, a refused name or a name that is one
    // of the program's own lists is nothing to delete.
    bool remove(QString *error) const;

    // One finished series read back from its line.
    struct Series
    {
        int level = 0;
        int points = 0;
        QDate date;
    };
    // The inverse of the line writer: a line parses only when writing its
    // level, score and date again gives the very same text.
    static std::optional<Series> parseLine(const QString &line);

    struct SeriesList
    {
        bool exists = false;
        bool ok = false;
        QString error;
        QList<Series> series; // file order, oldest first
        int skippedLines = 0; // lines without the result-line layout
    };
    SeriesList readSeries() const;

private:
    QString m_fileName;
};
