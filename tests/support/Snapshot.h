#pragma once

#include <QString>

class QWidget;

// Writes a PNG of the window (its client area and children) to
// build/snapshots/<name>.png, so anyone can look at the screens.
bool saveSnapshot(QWidget *window, const QString &name);
