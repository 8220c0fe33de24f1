#pragma once

#include "platform/Printer.h"

#include <QtPlugin>

#include <memory>

// What the printing plugin gives the program: the system printer and PDF
// files on Qt Print Support, which the start-up does not load.
class PrintServiceFactory
{
public:
    virtual ~PrintServiceFactory() = default;
    virtual std::unique_ptr<PrintService> createPrintService() = 0;
};

#define PrintServiceFactory_iid "org.scriboline.PrintServiceFactory/1.0"
Q_DECLARE_INTERFACE(PrintServiceFactory, PrintServiceFactory_iid)
