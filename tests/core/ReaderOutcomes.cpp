/*
 * Turns what each class-folder reader makes of its file into a short French phrase that can be
 * compared as text. fileOf names the file a reader opens. describeRead runs that reader and
 * reports either a sample of what it read or its error. Names pass through visible, so control
 * characters appear as escapes.
 */
#include "ReaderOutcomes.h"

#include "core/DefaultPupilFile.h"
#include "core/ListFile.h"
#include "core/ResultFile.h"
#include "core/WordListFile.h"
#include "exercise/ItemDraw.h"

#include <QStringList>

namespace {

// Control characters written out, so that an outcome is readable.
QString visible(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // C0 controls and the range from DEL to 0x9F become \xHH with two uppercase hex digits;
        // for example, 0x0D gives \x0D.
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            out += QStringLiteral("\\x%1").arg(QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0')));
        else
            out += c;
    }
    return out;
}

QString visible(const QStringList &texts)
{
    QStringList out;
    for (const QString &text : texts)
        out << visible(text);
    return out.join(QStringLiteral(" | "));
}

} // namespace

QString fileOf(Reader reader)
{
    switch (reader) {
    case Reader::ClassList:
        return QStringLiteral("CLASSES.txt");
    case Reader::DefaultPupil:
        return QStringLiteral("DEFAUT.txt");
    case Reader::WordList:
        return QStringLiteral("Fichier1.txt");
    case Reader::Results:
        return QStringLiteral("Paul.txt");
    }
    // Reached only for a value outside the enum, such as one cast from an integer, which gets an
    // empty name.
    return {};
}

QString describeRead(Reader reader)
{
    switch (reader) {
    case Reader::ClassList: {
        QString error;
        const QStringList names = ListFile::classes().load(&error);
        // An empty error string counts as success, even when the returned list is empty.
        return error.isEmpty() ? QStringLiteral("noms : ") + visible(names) : QStringLiteral("refusée : ") + error;
    }
    case Reader::DefaultPupil: {
        const auto restored = DefaultPupilFile().restore();
        if (!restored)
            return QStringLiteral("aucun");
        return QStringLiteral("%1 / %2").arg(visible(restored->className), visible(restored->pupil));
    }
    case Reader::WordList: {
        const WordList list = WordListFile::read(1);
        const QString problem = ItemDraw::problemWith(1, list);
        if (!problem.isEmpty())
            return QStringLiteral("refusée : ") + problem;
        // Only the first two items are shown, or fewer if the list is shorter.
        return QStringLiteral("prête : ") + visible(list.items.mid(0, 2));
    }
    case Reader::Results: {
        const ResultFile::SeriesList read = ResultFile(QStringLiteral("Paul")).readSeries();
        QString text, error;
        const bool shown = ResultFile(QStringLiteral("Paul")).readText(&text, &error);
        // Both the series parse and the plain-text read must succeed; the series error is reported
        // when it is set, otherwise the error from the text read.
        if (!read.ok || !shown)
            return QStringLiteral("refusé : ") + (read.error.isEmpty() ? error : read.error);
        return QStringLiteral("%1 séries, %2 lignes illisibles").arg(read.series.size()).arg(read.skippedLines);
    }
    }
    return {};
}
