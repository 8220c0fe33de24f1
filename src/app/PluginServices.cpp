/*
 * Owns the four plugin-backed seams and hands out pointers to them.
 */
#include "PluginServices.h"

#include "platform/Services.h"

PluginServices::PluginServices(const QString &pluginFolder, MessageBoxes &boxes)
    : sounds(pluginFolder, boxes)
    , printing(pluginFolder)
    , charts(pluginFolder, boxes)
    , hasher(pluginFolder)
{
}

// The pointers stay valid only while this object lives.
void PluginServices::fillIn(Services &services)
{
    services.sounds = &sounds;
    services.printing = &printing;
    services.charts = &charts;
    services.hasher = &hasher;
}
