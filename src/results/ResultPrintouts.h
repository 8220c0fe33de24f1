#pragma once

#include <QString>

class Printer;

// The two printed documents of results, step by step as the printer sees
// them: fonts first, then the texts, in a fixed order that the page layout
// depends on. The commands around them (menu items, printer prompt, level
// box) live in PrintCommands.
class ResultPrintouts
{
public:
    enum class Outcome {
        Printed, // a whole document was written and ended
        Nothing, // nothing to print: the printer got no call
        Failed,  // a file could not be read, or the printer failed: *error is set
    };

    // Column titles over the result lines, blanks as laid out for the page.
    static QString pupilHeading();
    static QString levelHeading();

    // Every line of the pupil's result file; nothing without a pupil or a file.
    static Outcome pupilResults(Printer &out, const QString &pupil, QString *error);

    // The level line with its title, then every pupil of the class with the
    // lines of that level. A level text that is not "1" .. "10" gives a
    // document of one line saying so. A class without a pupil list (or with
    // an empty one) ends after the heading.
    static Outcome levelResults(Printer &out, const QString &levelText, const QString &className, QString *error);
};
