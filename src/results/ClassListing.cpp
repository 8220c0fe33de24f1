/*
 * Builds one class's listing for a level from the pupil list and each pupil's result lines,
 * stopping at the first result file that exists but cannot be read.
 */
#include "ClassListing.h"

#include "core/ListFile.h"
#include "core/ResultFile.h"

ClassListing::Listing ClassListing::entries(const QString &className, const QString &levelText)
{
    Listing listing;
    for (const QString &pupil : ListFile::pupils(className).load()) {
        const TextLines lines = ResultFile(pupil).linesOfLevel(levelText);
        if (lines.exists && !lines.ok) {
            listing.error = lines.error;
            return listing;
        }
        // A pupil without lines of that level still gets the name followed by the empty separator.
        listing.entries << pupil << lines.lines << QString();
    }
    return listing;
}
