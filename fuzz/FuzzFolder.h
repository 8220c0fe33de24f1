#pragma once

#include <QByteArray>
#include <QString>

// A class folder of its own for a fuzz run (in /dev/shm when there is one,
// so that thousands of small files a second cost no disk), made the current
// folder: the readers open files by bare name.
namespace fuzzfolder {

void enter();
// Puts the input in place of a file of the folder.
void put(const QString &name, const QByteArray &bytes);

} // namespace fuzzfolder
