#include "QtServices.h"

#include "PluginLoader.h"

#include <QCoreApplication>

// The embedded sounds and icon live in the static ui library; naming their
// initialiser here keeps the linker from dropping them.
static void initAssets()
{
    Q_INIT_RESOURCE(assets);
}

QtServices::QtServices()
    : m_plugins(PluginLoader::folder(QCoreApplication::applicationDirPath()), m_boxes)
{
    initAssets();
}

Services QtServices::services()
{
    Services s;
    s.boxes = &m_boxes;
    s.clock = &m_clock;
    s.random = &m_random;
    m_plugins.fillIn(s);
    return s;
}
