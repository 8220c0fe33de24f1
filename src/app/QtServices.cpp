#include "QtServices.h"

#include "PluginLoader.h"

#include <QCoreApplication>

// The embedded icon lives in the static app library; naming its
// initialiser here keeps the linker from dropping it. (The sounds come with
// the sound plugin.)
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
    s.mounts = &m_mounts;
    return s;
}
