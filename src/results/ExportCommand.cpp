/*
 * Writes every result of the current class to a CSV file that the teacher chooses. The command
 * applies its menu event and checks for a current class. Then it asks for the path before reading
 * any result file, so cancelling reads nothing. Unreadable result files or a failed write end with
 * an error and write nothing further. Success reports the counts of rows and pupils and any
 * skipped lines.
 */
#include "ExportCommand.h"

#include "platform/Messages.h"

#include "ClassExport.h"
#include "core/ByteFile.h"
#include "core/Session.h"
#include "platform/MessageBoxes.h"

#include <QDir>

ExportCommand::ExportCommand(Session &session, const Services &services, QWidget *startPage)
    : m_session(session)
    , m_services(services)
    , m_startPage(startPage)
{
}

QString ExportCommand::suggestedFileName(const QString &className)
{
    // For a class "CM1" this is the export stem, a space, "CM1" and ".csv".
    return messages::exportFileStem() + QLatin1Char(' ') + className + QStringLiteral(".csv");
}

void ExportCommand::exportClassResults()
{
    m_session.applyMenuEvent(MenuEvent::ClassToolChosen);
    const QString className = m_session.currentClass();
    if (className.isEmpty()) {
        m_services.boxes->error(m_startPage, messages::noClassChosen());
        return;
    }
    QString path =
        m_services.boxes->saveFileName(m_startPage, messages::exportTitle(),
                                       QDir::current().filePath(suggestedFileName(className)), messages::csvFilter());
    // An empty path means the teacher cancelled the chooser.
    if (path.isEmpty())
        return;
    // Never one of the folder's ".txt" files (a list, a pupil's results).
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");

    // The rows are collected only after a path is chosen, so a read error leaves the chosen file
    // untouched.
    const ClassExport::Table table = ClassExport::collect(className);
    if (!table.error.isEmpty()) {
        m_services.boxes->error(m_startPage, table.error + QLatin1Char(' ') + messages::exportNotWritten());
        return;
    }
    QString error;
    // The whole table is formatted first and written in one call.
    if (!bytefile::write(path, resultstable::format(table.rows), &error)) {
        m_services.boxes->error(m_startPage, error + QLatin1Char(' ') + messages::exportNotWritten());
        return;
    }
    QString text =
        messages::resultsExported(int(table.rows.size()), table.pupils, className, QDir::toNativeSeparators(path));
    // Skipped lines are only mentioned when there are some, after a blank line.
    if (table.skippedLines > 0)
        text += QStringLiteral("\n\n") + messages::exportSkippedLines(table.skippedLines);
    m_services.boxes->information(m_startPage, messages::exportTitle(), text);
}
