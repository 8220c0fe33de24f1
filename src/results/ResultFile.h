#pragma once

#include "platform/TextFile.h"

#include <QDate>
#include <QString>
#include <QStringList>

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
    // The name passes the file-name check (an empty pupil gives ".txt", which does).
    bool hasSafeName() const;
    bool exists() const;

    // Appends one line; refuses an unsafe name and reports any failure.
    bool append(int level, int points, const QDate &date, QString *error) const;

    // The whole file as it stands, line ends included (empty when missing).
    bool readText(QString *text, QString *error) const;
    // Every line, line ends removed, in file order.
    TextLines readLines() const;
    // The lines whose level field is exactly levelText, in file order.
    TextLines linesOfLevel(const QString &levelText) const;

    // Deletes the file; a missing file (or a refused name) is nothing to delete.
    bool remove(QString *error) const;

private:
    QString m_fileName;
};
