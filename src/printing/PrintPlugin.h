#pragma once

#include "platform/PrintServiceFactory.h"

#include <QObject>

// The plugin that the program loads the first time something is printed.
class PrintPlugin : public QObject, public PrintServiceFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PrintServiceFactory_iid)
    Q_INTERFACES(PrintServiceFactory)
public:
    std::unique_ptr<PrintService> createPrintService() override;
};
