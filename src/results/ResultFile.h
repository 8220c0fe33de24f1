#pragma once

#include <QDate>
#include <QString>

// A pupil's result file: the pupil name followed by ".txt", in the working
// directory, one result line per finished series, oldest first.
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

private:
    QString m_fileName;
};
