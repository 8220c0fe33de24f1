#pragma once

#include "LazyPasswordHasher.h"
#include "LazyPrintService.h"
#include "LazyProgressChart.h"
#include "LazySoundPlayer.h"

struct Services;

// The four seams whose Qt modules the start page does without: each loads
// its plugin from pluginFolder on first use. A missing plugin costs its own
// feature only, with a French message through boxes.
class PluginServices
{
public:
    PluginServices(const QString &pluginFolder, MessageBoxes &boxes);

    // Points the sound, printing, chart and password-hash seams here.
    void fillIn(Services &services);

    LazySoundPlayer sounds;
    LazyPrintService printing;
    LazyProgressChart charts;
    LazyPasswordHasher hasher;
};
