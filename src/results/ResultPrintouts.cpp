/*
 * Sends the two result documents to a Printer as a fixed series of font settings and lines. Each
 * document ends with endDocument(), whose result decides between Printed and Failed.
 * pupilResults() prints one pupil's whole file, and levelResults() prints one level for every
 * pupil of a class; both use the headings built here.
 */
#include "ResultPrintouts.h"
#include "platform/Messages.h"

#include "LevelInput.h"
#include "core/ListFile.h"
#include "core/ResultFile.h"
#include "platform/Printer.h"

namespace {

// The printer takes fonts by name, as the windows do.
const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

QString ResultPrintouts::pupilHeading()
{
    // The heading is 7 + 6 + 21 + 5 + 44 + 4 = 87 characters long.
    return blanks(7) + QStringLiteral("Niveau") + blanks(21) + QStringLiteral("Score") + blanks(44)
           + QStringLiteral("Date");
}

QString ResultPrintouts::levelHeading()
{
    // The level heading adds 47 blanks and "Tables" to the pupil heading: 87 + 47 + 6 = 140
    // characters.
    return pupilHeading() + blanks(47) + QStringLiteral("Tables");
}

ResultPrintouts::Outcome ResultPrintouts::pupilResults(Printer &out, const QString &pupil, QString *error)
{
    const ResultFile file(pupil);
    // An empty pupil or a missing file returns before any printer call, which is what Nothing
    // promises.
    if (pupil.isEmpty() || !file.exists())
        return Outcome::Nothing;
    // Read before the first printer call, so a read failure prints nothing.
    const TextLines results = file.readLines();
    if (!results.ok) {
        if (error)
            *error = results.error;
        return Outcome::Failed;
    }

    out.setFontName(kTimes);
    out.setFontSize(14);
    out.print(QString(), true);
    out.setUnderline(true);
    out.print(messages::pupilResultsTitle(pupil), true);
    out.print(QString(), true);
    out.setFontSize(10);
    out.setUnderline(false);
    out.print(pupilHeading(), true);
    out.setFontName(kCourier);
    out.setFontSize(12);
    for (const QString &line : results.lines)
        out.print(line, true);
    return out.endDocument(error) ? Outcome::Printed : Outcome::Failed;
}

ResultPrintouts::Outcome ResultPrintouts::levelResults(Printer &out, const QString &levelText, const QString &className,
                                                       QString *error)
{
    // The empty line comes before any font of this document is set.
    out.print(QString(), true);
    out.setFontName(kTimes);
    out.setFontSize(16);
    out.setUnderline(true);
    out.setItalic(true);
    // The false leaves the line open for the title, or the unknown-level message, that follows.
    out.print(levelText + blanks(3), false);
    const std::optional<QString> title = levelinput::title(levelText);
    // levelinput::title() gives no title for an unknown level text; the document then holds only
    // that line and is ended.
    if (!title) {
        out.print(messages::noSuchLevel(), true);
        return out.endDocument(error) ? Outcome::Printed : Outcome::Failed;
    }
    out.print(*title, true);
    out.setUnderline(false);
    out.setFontSize(12);
    out.print(QString(), true);
    out.setItalic(false);
    out.setBold(true);
    out.print(QString(), true);
    out.setBold(false);
    out.setFontSize(10);
    out.print(levelHeading(), true);

    // A missing or zero-byte pupil list is a class without pupils.
    const QStringList pupils = ListFile::pupils(className).load();
    for (const QString &pupil : pupils) {
        // The font is set again for each pupil because the previous pupil's lines left it at
        // Courier New 12.
        out.setFontName(kTimes);
        out.setFontSize(14);
        out.print(QString(), true);
        out.setUnderline(true);
        out.print(messages::pupilResultsTitle(pupil), true);
        out.setFontName(kCourier);
        out.setFontSize(12);
        out.setUnderline(false);
        const TextLines lines = ResultFile(pupil).linesOfLevel(levelText);
        // A pupil without a result file prints no lines. A file that exists but cannot be read
        // stops the document at once with Failed.
        if (lines.exists && !lines.ok) {
            if (error)
                *error = lines.error;
            return Outcome::Failed;
        }
        for (const QString &line : lines.lines)
            out.print(line, true);
    }
    return out.endDocument(error) ? Outcome::Printed : Outcome::Failed;
}
