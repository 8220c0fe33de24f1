/*
 * Builds the spreadsheet export in memory. format() writes the header and then one line per Row
 * through line(), which passes every value through field() and ends the line with CR LF.
 */
#include "ResultsTable.h"

#include <QStringList>

namespace resultstable {

namespace {

QString field(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r'))
        && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    // Quotes are doubled before wrapping, so a"b becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString line(const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields)
        out << field(f);
    return out.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

} // namespace

QByteArray format(const QList<Row> &rows)
{
    QString text = line({QStringLiteral("Classe"), QStringLiteral("Élève"), QStringLiteral("Niveau"),
                         QStringLiteral("Score"), QStringLiteral("Date")});
    for (const Row &row : rows) {
        text += line({row.className, row.pupil, QString::number(row.level), QString::number(row.points),
                      row.date.toString(Qt::ISODate)});
    }
    // The byte order mark goes once before the UTF-8 bytes of the whole table.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace resultstable
