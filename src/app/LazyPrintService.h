#pragma once

#include "PluginLoader.h"
#include "platform/Printer.h"

#include <memory>

// The print service of the program: loads the printing plugin (Qt Print
// Support) the first time a document is printed. Without the plugin every
// document fails with the French reason, and unavailableReason() gives it
// before anything is printed.
class LazyPrintService : public PrintService
{
public:
    explicit LazyPrintService(const QString &pluginFolder);
    ~LazyPrintService() override;

    Printer &systemPrinter() override;
    std::unique_ptr<Printer> pdfFile(const QString &path) override;
    QString unavailableReason() override;

    const PluginLoader &plugin() const { return m_plugin; }

private:
    PrintService *service();
    QString missingMessage() const;

    PluginLoader m_plugin;
    std::unique_ptr<PrintService> m_service;
    std::unique_ptr<Printer> m_missingPrinter;
};
