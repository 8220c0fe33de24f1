#pragma once

#include <QString>
#include <QStringList>

// The listing of a class's results for one level, as the results window
// appends it: for each pupil of the class's pupil list, in file order, the
// name, the pupil's lines of that level (unchanged), then an empty entry.
class ClassListing
{
public:
    struct Listing
    {
        QStringList entries;
        QString error; // a result file that exists but cannot be read
    };

    // A class without a pupil list (or with a zero-byte one) lists nothing.
    static Listing entries(const QString &className, const QString &levelText);
};
