/*
 * The plugin's entry point: each call gives a new QtPrintService.
 */
#include "PrintPlugin.h"

#include "QtPrintService.h"

std::unique_ptr<PrintService> PrintPlugin::createPrintService()
{
    return std::make_unique<QtPrintService>();
}
