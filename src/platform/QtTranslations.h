#pragma once

#include <QTranslator>

// Qt's own texts in French: the standard buttons ("Annuler", "Oui"), the file
// dialog ("Voir dans :"), the context menus of the text boxes. The program
// speaks only French, so they are French whatever LANG says (with LANG=C
// the system locale would find no translation at all).
class QtTranslations
{
public:
    // Makes French the default locale and installs qtbase_fr.qm from Qt's
    // translation folder (Debian package qt6-translations-l10n) on the
    // running application. False when that file cannot be loaded: Qt's
    // texts then stay English, and nothing else changes.
    bool install();

private:
    QTranslator m_qtbase;
};
