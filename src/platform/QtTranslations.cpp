/*
 * Sets French as the default locale and loads Qt's own French texts into the running application.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

bool QtTranslations::install()
{
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    if (!m_qtbase.load(french, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The application keeps a pointer to m_qtbase, so this object must outlive its use.
    return QCoreApplication::installTranslator(&m_qtbase);
}
