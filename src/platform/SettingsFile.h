#pragma once

#include <QString>
#include <QVariant>

// Writes one value into an INI settings file without trusting QSettings'
// own writer, which can leave the file empty when the disk is full (see
// platform/SafeSave). Under the file's lock, the current file is copied to
// a temporary file, QSettings writes the value there, the copy is read back
// and checked, and only then replaces the file through SafeSave. On any
// failure the file is as it was and *error holds the French reason.
namespace settingsfile {

bool setValue(const QString &iniFile, const QString &key, const QVariant &value, QString *error);

} // namespace settingsfile
