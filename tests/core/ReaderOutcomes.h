#pragma once

#include <QString>

// Every reader of the class folder, and what it makes of its file, in a few
// words that a table row can hold. Shared by the hostile-files test and the
// child it runs as another user (for a file that user cannot read).
enum class Reader {
    ClassList,    // the class dialog's list (CLASSES.txt)
    DefaultPupil, // the start page's default pupil (DEFAUT.txt)
    WordList,     // the level-1 exercise (Fichier1.txt)
    Results       // the results windows (Paul.txt)
};

QString fileOf(Reader reader);
// Reads the reader's file in the current folder.
QString describeRead(Reader reader);
