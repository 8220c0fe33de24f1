#pragma once

#include <QList>
#include <QString>

class QWidget;

// The shown top-level windows with this objectName (windows other than the
// start page have no parent, so tests look them up among the top levels).
QList<QWidget *> visibleWindows(const QString &objectName);

class QAction;

// A menu item of a window, by its objectName.
QAction *menuItem(const QWidget &window, const QString &objectName);
