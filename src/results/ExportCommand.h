#pragma once

#include "platform/Services.h"

#include <QString>

class QWidget;
class Session;

// mnuExporterRésultats: every result of every pupil of the current class
// in one table file for a spreadsheet, where the teacher chooses (the class
// folder by default). A teacher command: it locks the teacher items first.
class ExportCommand
{
public:
    ExportCommand(Session &session, const Services &services, QWidget *startPage);

    void exportClassResults();

    // The name offered in the file chooser: "Résultats CM1.csv".
    static QString suggestedFileName(const QString &className);

private:
    Session &m_session;
    Services m_services;
    QWidget *m_startPage;
};
