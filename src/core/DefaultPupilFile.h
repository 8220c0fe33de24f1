#pragma once

#include <QString>

#include <optional>

struct DefaultPupil
{
    QString className;
    QString pupil;
};

// DEFAUT.txt: the default class on line 1, the default pupil on line 2.
// The file's existence is the only flag.
class DefaultPupilFile
{
public:
    explicit DefaultPupilFile(QString fileName = QStringLiteral("DEFAUT.txt"));

    // No default when the file is missing, empty (zero bytes) or unreadable:
    // the start page must come up in every case. A single line restores the
    // class with an empty pupil, as an empty second line would.
    std::optional<DefaultPupil> restore() const;

    // Written whole and atomically, under the file's lock; either name may be empty.
    bool set(const DefaultPupil &value, QString *error) const;

    enum class Removal {
        Removed,
        NoFile,
        WriteProtected,
        Failed
    };
    // A write-protected file is left in place (a teacher protected it on
    // purpose), although the system would let its owner delete it.
    Removal remove(QString *error) const;

private:
    QString m_fileName;
};
