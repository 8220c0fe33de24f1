#include "PrintCommands.h"

#include "LevelInput.h"
#include "PrintDocument.h"
#include "QtPrinter.h"
#include "ResultPrintouts.h"
#include "app/StartPage.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QStandardPaths>

PrintCommands::PrintCommands(StartPage &startPage, const Services &services, std::function<QString()> acceptedPupil)
    : m_startPage(startPage), m_services(services), m_acceptedPupil(std::move(acceptedPupil))
{
}

void PrintCommands::commonStart(MenuEvent event)
{
    m_startPage.applyMenuEvent(event);
    // The answer is not looked at: the command always goes on.
    m_services.boxes->information(&m_startPage, QStringLiteral("Scriboline"),
                                  QStringLiteral("L'imprimante est-elle prête ?"));
}

void PrintCommands::printPupilResults()
{
    commonStart(MenuEvent::PupilPrintChosen);
    const QString pupil = m_acceptedPupil ? m_acceptedPupil() : QString();
    PrintDocument document;
    QString error;
    switch (ResultPrintouts::pupilResults(document, pupil, &error)) {
    case ResultPrintouts::Outcome::Nothing:
        return;
    case ResultPrintouts::Outcome::Failed:
        m_services.boxes->error(&m_startPage, error);
        return;
    case ResultPrintouts::Outcome::Printed:
        send(document, QStringLiteral("Résultats de ") + pupil);
        return;
    }
}

QString PrintCommands::askLevel()
{
    // Asked again until the text reads as a number from 1 to 10; Cancel
    // gives an empty text, which reads as 0, so it is asked again too.
    QString text;
    do {
        text = m_services.boxes->input(&m_startPage, QStringLiteral("Choix du niveau"),
                                       QStringLiteral("Tapez le niveau choisi (Ex : 4)"));
    } while (!levelinput::isAccepted(text));
    return text;
}

void PrintCommands::printLevelResults()
{
    commonStart(MenuEvent::ClassPrintChosen);
    const QString levelText = askLevel();
    const QString className = m_startPage.currentClass();
    if (className.isEmpty()) {
        m_services.boxes->error(&m_startPage, QStringLiteral("Vous n'avez pas choisi le nom de la classe !"));
        return;
    }
    PrintDocument document;
    QString error;
    if (ResultPrintouts::levelResults(document, levelText, className, &error) == ResultPrintouts::Outcome::Failed) {
        m_services.boxes->error(&m_startPage, error);
        return;
    }
    send(document, QStringLiteral("Résultats niveau ") + levelText + QLatin1Char(' ') + className);
}

void PrintCommands::send(const PrintDocument &document, const QString &pdfName)
{
    QString error;
    if (document.sendTo(*m_services.printer, &error))
        return;
    m_services.boxes->error(&m_startPage,
                            error + QStringLiteral("\n\nVous pouvez enregistrer le document dans un fichier PDF."));

    const QString fileName = pdfName + QStringLiteral(".pdf");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = filenames::isSafe(fileName) ? QDir(folder).filePath(fileName) : folder;
    QString path = m_services.boxes->saveFileName(&m_startPage, QStringLiteral("Enregistrer le document en PDF"),
                                                  suggested, QStringLiteral("Documents PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    QtPrinter pdf = QtPrinter::pdfFile(path);
    if (!document.sendTo(pdf, &error))
        m_services.boxes->error(&m_startPage, error);
}
