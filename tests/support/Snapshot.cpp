/*
 * Saves a grab of the widget as <name>.png in the snapshot folder, creating the folder first, and
 * returns whether saving worked.
 */
#include "Snapshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

bool saveSnapshot(QWidget *window, const QString &name)
{
    QDir().mkpath(QStringLiteral(SCRIBOLINE_SNAPSHOT_DIR));
    const QPixmap pixmap = window->grab();
    return pixmap.save(QDir(QStringLiteral(SCRIBOLINE_SNAPSHOT_DIR)).filePath(name + QStringLiteral(".png")));
}
