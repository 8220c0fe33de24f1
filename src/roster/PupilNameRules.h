#pragma once

#include <QString>

// The rules a new pupil name passes before the teacher's tools write it
// (import, rename): the one place they are asked, so that they stay those
// of the pupil dialog. Names are never trimmed.
class PupilNameRules
{
public:
    enum class Kind {
        None,
        NotStorable, // a character Windows-1252 cannot hold
        Unsafe,      // not a plain file name of the folder
        ProgramFile, // its result file would be one of the program's lists
        TooLong,     // its result file's name would not fit a file system
    };
    struct Problem
    {
        Kind kind = Kind::None;
        QString message; // the "Erreur" box
        QString reason;  // a few words, for the import preview
        bool ok() const { return kind == Kind::None; }
    };

    static Problem problem(const QString &name);
};
