#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// A class's results as one table for a spreadsheet: UTF-8 with a byte order
// mark (so spreadsheets read the accents), ";" between fields (the French
// spreadsheets' own), CR LF line ends, the header
// "Classe;Élève;Niveau;Score;Date", and dates as YYYY-MM-DD. A field that
// holds ";", a quote or a line end is quoted, its quotes doubled.
namespace resultstable {

struct Row
{
    QString className;
    QString pupil;
    int level = 0;
    int points = 0;
    QDate date;
};

QByteArray format(const QList<Row> &rows);

} // namespace resultstable
