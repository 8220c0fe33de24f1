/*
 * Hands out the plugin's print service when it loads, and a MissingPrinter otherwise, so callers
 * always get a Printer to drive. service() creates the real service from the factory while the
 * loader has not yet been tried, and keeps it in m_service. Without the plugin, systemPrinter
 * makes one MissingPrinter and reuses it, while each pdfFile call returns a new one.
 */
#include "LazyPrintService.h"

#include "platform/Messages.h"
#include "platform/PrintServiceFactory.h"

namespace {

// Stands for the system printer and PDF files when the plugin is missing:
// takes every step and fails the document with the reason.
class MissingPrinter : public Printer
{
public:
    explicit MissingPrinter(QString reason)
        : m_reason(std::move(reason))
    {
    }
    void setFontName(const QString &) override { }
    void setFontSize(double) override { }
    void setBold(bool) override { }
    void setItalic(bool) override { }
    void setUnderline(bool) override { }
    void print(const QString &, bool) override { }
    // Every earlier step is accepted silently. The document fails only here, with the reason,
    // where callers already check for an error.
    bool endDocument(QString *error) override
    {
        if (error)
            *error = m_reason;
        return false;
    }

private:
    QString m_reason;
};

} // namespace

LazyPrintService::LazyPrintService(const QString &pluginFolder)
    : m_plugin(pluginFolder, QStringLiteral("printing"))
{
}

LazyPrintService::~LazyPrintService() = default;

PrintService *LazyPrintService::service()
{
    if (!m_plugin.tried()) {
        if (PrintServiceFactory *factory = m_plugin.as<PrintServiceFactory>()) {
            m_service = factory->createPrintService();
            m_plugin.markReady();
        }
    }
    return m_service.get();
}

QString LazyPrintService::missingMessage() const
{
    return messages::printingPartMissing(m_plugin.filePath());
}

Printer &LazyPrintService::systemPrinter()
{
    if (PrintService *real = service())
        return real->systemPrinter();
    // Kept in a member, since the returned reference must stay valid after the call.
    if (!m_missingPrinter)
        m_missingPrinter = std::make_unique<MissingPrinter>(missingMessage());
    return *m_missingPrinter;
}

std::unique_ptr<Printer> LazyPrintService::pdfFile(const QString &path)
{
    if (PrintService *real = service())
        return real->pdfFile(path);
    return std::make_unique<MissingPrinter>(missingMessage());
}

QString LazyPrintService::unavailableReason()
{
    return service() ? QString() : missingMessage();
}
