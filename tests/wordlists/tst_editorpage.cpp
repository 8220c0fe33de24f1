/*
 * Runs the whole program to test the word-list editor pages: opening a level from the menu, what a
 * page shows, how saves rewrite the level's file, and how refused input and a second computer are
 * handled. Each test writes a list with writeList, unlocks the program, opens a page through a
 * mnuNiveau item or openEditorPage, then checks the file's bytes, the page the teacher holds and
 * the recorded message boxes. Suivants saves a page's slice and shows the next page of the level's
 * chain; Enregistrer saves the last one and leaves only Quitter. SecondPc runs a second program
 * with its own fakes, to test saves that follow another computer's.
 */
#include "TeacherFixture.h"

#include "Snapshot.h"
#include "core/WordListFile.h"
#include "platform/Twips.h"
#include "widgets/Fonts.h"

#include <QDir>
#include <QTemporaryDir>

// A second program on the test's folder, unlocked: another PC of the
// classroom sharing the class folder.
struct SecondPc
{
    // Declared before app because members are built in declaration order and app is constructed
    // from fakes.services().
    FakeServices fakes;
    ScribolineApp app{fakes.services()};

    // Starts the program, opens the password dialog from the start page's menu, types the default
    // password and confirms, so the second program is unlocked like the fixture's.
    SecondPc()
    {
        app.start();
        menuItem(app.startPage(), QStringLiteral("mnuMotDePasse"))->trigger();
        PasswordDialog *dialog = app.teacher().passwordDialog();
        QTest::keyClicks(dialog->passwordBox(), PasswordStore::defaultPassword());
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        // Messages from start-up and unlocking are dropped so tests see only those their own steps
        // cause.
        fakes.boxes.clear();
    }
    // Triggers mnuNiveauN on this program's start page and returns the page app.teacher() now
    // holds for that level, null when none opened.
    EditorPage *open(int level)
    {
        menuItem(app.startPage(), QStringLiteral("mnuNiveau%1").arg(level))->trigger();
        return app.teacher().editorPage(level);
    }
};

// The word-list editor pages on a whole program, opened from the menu.
class TestEditorPage : public QObject
{
    Q_OBJECT

private:
    // Settings for every test go to this directory, redirected once in initTestCase.
    QTemporaryDir m_settings;

    static QString file(int level) { return QStringLiteral("Fichier%1.txt").arg(level); }

    // The program, unlocked, with the level's list in the folder.
    static void startUnlocked(TeacherFixture &f)
    {
        f.start();
        f.unlock();
        // Boxes recorded while starting and unlocking are cleared so each test counts only the
        // messages of its own steps.
        f.fakes.boxes.clear();
    }

    static EditorPage *openLevel(TeacherFixture &f, int level)
    {
        // item() takes a char pointer: the name is built as a QString and converted to UTF-8, and
        // the temporary QByteArray lives until the end of this statement, long enough for the
        // call.
        f.item(QStringLiteral("mnuNiveau%1").arg(level).toUtf8().constData())->trigger();
        return f.teacher().editorPage(level);
    }

    // Texts in box order, as many as the page's info says it has.
    static QStringList boxTexts(EditorPage *page)
    {
        QStringList texts;
        for (int j = 0; j < page->info().boxes; ++j)
            texts << page->box(j)->text();
        return texts;
    }

private slots:
    void initTestCase()
    {
        fonts::installSubstitutions();
        redirectSettings(m_settings.path());
    }

    // Qt Test calls init() before every test function, so no test starts with a password stored by
    // an earlier one.
    void init() { forgetStoredPassword(); }

    void levelItemsNeedThePassword()
    {
        TeacherFixture f;
        f.writeList(1, 50);
        f.start();
        // Without the password the level item opens no page, so editorPage stays null.
        QVERIFY(!openLevel(f, 1));
    }

    void singlePageLooksAsDesigned()
    {
        TeacherFixture f;
        // writeList returns the items it wrote, one per line, here 50 of them built from "s".
        const QStringList items = f.writeList(1, 50, QStringLiteral("s"));
        startUnlocked(f);
        EditorPage *page = openLevel(f, 1);
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("frmChange1"));
        QCOMPARE(page->windowTitle(), QStringLiteral("Changer certaines syllabes du niveau 1    2 lettres chacune"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lblTitre"))->text(), QStringLiteral("SCRIBOLINE "));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lblNiveau"))->text(), QStringLiteral("Niveau 1"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("Dans ce premier niveau, les syllabes doivent comporter 2 lettres."));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 editorcatalogue::instructionsLabel(EditorPageKind::Single));
        // twips::size turns the designed size in twips into the widget's pixel size.
        QCOMPARE(page->size(), twips::size(10125, 8430));
        QCOMPARE(page->findChildren<QLineEdit *>().size(), 50);
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("Mot(0)")), page->box(0));
        QCOMPARE(page->box(0)->geometry(), twips::rect(480, 1440, 1335, 360));
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("Mot(49)"))->geometry(),
                 twips::rect(480 + 4 * 1920, 1440 + 9 * 600, 1335, 360));
        QCOMPARE(boxTexts(page), items);
        // A one-page level has no Suivants button, and Quitter stays disabled until a save.
        QVERIFY(!page->button(QStringLiteral("cmdSuivants")));
        QVERIFY(page->button(QStringLiteral("cmdEnregistrer"))->isEnabled());
        QVERIFY(!page->button(QStringLiteral("cmdQuitter"))->isEnabled());
        QCOMPARE(page->focusWidget(), page->box(0));
        QVERIFY(page->isVisible());
        QVERIFY(f.page().isEnabled()); // the start page stays usable
    }

    void snapshots_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("grid of five columns") << 1;
        QTest::newRow("frmChange41, the shifted grid") << 4;
        QTest::newRow("level 9, wide boxes") << 9;
        QTest::newRow("level 10, one column of sentences") << 10;
    }

    void snapshots()
    {
        QFETCH(int, level);
        TeacherFixture f;
        // Each level gets a full list; level 10's boxes hold a sentence, to fill its wide column.
        f.writeList(level, WordListFile::lineCount(level),
                    level == 10 ? QStringLiteral("Le chat dort. ") : QStringLiteral("mot"));
        startUnlocked(f);
        EditorPage *page = openLevel(f, level);
        QVERIFY(page);
        QVERIFY(saveSnapshot(page, page->objectName()));
    }

    // Box j shows line f + j of the level's file.
    void slices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("firstLine");
        QTest::newRow("frmChange13") << "frmChange13" << 16 << 33;
        QTest::newRow("frmChange34") << "frmChange34" << 43 << 151;
        QTest::newRow("frmChange85") << "frmChange85" << 50 << 201;
    }

    void slices()
    {
        QFETCH(QString, name);
        QFETCH(int, boxes);
        QFETCH(int, firstLine);
        TeacherFixture f;
        const EditorPageInfo *info = editorcatalogue::find(name);
        const QStringList items =
            f.writeList(info->level, WordListFile::lineCount(info->level) + 3, QStringLiteral("l"));
        startUnlocked(f);
        // openEditorPage opens a page of the chain directly, without passing through the earlier
        // pages.
        EditorPage *page = f.teacher().openEditorPage(*info);
        QVERIFY(page);
        QCOMPARE(page->findChildren<QLineEdit *>().size(), boxes);
        QCOMPARE(boxTexts(page), items.mid(firstLine - 1, boxes));
    }

    // Changing Mot(0) of frmChange22 rewrites line 51 only; frmChange23 then
    // shows lines 101 to 148 and frmChange22 is gone.
    void middlePageSaveRewritesItsSliceOnly()
    {
        TeacherFixture f;
        // 150 lines are written, 2 more than level 2 uses.
        QStringList items = f.writeList(2, 148 + 2, QStringLiteral("syl"));
        startUnlocked(f);
        EditorPage *first = openLevel(f, 2);
        first->button(QStringLiteral("cmdSuivants"))->click();
        // After Suivants the level's current page is the second one, and the first page is hidden.
        EditorPage *page = f.teacher().editorPage(2);
        QCOMPARE(page->objectName(), QStringLiteral("frmChange22"));
        QVERIFY(first->isHidden());

        page->box(0)->setText(QStringLiteral("été"));
        page->button(QStringLiteral("cmdSuivants"))->click();

        // The 2 extra lines are dropped, so the saved file holds exactly 148 lines.
        items = items.mid(0, 148);
        items[50] = QStringLiteral("été");
        QByteArray expected = TestFolder::crlf(items);
        QCOMPARE(f.folder.read(file(2)), expected);
        // The accented letters are written one byte each between CR LF, not as UTF-8.
        QVERIFY(expected.contains("\r\n\xE9t\xE9\r\n"));
        QVERIFY(f.fakes.boxes.shown.isEmpty());

        EditorPage *last = f.teacher().editorPage(2);
        QCOMPARE(last->objectName(), QStringLiteral("frmChange23"));
        QCOMPARE(boxTexts(last), items.mid(100, 48));
        QVERIFY(page->isHidden());
        QVERIFY(last->isVisible());
    }

    void emptyBoxIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::newRow("Suivants") << "frmChange32"
                                  << "cmdSuivants";
        QTest::newRow("Enregistrer") << "frmChange34"
                                     << "cmdEnregistrer";
    }

    void emptyBoxIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        TeacherFixture f;
        // A full level-3 file, 193 lines; box 0 gets new text while box 7 is emptied.
        f.writeList(3, 193);
        const QByteArray before = f.folder.read(file(3));
        startUnlocked(f);
        EditorPage *page = f.teacher().openEditorPage(*editorcatalogue::find(name));
        page->box(0)->setText(QStringLiteral("chat"));
        page->box(7)->clear();
        page->button(button)->click();
        // The single error is the empty-box message; nothing is written and the page stays open
        // with its typing.
        QCOMPARE(f.fakes.boxes.errors(),
                 QStringList{QStringLiteral("Au moins une case est vide ! Veuillez compléter avant d'enregistrer.")});
        QCOMPARE(f.folder.read(file(3)), before);
        QCOMPARE(f.teacher().editorPage(3), page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->box(0)->text(), QStringLiteral("chat"));
        // On a chain's last page a refused save leaves Enregistrer enabled and Quitter disabled,
        // as before the click.
        if (page->info().endsChain()) {
            QVERIFY(page->button(QStringLiteral("cmdEnregistrer"))->isEnabled());
            QVERIFY(!page->button(QStringLiteral("cmdQuitter"))->isEnabled());
        }
    }

    void boxOfBlanksIsAnItem()
    {
        TeacherFixture f;
        QStringList items = f.writeList(6, 44);
        startUnlocked(f);
        EditorPage *page = openLevel(f, 6);
        // A box holding only a blank counts as filled, and blanks around a word are written as
        // typed.
        page->box(3)->setText(QStringLiteral(" "));
        page->box(4)->setText(QStringLiteral(" île "));
        page->button(QStringLiteral("cmdEnregistrer"))->click();
        items[3] = QStringLiteral(" ");
        items[4] = QStringLiteral(" île ");
        QCOMPARE(f.folder.read(file(6)), TestFolder::crlf(items));
        QVERIFY(f.folder.read(file(6)).contains("\r\n \r\n \xEEle \r\n"));
    }

    // Enregistrer is the default and the cancel button: Enter and Escape in
    // a box save; after a save only Quitter is left.
    void enterOrEscapeOnALastPage_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void enterOrEscapeOnALastPage()
    {
        QFETCH(int, key);
        TeacherFixture f;
        QStringList items = f.writeList(10, 96, QStringLiteral("Le chien court "));
        startUnlocked(f);
        EditorPage *page = f.teacher().openEditorPage(*editorcatalogue::find(QStringLiteral("frmChange16")));
        page->box(15)->setText(QStringLiteral("Le loup hurle."));
        QTest::keyClick(page->box(15), Qt::Key(key));
        items[95] = QStringLiteral("Le loup hurle.");
        QCOMPARE(f.folder.read(file(10)), TestFolder::crlf(items));
        QVERIFY(!page->button(QStringLiteral("cmdEnregistrer"))->isEnabled());
        QVERIFY(page->button(QStringLiteral("cmdQuitter"))->isEnabled());

        // Saved state: typing is possible, saving is not.
        page->box(0)->setText(QStringLiteral("Perdu."));
        QTest::keyClick(page->box(0), Qt::Key(key));
        // The second key press writes nothing, so the file still holds the first save and "Perdu."
        // is lost.
        QCOMPARE(f.folder.read(file(10)), TestFolder::crlf(items));

        page->button(QStringLiteral("cmdQuitter"))->click();
        QVERIFY(page->isHidden());
        // Quitter after a save disables mnuChanger and closes the level's chain, so editorPage
        // returns null.
        QVERIFY(!f.item("mnuChanger")->isEnabled());
        QVERIFY(!f.teacher().editorPage(10));
    }

    void keysDoNotSaveAMiddlePage()
    {
        TeacherFixture f;
        f.writeList(7, 126, QStringLiteral("Paris"));
        const QByteArray before = f.folder.read(file(7));
        startUnlocked(f);
        EditorPage *page = openLevel(f, 7);
        page->box(0)->setText(QStringLiteral("Lyon"));
        // frmChange71 is page 1 of 3: neither Enter nor Escape saves, and the page stays open.
        QTest::keyClick(page->box(0), Qt::Key_Return);
        QTest::keyClick(page->box(0), Qt::Key_Escape);
        QCOMPARE(f.folder.read(file(7)), before);
        QCOMPARE(f.teacher().editorPage(7), page);
    }

    // Saving the first page of a missing list creates it with the page's
    // items followed by empty lines up to K.
    void newFileFromTheFirstPage()
    {
        TeacherFixture f;
        startUnlocked(f);
        // No Fichier3.txt exists, yet the page opens with empty boxes.
        EditorPage *page = openLevel(f, 3);
        QVERIFY(page);
        QStringList typed;
        for (int j = 0; j < 50; ++j) {
            QVERIFY(page->box(j)->text().isEmpty());
            typed << QStringLiteral("m%1").arg(j + 1);
            page->box(j)->setText(typed.last());
        }
        page->button(QStringLiteral("cmdSuivants"))->click();
        QStringList expected = typed;
        // For level 3, K is 193: the 50 typed items and 143 empty lines.
        while (expected.size() < 193)
            expected << QString();
        QCOMPARE(f.folder.read(file(3)), TestFolder::crlf(expected));

        EditorPage *second = f.teacher().editorPage(3);
        QCOMPARE(second->objectName(), QStringLiteral("frmChange32"));
        // The second page shows 50 empty boxes, read from the empty lines just written.
        QCOMPARE(boxTexts(second), QStringList(QList<QString>(50)));
    }

    // A file shorter than K gives empty boxes for its missing lines, as the
    // exercise windows take them as empty items; the save writes K lines.
    void shortFileIsCompletedByTheSave()
    {
        TeacherFixture f;
        // 45 lines, five short of level 1's 50.
        QStringList items = f.writeList(1, 45);
        startUnlocked(f);
        EditorPage *page = openLevel(f, 1);
        QCOMPARE(boxTexts(page).mid(0, 45), items);
        for (int j = 45; j < 50; ++j) {
            QVERIFY(page->box(j)->text().isEmpty());
            page->box(j)->setText(QStringLiteral("ba"));
            items << QStringLiteral("ba");
        }
        page->button(QStringLiteral("cmdEnregistrer"))->click();
        QCOMPARE(f.folder.read(file(1)), TestFolder::crlf(items));
    }

    void characterOutsideTheCodePageIsRefused()
    {
        TeacherFixture f;
        f.writeList(5, 190);
        const QByteArray before = f.folder.read(file(5));
        startUnlocked(f);
        EditorPage *page = openLevel(f, 5);
        page->box(12)->setText(QStringLiteral("Łódź"));
        page->button(QStringLiteral("cmdSuivants"))->click();
        QCOMPARE(f.folder.read(file(5)), before);
        QCOMPARE(f.fakes.boxes.errors().size(), 1);
        // The error quotes the refused letter, focus goes back to the box that holds it and the
        // page stays level 5's open page.
        QVERIFY(f.fakes.boxes.errors().first().contains(QStringLiteral("« Ł »")));
        QCOMPARE(page->focusWidget(), page->box(12));
        QCOMPARE(f.teacher().editorPage(5), page);

        // "œ" and "€" are in the code page: they pass.
        page->box(12)->setText(QStringLiteral("cœur €"));
        page->button(QStringLiteral("cmdSuivants"))->click();
        // Both characters are written as single bytes of the code page.
        QVERIFY(f.folder.read(file(5)).contains("\r\nc\x9Cur \x80\r\n"));
    }

    // Choosing a level whose chain is open brings its page forward instead
    // of starting a second chain whose saves would undo the first one's.
    void oneChainPerLevel()
    {
        TeacherFixture f;
        f.writeList(8, 250);
        startUnlocked(f);
        EditorPage *first = openLevel(f, 8);
        first->button(QStringLiteral("cmdSuivants"))->click();
        EditorPage *second = f.teacher().editorPage(8);
        second->box(0)->setText(QStringLiteral("pas encore enregistré"));
        // Choosing level 8 again returns the already open second page with its unsaved text, not a
        // new first page.
        QCOMPARE(openLevel(f, 8), second);
        QCOMPARE(second->box(0)->text(), QStringLiteral("pas encore enregistré"));
        int open = 0;
        // Counts visible top-level windows whose name starts with frmChange8; exactly one must be
        // open.
        for (QWidget *w : QApplication::topLevelWidgets())
            open += w->objectName().startsWith(QLatin1String("frmChange8")) && w->isVisible() ? 1 : 0;
        QCOMPARE(open, 1);
        // Other levels have chains of their own.
        f.writeList(9, 150);
        // Opening level 9 leaves level 8's chain on its second page.
        QVERIFY(openLevel(f, 9));
        QCOMPARE(f.teacher().editorPage(8), second);
    }

    // The close box loses only this page's typing; the earlier save stays,
    // mnuChanger stays, and the level starts again from its first page.
    void closeBoxOnAMiddlePage()
    {
        TeacherFixture f;
        QStringList items = f.writeList(2, 148);
        startUnlocked(f);
        EditorPage *first = openLevel(f, 2);
        first->box(0)->setText(QStringLiteral("bla"));
        first->button(QStringLiteral("cmdSuivants"))->click();
        EditorPage *second = f.teacher().editorPage(2);
        second->box(0)->setText(QStringLiteral("blo"));
        // close() stands for the window's close box.
        second->close();
        items[0] = QStringLiteral("bla");
        QCOMPARE(f.folder.read(file(2)), TestFolder::crlf(items));
        QVERIFY(f.item("mnuChanger")->isEnabled());
        // No page of level 2 remains open after the close box.
        QVERIFY(!f.teacher().editorPage(2));
        EditorPage *again = openLevel(f, 2);
        QCOMPARE(again->objectName(), QStringLiteral("frmChange21"));
        QCOMPARE(again->box(0)->text(), QStringLiteral("bla"));
    }

    void unreadableListDoesNotOpen()
    {
        TeacherFixture f;
        // A directory with the list's name exists, so the list cannot be opened for reading.
        QVERIFY(QDir(f.folder.path()).mkdir(file(4))); // exists, but cannot be read as a file
        startUnlocked(f);
        QVERIFY(!openLevel(f, 4));
        // One error naming the file is shown and no page opens.
        QCOMPARE(f.fakes.boxes.errors().size(), 1);
        QVERIFY(f.fakes.boxes.errors().first().contains(file(4)));
    }

    // PC 1 saves the list while PC 2 has a page of it open: PC 2's save asks
    // before it replaces anything.
    void saveAfterAnotherPcSavedAsksFirst()
    {
        TeacherFixture f;
        QStringList items = f.writeList(2, 148, QStringLiteral("syl"));
        startUnlocked(f);
        SecondPc pc2;
        EditorPage *page1 = openLevel(f, 2);
        EditorPage *page2 = pc2.open(2);
        QCOMPARE(page2->objectName(), QStringLiteral("frmChange21"));

        page1->box(0)->setText(QStringLiteral("pla"));
        page1->button(QStringLiteral("cmdSuivants"))->click();
        items[0] = QStringLiteral("pla");
        const QByteArray savedByPc1 = TestFolder::crlf(items);
        // PC 1's Suivants writes without a question, since nothing changed the file after its page
        // opened.
        QCOMPARE(f.folder.read(file(2)), savedByPc1);

        // Non: nothing written, the page stays as it is.
        page2->box(1)->setText(QStringLiteral("bli"));
        // Queued answers are taken by the next question box; false stands for Non.
        pc2.fakes.boxes.questionAnswers.enqueue(false);
        page2->button(QStringLiteral("cmdSuivants"))->click();
        QCOMPARE(pc2.fakes.boxes.shown.size(), 1);
        QCOMPARE(pc2.fakes.boxes.shown.first().kind, FakeMessageBoxes::Kind::Question);
        QCOMPARE(pc2.fakes.boxes.shown.first().text,
                 QStringLiteral("La liste a été modifiée sur un autre ordinateur depuis l'ouverture de cette page. "
                                "Remplacer quand même ?"));
        QCOMPARE(f.folder.read(file(2)), savedByPc1);
        QCOMPARE(pc2.app.teacher().editorPage(2), page2);
        // Box 0 still shows syl1: the page keeps what it read when it opened and does not reload
        // PC 1's save.
        QCOMPARE(page2->box(0)->text(), QStringLiteral("syl1"));
        QCOMPARE(page2->box(1)->text(), QStringLiteral("bli"));

        // Oui: this page's boxes replace their lines ("pla" goes, as asked).
        pc2.fakes.boxes.questionAnswers.enqueue(true);
        page2->button(QStringLiteral("cmdSuivants"))->click();
        items[0] = QStringLiteral("syl1");
        items[1] = QStringLiteral("bli");
        QCOMPARE(f.folder.read(file(2)), TestFolder::crlf(items));
        // After the accepted save PC 2 moves on to frmChange22.
        QCOMPARE(pc2.app.teacher().editorPage(2)->objectName(), QStringLiteral("frmChange22"));
    }

    void replacingKeepsTheOtherPagesOfAnotherPc()
    {
        TeacherFixture f;
        QStringList items = f.writeList(2, 148, QStringLiteral("syl"));
        startUnlocked(f);
        SecondPc pc2;
        EditorPage *page2 = pc2.open(2); // frmChange21, lines 1 to 50

        // PC 1 changes line 51, on the second page.
        openLevel(f, 2)->button(QStringLiteral("cmdSuivants"))->click();
        EditorPage *second = f.teacher().editorPage(2);
        QCOMPARE(second->objectName(), QStringLiteral("frmChange22"));
        second->box(0)->setText(QStringLiteral("été"));
        second->button(QStringLiteral("cmdSuivants"))->click();

        page2->box(1)->setText(QStringLiteral("bli"));
        page2->button(QStringLiteral("cmdSuivants"))->click(); // answered Oui
        QCOMPARE(pc2.fakes.boxes.shown.size(), 1);
        items[1] = QStringLiteral("bli");
        items[50] = QStringLiteral("été");
        QCOMPARE(f.folder.read(file(2)), TestFolder::crlf(items));
        // The next page of PC 2 shows what PC 1 saved.
        QCOMPARE(pc2.app.teacher().editorPage(2)->box(0)->text(), QStringLiteral("été"));
        // Saved once more, nothing changed elsewhere: no question.
        pc2.fakes.boxes.clear();
        // This page was opened after PC 2's own save and nothing changed since, so Suivants saves
        // without a question.
        pc2.app.teacher().editorPage(2)->button(QStringLiteral("cmdSuivants"))->click();
        QVERIFY(pc2.fakes.boxes.shown.isEmpty());
    }

    // A list saved in UTF-8 by a text editor, with a letter Windows-1252
    // cannot hold on another page: the save says which line, writes nothing.
    void utf8ListWithALetterItCannotWrite()
    {
        TeacherFixture f;
        QByteArray utf8;
        for (int i = 1; i <= 148; ++i)
            utf8 += (i == 60 ? QByteArray("\xc5\x82"
                                          "a")
                             : QByteArray("pr\xc3\xa9") + QByteArray::number(i))
                    + "\r\n";
        f.folder.write(file(2), utf8);
        startUnlocked(f);
        EditorPage *page = openLevel(f, 2);
        QCOMPARE(page->box(0)->text(), QStringLiteral("pré1"));
        page->box(0)->setText(QStringLiteral("pra"));
        page->button(QStringLiteral("cmdSuivants"))->click();
        QCOMPARE(f.fakes.boxes.errors(),
                 QStringList{QStringLiteral("La ligne 60 du fichier « Fichier2.txt » contient le caractère « ł », qui "
                                            "ne peut pas être enregistré dans les fichiers de Scriboline : rien n'a "
                                            "été enregistré. Remplacez-le par une lettre du clavier français.")});
        // The file keeps its UTF-8 bytes unchanged and the page stays open.
        QCOMPARE(f.folder.read(file(2)), utf8);
        QCOMPARE(f.teacher().editorPage(2), page);
    }

    // The editor never writes a list its readers would refuse.
    void itemTooLongIsRefused()
    {
        TeacherFixture f;
        f.writeList(1, 50);
        const QByteArray before = f.folder.read(file(1));
        startUnlocked(f);
        EditorPage *page = openLevel(f, 1);
        page->box(3)->setText(QString(501, QLatin1Char('a')));
        page->button(QStringLiteral("cmdEnregistrer"))->click();
        QCOMPARE(f.folder.read(file(1)), before);
        QCOMPARE(f.fakes.boxes.errors(),
                 QStringList{QStringLiteral("La ligne 4 de la liste est trop longue : une case tient au plus 500 "
                                            "caractères. Rien n'a été enregistré.")});
    }

    // A pasted line break would shift every later line of the file.
    void lineBreakInABoxIsRefused()
    {
        TeacherFixture f;
        f.writeList(1, 50);
        const QByteArray before = f.folder.read(file(1));
        startUnlocked(f);
        EditorPage *page = openLevel(f, 1);
        page->box(2)->setText(QStringLiteral("ab\ncd"));
        // Where the line edit drops the break on setText, the refusal cannot be reached and the
        // test is skipped.
        if (!page->box(2)->text().contains(QLatin1Char('\n')))
            QSKIP("the text box itself drops line breaks");
        page->button(QStringLiteral("cmdEnregistrer"))->click();
        QCOMPARE(f.folder.read(file(1)), before);
        QCOMPARE(f.fakes.boxes.errors().size(), 1);
    }
};

// Widgets are built, so QTEST_MAIN creates a full application object.
QTEST_MAIN(TestEditorPage)
#include "tst_editorpage.moc"
