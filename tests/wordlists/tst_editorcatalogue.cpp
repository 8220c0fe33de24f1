/*
 * Checks the catalogue of word-list editor pages against a table written out by hand: each page's
 * level, place in its level's chain, box count, line range, next page, caption, rule, box and
 * label rectangles in twips, and the instructions for each page kind. Pages are reached through
 * editorcatalogue's free functions, both by index into all() and by name through find(), and the
 * test checks that both give the same record. Each chain's last line is tied to
 * WordListFile::lineCount, so a level's pages end where its file does.
 */
#include "core/EditorCatalogue.h"
#include "core/WordListFile.h"

#include <QtTest>

class TestEditorCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // The page table, row by row, as the pages were specified.
    void pages_data()
    {
        // index is the page's position in all(); level, page and pages place it in its chain;
        // first and last are the 1-based lines of the level's file that its boxes show.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("levelLabel");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("next"); // empty: Enregistrer and Quitter

        // One row per catalogue page, in the order of editorcatalogue::all(); name is the page's
        // object name and next the name of the page after it in its chain.
        struct Row
        {
            const char *name;
            int level, page, pages;
            const char *levelLabel;
            int boxes, first, last;
            const char *next;
        };
        // Within a level the ranges follow each other: first is 1 on page 1 and last equals first
        // + boxes - 1, e.g. frmChange23 covers 101 + 48 - 1 = 148, the end of level 2; level 10
        // has six pages of 16 boxes, 96 lines in all.
        const Row rows[] = {
            {"frmChange1", 1, 1, 1, "Niveau 1", 50, 1, 50, ""},
            {"frmChange21", 2, 1, 3, "Niveau 2.1", 50, 1, 50, "frmChange22"},
            {"frmChange22", 2, 2, 3, "Niveau 2.2", 50, 51, 100, "frmChange23"},
            {"frmChange23", 2, 3, 3, "Niveau 2.3", 48, 101, 148, ""},
            {"frmChange31", 3, 1, 4, "Niveau 3.1", 50, 1, 50, "frmChange32"},
            {"frmChange32", 3, 2, 4, "Niveau 3.2", 50, 51, 100, "frmChange33"},
            {"frmChange33", 3, 3, 4, "Niveau 3.3", 50, 101, 150, "frmChange34"},
            {"frmChange34", 3, 4, 4, "Niveau 3.4", 43, 151, 193, ""},
            {"frmChange41", 4, 1, 3, "Niveau 4.1", 50, 1, 50, "frmChange42"},
            {"frmChange42", 4, 2, 3, "Niveau 4.2", 50, 51, 100, "frmChange43"},
            {"frmChange43", 4, 3, 3, "Niveau 4.3", 38, 101, 138, ""},
            {"frmChange51", 5, 1, 4, "Niveau 5.1", 50, 1, 50, "frmChange52"},
            {"frmChange52", 5, 2, 4, "Niveau 5.2", 50, 51, 100, "frmChange53"},
            {"frmChange53", 5, 3, 4, "Niveau 5.3", 50, 101, 150, "frmChange54"},
            {"frmChange54", 5, 4, 4, "Niveau 5.4", 40, 151, 190, ""},
            {"frmChange6", 6, 1, 1, "Niveau 6", 44, 1, 44, ""},
            {"frmChange71", 7, 1, 3, "Niveau 7.1", 50, 1, 50, "frmChange72"},
            {"frmChange72", 7, 2, 3, "Niveau 7.2", 50, 51, 100, "frmChange73"},
            {"frmChange73", 7, 3, 3, "Niveau 7.3", 26, 101, 126, ""},
            {"frmChange81", 8, 1, 5, "Niveau 8.1", 50, 1, 50, "frmChange82"},
            {"frmChange82", 8, 2, 5, "Niveau 8.2", 50, 51, 100, "frmChange83"},
            {"frmChange83", 8, 3, 5, "Niveau 8.3", 50, 101, 150, "frmChange84"},
            {"frmChange84", 8, 4, 5, "Niveau 8.4", 50, 151, 200, "frmChange85"},
            {"frmChange85", 8, 5, 5, "Niveau 8.5", 50, 201, 250, ""},
            {"frmChange91", 9, 1, 3, "Niveau 9.1", 50, 1, 50, "frmChange92"},
            {"frmChange92", 9, 2, 3, "Niveau 9.2", 50, 51, 100, "frmChange93"},
            {"frmChange93", 9, 3, 3, "Niveau 9.3", 50, 101, 150, ""},
            {"frmChange11", 10, 1, 6, "Niveau 10.1", 16, 1, 16, "frmChange12"},
            {"frmChange12", 10, 2, 6, "Niveau 10.2", 16, 17, 32, "frmChange13"},
            {"frmChange13", 10, 3, 6, "Niveau 10.3", 16, 33, 48, "frmChange14"},
            {"frmChange14", 10, 4, 6, "Niveau 10.4", 16, 49, 64, "frmChange15"},
            {"frmChange15", 10, 5, 6, "Niveau 10.5", 16, 65, 80, "frmChange16"},
            {"frmChange16", 10, 6, 6, "Niveau 10.6", 16, 81, 96, ""},
        };
        // Comparing the table's size with pageCount() makes a catalogue page without a row, or a
        // row without a page, fail here.
        QCOMPARE(int(std::size(rows)), editorcatalogue::pageCount());
        // The running index is the row's position, so rows must stay in the order all() returns.
        int index = 0;
        for (const Row &r : rows) {
            QTest::newRow(r.name) << index++ << r.level << r.page << r.pages << QString::fromLatin1(r.levelLabel)
                                  << r.boxes << r.first << r.last << QString::fromLatin1(r.next);
        }
    }

    void pages()
    {
        QFETCH(int, index);
        QFETCH(int, level);
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(QString, levelLabel);
        QFETCH(int, boxes);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, next);

        // The data tag is the page name, so each row checks name() and find() against the same
        // string.
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const EditorPageInfo &p = editorcatalogue::all().at(std::size_t(index));
        QCOMPARE(editorcatalogue::name(p), name);
        // find() must return the address of the very record held in all(), not an equal copy.
        QCOMPARE(editorcatalogue::find(name), &p);
        QCOMPARE(p.level, level);
        QCOMPARE(p.page, page);
        QCOMPARE(p.pages, pages);
        QCOMPARE(editorcatalogue::levelLabel(p), levelLabel);
        QCOMPARE(p.boxes, boxes);
        QCOMPARE(p.firstLine, first);
        QCOMPARE(p.lastLine(), last);
        // next() returns null at a chain's end, which the test maps to an empty name; the later
        // check repeats this through name().
        QCOMPARE(editorcatalogue::next(p) ? editorcatalogue::next(p)->name : QString(), next);
        QCOMPARE(p.endsChain(), next.isEmpty());
        // The kind follows from the page's position alone: a one-page level is Single, otherwise
        // page 1 is First, the last page Last and any other Middle; frmChange22, page 2 of 3, is
        // Middle.
        const EditorPageKind kind = pages == 1      ? EditorPageKind::Single
                                    : page == 1     ? EditorPageKind::First
                                    : page == pages ? EditorPageKind::Last
                                                    : EditorPageKind::Middle;
        QCOMPARE(p.kind, kind);
        QCOMPARE(editorcatalogue::next(p) ? editorcatalogue::name(*editorcatalogue::next(p)) : QString(), next);
        // A chain's last page must end at the level's file line count, e.g. 193 for level 3.
        if (page == pages)
            QCOMPARE(last, WordListFile::lineCount(level)); // the chain ends at line K
        // firstPage(level) must return the same record as the level's page-1 row.
        if (page == 1)
            QCOMPARE(&editorcatalogue::firstPage(level), &p);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("rule");
        // Literals are decoded from UTF-8 so accented captions and rules compare equal to what the
        // catalogue holds.
        const auto u = [](const char *text) { return QString::fromUtf8(text); };
        // Captions put a run of spaces between their two parts: 4 on most pages, 9 on frmChange41,
        // 7 on levels 6 to 9 and 11 on level 10, so each run is built with its count.
        const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
        const QString rule4 = u("Dans ce niveau, les mots doivent comporter plus de 5 lettres. (pas d'accent)");
        const QString rule5 = u("Dans ce niveau, les mots peuvent comporter des accents (ou cédille).");
        QTest::newRow("level 1") << u("frmChange1")
                                 << u("Changer certaines syllabes du niveau 1") + blanks(4) + u("2 lettres chacune")
                                 << u("Dans ce premier niveau, les syllabes doivent comporter 2 lettres.");
        QTest::newRow("level 2") << u("frmChange23")
                                 << u("Changer certaines syllabes du niveau 2") + blanks(4) + u("3 lettres chacune")
                                 << u("Dans ce deuxième niveau, les syllabes doivent comporter 3 lettres.");
        QTest::newRow("level 3") << u("frmChange32")
                                 << u("Changer certains mots du niveau 3") + blanks(4) + u("4 ou 5 lettres chacun")
                                 << u("Dans ce troisième niveau, les mots doivent comporter 4 ou 5 lettres.");
        QTest::newRow("level 4, page 1") << u("frmChange41")
                                         << u("Changer certains mots du niveau 4") + blanks(9)
                                                + u("plus de 5 lettres sans accent")
                                         << rule4;
        // Only the first page of level 4 has the longer run of blanks; its second and third pages
        // have 4.
        QTest::newRow("level 4, page 2") << u("frmChange42")
                                         << u("Changer certains mots du niveau 4") + blanks(4)
                                                + u("plus de 5 lettres sans accent")
                                         << rule4;
        QTest::newRow("level 4, page 3") << u("frmChange43")
                                         << u("Changer certains mots du niveau 4") + blanks(4)
                                                + u("plus de 5 lettres sans accent")
                                         << rule4;
        QTest::newRow("level 5, page 3") << u("frmChange53")
                                         << u("Changer certains mots du niveau 5") + blanks(4)
                                                + u("mots avec é, è, ç, à, ù")
                                         << rule5;
        // Captions may differ between pages of one level: frmChange54's expected text has a blank
        // before the comma that frmChange53's lacks, so each page is checked on its own.
        QTest::newRow("level 5, page 4") << u("frmChange54")
                                         << u("Changer certains mots du niveau 5") + blanks(4)
                                                + u("mots avec é, è, ç, à , ù")
                                         << rule5;
        QTest::newRow("level 6") << u("frmChange6")
                                 << u("Changer certains mots du niveau 6") + blanks(7)
                                        + u("mots avec un accent circonflexe ou un tréma")
                                 << u("Dans ce niveau, les mots peuvent comporter des lettres accentuées.");
        QTest::newRow("level 7") << u("frmChange72")
                                 << u("Changer certains mots du niveau 7") + blanks(7) + u("Noms propres")
                                 << u("Dans ce niveau, les mots commencent par une majuscule.");
        QTest::newRow("level 8") << u("frmChange85")
                                 << u("Changer certains mots du niveau 8") + blanks(7) + u("GN composé de 2 mots")
                                 << u("Dans ce niveau, les élèves doivent écrire des groupes nominaux de 2 mots.");
        QTest::newRow("level 9") << u("frmChange91")
                                 << u("Changer certains mots du niveau 9") + blanks(7) + u("GN composé de 3 ou 4 mots")
                                 << u("Dans ce niveau, les élèves doivent écrire des groupes nominaux de 3 mots.");
        QTest::newRow("level 10") << u("frmChange14")
                                  << u("Changer certaines phrases du niveau 10") + blanks(11)
                                         + u("Ecrire une courte phrase")
                                  << u("La longueur de chaque phrase ne doit pas dépasser la taille de la cellule.");
    }

    void texts()
    {
        QFETCH(QString, page);
        QFETCH(QString, caption);
        QFETCH(QString, rule);
        const EditorPageInfo *p = editorcatalogue::find(page);
        // Checking p first stops the test before a null pointer is dereferenced.
        QVERIFY(p);
        QCOMPARE(editorcatalogue::caption(*p), caption);
        QCOMPARE(editorcatalogue::rule(*p), rule);
    }

    // Box j sits in column j div 10 and row j mod 10 (one column on level 10),
    // with the grid exceptions of frmChange41, frmChange42 and level 9.
    void boxes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("box");
        QTest::addColumn<QRect>("twips");
        // Rectangles are in twips; box 23 of frmChange1 sits in column 2, row 3: x = 480 + 2 ×
        // 1920 = 4320 and y = 1440 + 3 × 600 = 3240, 1335 wide and 360 high.
        QTest::newRow("level 1, first") << QStringLiteral("frmChange1") << 0 << QRect(480, 1440, 1335, 360);
        QTest::newRow("level 1, row 9") << QStringLiteral("frmChange1") << 9 << QRect(480, 1440 + 9 * 600, 1335, 360);
        QTest::newRow("level 1, column 2")
            << QStringLiteral("frmChange1") << 23 << QRect(480 + 2 * 1920, 1440 + 3 * 600, 1335, 360);
        QTest::newRow("level 1, last") << QStringLiteral("frmChange1") << 49
                                       << QRect(480 + 4 * 1920, 1440 + 9 * 600, 1335, 360);
        // Box 11 is column 1, row 1; on frmChange41 the grid starts at x 360 instead of 480, and
        // this box's top is 2160.
        QTest::newRow("frmChange41 starts further left and lower")
            << QStringLiteral("frmChange41") << 11 << QRect(360 + 1920, 2160, 1575, 360);
        QTest::newRow("frmChange42 starts lower") << QStringLiteral("frmChange42") << 0 << QRect(480, 1560, 1575, 360);
        QTest::newRow("frmChange43 as usual")
            << QStringLiteral("frmChange43") << 37 << QRect(480 + 3 * 1920, 1440 + 7 * 600, 1575, 360);
        QTest::newRow("level 5") << QStringLiteral("frmChange54") << 39
                                 << QRect(480 + 3 * 1920, 1440 + 9 * 600, 1335, 360);
        // Boxes are 1575 wide on levels 4 and 8, 1815 on level 9 and 6375 on level 10, and 450
        // high instead of 360 on levels 8 to 10.
        QTest::newRow("level 8") << QStringLiteral("frmChange83") << 5 << QRect(480, 1440 + 5 * 600, 1575, 450);
        QTest::newRow("level 9 starts further left")
            << QStringLiteral("frmChange92") << 12 << QRect(360 + 1920, 1440 + 2 * 600, 1815, 450);
        // Level 10 has one column of 16 boxes whose tops step by 360, so box 15 is at 1440 + 15 ×
        // 360 = 6840.
        QTest::newRow("level 10, first") << QStringLiteral("frmChange11") << 0 << QRect(1875, 1440, 6375, 450);
        QTest::newRow("level 10, last") << QStringLiteral("frmChange16") << 15
                                        << QRect(1875, 1440 + 15 * 360, 6375, 450);
    }

    void boxes()
    {
        QFETCH(QString, page);
        QFETCH(int, box);
        QFETCH(QRect, twips);
        const EditorPageInfo *p = editorcatalogue::find(page);
        QVERIFY(p);
        // boxRect gives twips; the page tests turn them into pixels with twips::rect.
        QCOMPARE(editorcatalogue::boxRect(*p, box), twips);
    }

    void levelLabelIsWiderOnLevel10()
    {
        // Both labels end at the same right edge, 6360 + 2535 = 6240 + 2655 = 8895, so the
        // level-10 label grows leftwards by 120 twips.
        QCOMPARE(editorcatalogue::levelLabelRect(3), QRect(6360, 240, 2535, 615));
        QCOMPARE(editorcatalogue::levelLabelRect(10), QRect(6240, 240, 2655, 615));
    }

    // The instruction depends only on the page kind: pages with a next page point to Suivants,
    // chain-ending pages to Enregistrer then Quitter.
    void instructionsDependOnTheKind()
    {
        const QString next = QStringLiteral(
            "Cliquez sur la ou les cases à modifier, tapez les nouvelles syllabes, puis cliquez sur Suivants.");
        const QString save = QStringLiteral("Cliquez sur la ou les cases à modifier, tapez les nouvelles syllabes, "
                                            "cliquez sur Enregistrer, puis sur le bouton Quitter.");
        QCOMPARE(editorcatalogue::instructionsLabel(EditorPageKind::First), next);
        QCOMPARE(editorcatalogue::instructionsLabel(EditorPageKind::Middle), next);
        QCOMPARE(editorcatalogue::instructionsLabel(EditorPageKind::Last), save);
        QCOMPARE(editorcatalogue::instructionsLabel(EditorPageKind::Single), save);
    }
};

// The catalogue needs no widgets, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(TestEditorCatalogue)
#include "tst_editorcatalogue.moc"
