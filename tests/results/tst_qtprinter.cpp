/*
 * Renders the level results printout to a PDF through QtPrinter, reads the PDF back with pdftotext
 * and checks the text and its positions; two more tests cover QtPrinter's failures.
 * renderLevelPrint fills a PrintDocument with ResultPrintouts::levelResults and then sends it to a
 * PDF printer; run starts pdftotext and returns its output, or an empty string on any failure. The
 * -fixed mode checks that each result line comes back blank for blank, -layout checks the heading
 * and title lines, and -bbox checks every word against the bottom margin.
 */
#include "ResultFixtures.h"
#include "TestFolder.h"
#include "platform/PrintDocument.h"
#include "printing/QtPrinter.h"
#include "results/ResultPrintouts.h"
#include "widgets/Fonts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Courier New 12 points advances 7.2 points a character: read back with that
// width, every blank of a result line comes out as one blank.
const QString kCourierWidth = u"7.2"_s;

// Looks the program up on PATH and returns nothing when it is missing, runs over 30 s or exits
// non-zero, so callers only have to test for an empty result; only standard output is read.
QString run(const QString &program, const QStringList &arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        qWarning("%s is missing (Debian package poppler-utils)", qPrintable(program));
        return {};
    }
    QProcess process;
    process.start(path, arguments);
    // A real outside process: wait for it, with a bound.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    // Decoded as UTF-8 so accented names compare with the QString literals.
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns false when levelResults gives any outcome but Printed, leaving its error in error;
// sendTo is reached only after a Printed outcome.
bool renderLevelPrint(const QString &levelText, const QString &className, const QString &pdfPath, QString *error)
{
    PrintDocument document;
    if (ResultPrintouts::levelResults(document, levelText, className, error) != ResultPrintouts::Outcome::Printed)
        return false;
    QtPrinter pdf = QtPrinter::pdfFile(pdfPath);
    return document.sendTo(pdf, error);
}

// Trimming drops the page's left margin and trailing blanks but keeps the blanks inside a line,
// which are what the column checks need.
QStringList trimmedLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        lines << line.trimmed();
    return lines;
}

} // namespace

class TestQtPrinter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }

    void pdfKeepsHeadingAndColumns();
    void longClassContinuesOnNextPages();
    void noPrinterInstalled();
    void unwritablePdf();
};

void TestQtPrinter::pdfKeepsHeadingAndColumns()
{
    TestFolder folder;
    fixtures::writeCm1(folder);
    const QString pdf = folder.filePath(u"niveau4.pdf"_s);
    QString error;
    QVERIFY2(renderLevelPrint(u"4"_s, u"CM1"_s, pdf, &error), qPrintable(error));

    // "-" sends the text to standard output, which run returns.
    const QString fixed = run(u"pdftotext"_s, {u"-fixed"_s, kCourierWidth, pdf, u"-"_s});
    QVERIFY2(!fixed.isEmpty(), "pdftotext gave no text");
    // Each fixture line of level 4, for both pupils, must be a whole line of the page.
    const QStringList lines = trimmedLines(fixed);
    // Each result line, blanks and all, is one line of the page.
    for (const QString &line :
         fixtures::linesOfLevel(fixtures::paulLines(), 4) + fixtures::linesOfLevel(fixtures::leaLines(), 4))
        QVERIFY2(lines.contains(line.trimmed()), qPrintable(u"missing: "_s + line));

    const QString layout = run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    // MultilineOption makes ^ and $ match at each line, so the heading must be a line holding only
    // those four words.
    static const QRegularExpression heading(u"^\\s+Niveau\\s+Score\\s+Date\\s+Tables\\s*$"_s,
                                            QRegularExpression::MultilineOption);
    QVERIFY2(heading.match(layout).hasMatch(), qPrintable(layout));
    // The level number followed by its title, with nothing after it on the line.
    static const QRegularExpression levelLine(u"^\\s*4\\s+Ecrire un mot de plus de 5 lettres \\(sans accent\\)$"_s,
                                              QRegularExpression::MultilineOption);
    QVERIFY(levelLine.match(layout).hasMatch());
    // Paul's block is printed before Léa's.
    QVERIFY(layout.indexOf(u"Résultats de Paul"_s) < layout.indexOf(u"Résultats de Léa"_s));
}

void TestQtPrinter::longClassContinuesOnNextPages()
{
    TestFolder folder;
    QStringList pupils;
    for (int i = 1; i <= 50; ++i) {
        // Zero-padded numbers ("Elève 01" to "Elève 50") keep one name from being the start of
        // another, so the count of "Résultats de Elève 1" cannot also match "Elève 10".
        const QString pupil = u"Elève %1"_s.arg(i, 2, 10, QLatin1Char('0'));
        pupils << pupil;
        folder.writeLines(pupil + u".txt"_s, {fixtures::line(4, 5 * (i % 21), 1 + i % 28, 3),
                                              fixtures::line(1, 50, 2, 3), fixtures::line(4, 100, 3, 3)});
    }
    // The class list names all fifty pupils in order.
    folder.writeLines(u"ELEVESCM2.txt"_s, pupils);
    const QString pdf = folder.filePath(u"classe.pdf"_s);
    QString error;
    QVERIFY2(renderLevelPrint(u"4"_s, u"CM2"_s, pdf, &error), qPrintable(error));

    // Nothing lost or printed twice across the page breaks.
    const QString text = run(u"pdftotext"_s, {u"-fixed"_s, kCourierWidth, pdf, u"-"_s});
    for (const QString &pupil : pupils)
        QCOMPARE(text.count(u"Résultats de "_s + pupil), 1);
    // Two level-4 lines for each of 50 pupils make 100 dates; the level-1 line, dated in the same
    // month, must not be printed.
    QCOMPARE(text.count(u"03/2007"_s), 100);
    // pdftotext ends each page with a form feed, so the class takes at least three pages.
    QVERIFY(text.count(u'\f') >= 3);

    // No word below the bottom margin (15 mm) on any page.
    const QString boxes = run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    // The first page's height is taken for every page.
    static const QRegularExpression page(u"<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"_s);
    static const QRegularExpression word(
        u"<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">"_s);
    const QRegularExpressionMatch size = page.match(boxes);
    QVERIFY(size.hasMatch());
    // 15 mm is 15 / 25.4 × 72 ≈ 42.52 points, so a page 842 points high gives a bottom of 799.48.
    const double bottom = size.captured(2).toDouble() - 15 / 25.4 * 72;
    int words = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext(); ++words)
        QVERIFY(it.next().captured(1).toDouble() <= bottom + 0.5);
    // Over 300 words shows that the loop checked real output and did not pass on an empty one.
    QVERIFY(words > 300);
}

void TestQtPrinter::noPrinterInstalled()
{
    // The printer is given a function that lists no printers at all.
    QtPrinter printer([] { return QList<QPrinterInfo>(); });
    printer.setFontName(u"Courier New"_s);
    printer.print(u"   4         85         07/03/2007"_s, true);
    QString error;
    // The missing printer is reported at endDocument, after text has been printed.
    QVERIFY(!printer.endDocument(&error));
    QCOMPARE(error, u"Aucune imprimante n'est installée sur cet ordinateur."_s);
}

void TestQtPrinter::unwritablePdf()
{
    TestFolder folder;
    // The PDF's folders do not exist, so the file cannot be written, and the error must name the
    // file.
    QtPrinter pdf = QtPrinter::pdfFile(folder.filePath(u"absent/dossier/niveau.pdf"_s));
    pdf.print(u"Résultats"_s, true);
    QString error;
    QVERIFY(!pdf.endDocument(&error));
    QVERIFY(error.contains(u"niveau.pdf"_s));
}

QTEST_MAIN(TestQtPrinter)
#include "tst_qtprinter.moc"
