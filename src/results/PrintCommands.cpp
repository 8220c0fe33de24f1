/*
 * Runs the start page's print commands: each builds a PrintDocument through ResultPrintouts and
 * hands it to send(). send() tries the system printer first. On failure it offers a PDF file,
 * suggested in the documents folder, holding the same document. An unavailable printing service
 * ends the command with its reason and no PDF offer.
 */
#include "PrintCommands.h"
#include "platform/Messages.h"

#include "LevelInput.h"
#include "ResultPrintouts.h"
#include "core/Session.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxes.h"
#include "platform/PrintDocument.h"

#include <QDir>
#include <QStandardPaths>

PrintCommands::PrintCommands(Session &session, const Services &services, QWidget *startPage)
    : m_session(session)
    , m_services(services)
    , m_startPage(startPage)
{
}

void PrintCommands::commonStart(MenuEvent event)
{
    m_session.applyMenuEvent(event);
    // The answer is not looked at: the command always goes on.
    m_services.boxes->information(m_startPage, messages::printerReadyTitle(), messages::printerReady());
}

void PrintCommands::printPupilResults()
{
    commonStart(MenuEvent::PupilPrintChosen);
    // The pupil last accepted in the pupil dialog during this run, not the
    // current pupil, which a restored default may have set.
    const QString pupil = m_session.acceptedPupil();
    PrintDocument document;
    QString error;
    switch (ResultPrintouts::pupilResults(document, pupil, &error)) {
    // Nothing to print is silent: no message and no printing.
    case ResultPrintouts::Outcome::Nothing:
        return;
    case ResultPrintouts::Outcome::Failed:
        m_services.boxes->error(m_startPage, error);
        return;
    case ResultPrintouts::Outcome::Printed:
        send(document, messages::pupilResultsTitle(pupil));
        return;
    }
}

QString PrintCommands::askLevel()
{
    // Asked again until the text reads as a number from 1 to 10; Cancel
    // gives an empty text, which reads as 0, so it is asked again too.
    QString text;
    do {
        text = m_services.boxes->input(m_startPage, messages::chooseLevelTitle(), messages::chooseLevelPrompt());
    } while (!levelinput::isAccepted(text));
    return text;
}

void PrintCommands::printLevelResults()
{
    commonStart(MenuEvent::ClassPrintChosen);
    const QString levelText = askLevel();
    // The class is checked only after a level has been accepted.
    const QString className = m_session.currentClass();
    if (className.isEmpty()) {
        m_services.boxes->error(m_startPage, messages::noClassNameChosen());
        return;
    }
    PrintDocument document;
    QString error;
    // Only Failed stops here; any other outcome is sent to the printer.
    if (ResultPrintouts::levelResults(document, levelText, className, &error) == ResultPrintouts::Outcome::Failed) {
        m_services.boxes->error(m_startPage, error);
        return;
    }
    send(document, messages::levelResultsTitle(levelText, className));
}

void PrintCommands::send(const PrintDocument &document, const QString &pdfName)
{
    // When printing is unavailable the teacher gets the reason and no PDF is offered.
    const QString unavailable = m_services.printing->unavailableReason();
    if (!unavailable.isEmpty()) {
        m_services.boxes->error(m_startPage, unavailable);
        return;
    }
    QString error;
    if (document.sendTo(m_services.printing->systemPrinter(), &error))
        return;
    // The message names the printer error and offers the PDF.
    m_services.boxes->error(m_startPage, messages::pdfOffered(error));

    const QString fileName = pdfName + QStringLiteral(".pdf");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A name that fails the file-name check is not joined to the folder, and the chooser opens on
    // the bare folder.
    const QString suggested = filenames::isSafe(fileName) ? QDir(folder).filePath(fileName) : folder;
    QString path =
        m_services.boxes->saveFileName(m_startPage, messages::pdfSaveTitle(), suggested, messages::pdfFilter());
    if (path.isEmpty())
        return;
    // The suffix is added when the chooser returns a name without it, matched without regard to
    // case.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    const std::unique_ptr<Printer> pdf = m_services.printing->pdfFile(path);
    // The same document is sent again, this time to the PDF file at the chosen path.
    if (!document.sendTo(*pdf, &error))
        m_services.boxes->error(m_startPage, error);
}
