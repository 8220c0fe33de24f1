#include "Windows.h"

#include <QApplication>
#include <QWidget>

QList<QWidget *> visibleWindows(const QString &objectName)
{
    QList<QWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == objectName && w->isVisible())
            found.append(w);
    }
    return found;
}

QAction *menuItem(const QWidget &window, const QString &objectName)
{
    return window.findChild<QAction *>(objectName);
}
