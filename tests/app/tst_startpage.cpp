/*
 * Tests the start page: what it shows and enables at start-up from `DEFAUT.txt`, the one-time
 * storage warning read from a fake mount table, the blinking title, the sound toggle, the About
 * box, the quit commands, the menu tree, the twips layout and the level buttons. Behaviour tests
 * build a `ScribolineApp` on a `TestFolder` with `FakeServices` and check widgets by object name;
 * layout and menu tests need only a bare `Session` and `StartPage`, since the page builds its
 * widgets in its constructor. Boxes are never shown for real: `fakes.boxes.shown` records them,
 * and several tests require it to stay empty.
 */
#include "FakeServices.h"
#include "TestFolder.h"
#include "Windows.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "core/Session.h"
#include "core/WordListFile.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/Version.h"
#include "widgets/Fonts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// The teacher commands, which stay disabled after start-up whatever the default file holds.
QStringList teacherItems()
{
    return {QStringLiteral("mnuChanger"),
            QStringLiteral("mnuImpRésultElèveChoisi"),
            QStringLiteral("mnuLectRésultElèves"),
            QStringLiteral("mnuImpRésultatsElèves"),
            QStringLiteral("mnuSupRésultElevChoisi"),
            QStringLiteral("mnuSuppRésultatsElèves"),
            QStringLiteral("mnuEleveDefaut"),
            QStringLiteral("mnuEnleverEleveDefaut")};
}

// The blinking title is checked through the label's palette, so the colour has to be set there to
// be seen here.
QColor textColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestStartPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }

    void startUpStates_data()
    {
        QTest::addColumn<QByteArray>("defaultFile"); // "-" = no DEFAUT.txt
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<bool>("levelsOn");
        QTest::addColumn<bool>("hintShown");
        // Nothing chosen: level buttons off and the hint shown.
        QTest::newRow("no default file") << QByteArray("-") << QString() << QString() << false << true;
        QTest::newRow("class and pupil") << QByteArray("CM1\r\nPaul\r\n") << QStringLiteral("CM1")
                                         << QStringLiteral("Paul") << true << false;
        // Latin-1 bytes are decoded into accented names; the literal is split so `\xE9` does not
        // swallow the `a` as a hex digit.
        QTest::newRow("accented names") << QByteArray("CE2 \xE9t\xE9\r\nL\xE9"
                                                      "a\r\n")
                                        << QStringLiteral("CE2 été") << QStringLiteral("Léa") << true << false;
        // A class without a pupil still turns the levels on but keeps the hint.
        QTest::newRow("empty pupil line")
            << QByteArray("CM1\r\n\r\n") << QStringLiteral("CM1") << QString() << true << true;
        QTest::newRow("one line only") << QByteArray("CM1\r\n") << QStringLiteral("CM1") << QString() << true << true;
        // The last line is read even without a final CRLF.
        QTest::newRow("no final line end")
            << QByteArray("CM1\r\nPaul") << QStringLiteral("CM1") << QStringLiteral("Paul") << true << false;
        // Only the first two lines count.
        QTest::newRow("extra lines ignored") << QByteArray("CM1\r\nPaul\r\nautre\r\n") << QStringLiteral("CM1")
                                             << QStringLiteral("Paul") << true << false;
        // A zero-byte file behaves like no file at all.
        QTest::newRow("zero bytes is no default") << QByteArray("") << QString() << QString() << false << true;
    }
    void startUpStates()
    {
        QFETCH(QByteArray, defaultFile);
        QFETCH(QString, className);
        QFETCH(QString, pupil);
        QFETCH(bool, levelsOn);
        QFETCH(bool, hintShown);

        TestFolder folder;
        // The "-" marker means no file is written.
        if (defaultFile != "-")
            folder.write(QStringLiteral("DEFAUT.txt"), defaultFile);
        FakeServices fakes;
        ScribolineApp app(fakes.services());
        app.start();
        StartPage &page = app.startPage();

        QCOMPARE(app.session().currentClass(), className);
        QCOMPARE(app.session().currentPupil(), pupil);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lblClasse"))->text(), className);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lblNomElève"))->text(), pupil);
        // All ten level buttons follow the same switch as reading the chosen pupil's results.
        for (int level = 1; level <= 10; ++level)
            QCOMPARE(page.levelButton(level)->isEnabled(), levelsOn);
        QCOMPARE(menuItem(page, QStringLiteral("mnuLectRésultElève"))->isEnabled(), levelsOn);
        for (const QString &item : teacherItems())
            QVERIFY2(!menuItem(page, item)->isEnabled(), qPrintable(item));
        // `isVisibleTo` is used because the page is never shown here, so `isVisible` would be
        // false in every row.
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("Label10"))->isVisibleTo(&page), hintShown);
        QVERIFY(!app.session().soundsOn());
        QVERIFY(!menuItem(page, QStringLiteral("mnuSons"))->isChecked());
        // The title timer runs from `start`, before the page is shown.
        QVERIFY(page.titleTimer()->isActive());
        // Items never switched stay usable.
        for (const char *name :
             {"mnuEntChoixClasse", "mnuEntChoixElève", "mnuMotDePasse", "mnuApropos", "mnuQuitter", "mnuSons"})
            QVERIFY2(menuItem(page, QString::fromUtf8(name))->isEnabled(), name);
        QVERIFY(fakes.boxes.shown.isEmpty());
    }

    // The class folder's storage, told once when the start page first shows.
    void folderStorageWarning_data()
    {
        QTest::addColumn<QByteArray>("folderType"); // empty: no mount listed for the folder
        QTest::addColumn<QString>("warning");       // empty: no box
        // Of the storage types listed, only the smbnetfs FUSE share raises a warning; the other
        // FUSE share, the kernel client and a USB key do not.
        QTest::newRow("local disk") << QByteArray("ext4") << QString();
        QTest::newRow("smbnetfs share") << QByteArray("fuse.smbnetfs") << messages::folderOnSmbnetfs();
        QTest::newRow("gvfs share") << QByteArray("fuse.gvfsd-fuse") << QString();
        QTest::newRow("kernel SMB client") << QByteArray("cifs") << QString();
        QTest::newRow("USB key") << QByteArray("vfat") << QString();
        QTest::newRow("mount table unknown") << QByteArray() << QString();
    }
    void folderStorageWarning()
    {
        QFETCH(QByteArray, folderType);
        QFETCH(QString, warning);
        TestFolder folder;
        FakeServices fakes;
        if (!folderType.isEmpty()) {
            // Canonical path, because the mount table lists resolved paths; an unresolved symlink
            // in the temp path would not match.
            const QByteArray path = QFile::encodeName(QDir(folder.path()).canonicalPath());
            // Two lines in the mountinfo layout: the root on ext4, and a mount exactly at the
            // class folder whose type, after the "-" field, is the row's type.
            fakes.mounts.lines = "21 1 254:0 / / rw - ext4 /dev/vda1 rw\n"
                                 "47 21 0:42 / "
                                 + path + " rw,nosuid - " + folderType + " share rw\n";
        }
        ScribolineApp app(fakes.services());
        app.start();
        app.show();
        // Shown twice, to prove the warning is given only once.
        app.show();
        if (warning.isEmpty()) {
            QVERIFY(fakes.boxes.shown.isEmpty());
            return;
        }
        QCOMPARE(fakes.boxes.shown.size(), 1);
        QCOMPARE(fakes.boxes.shown.first().kind, FakeMessageBoxes::Kind::Information);
        QCOMPARE(fakes.boxes.shown.first().title, messages::folderStorageTitle());
        QCOMPARE(fakes.boxes.shown.first().text, warning);
    }

    void hintIsOnlySetAtLoad()
    {
        TestFolder folder;
        FakeServices fakes;
        ScribolineApp app(fakes.services());
        app.start();
        // Choosing a class and pupil after loading, and accepting the pupil, leaves the hint
        // visible: it is set only when the default file is read.
        app.session().setCurrentClass(QStringLiteral("CM1"));
        app.session().setCurrentPupil(QStringLiteral("Paul"));
        app.session().applyMenuEvent(MenuEvent::PupilAccepted);
        QVERIFY(app.startPage().findChild<QLabel *>(QStringLiteral("Label10"))->isVisibleTo(&app.startPage()));
    }

    void titleBlinks()
    {
        TestFolder folder;
        FakeServices fakes;
        ScribolineApp app(fakes.services());
        app.start();
        StartPage &page = app.startPage();
        auto *title = page.findChild<QLabel *>(QStringLiteral("lblTitre"));
        // The tick handler is called directly below, so the test need not wait for the 500 ms
        // interval.
        QCOMPARE(page.titleTimer()->interval(), 500);
        // Red before any tick; odd ticks turn it blue, even ticks red, and `titleTicks` counts
        // every call, so tick 7 ends blue.
        QCOMPARE(textColor(title), QColor(255, 0, 0));
        for (int tick = 1; tick <= 7; ++tick) {
            page.onTitleTimerTick();
            QCOMPARE(page.titleTicks(), tick);
            QCOMPARE(textColor(title), tick % 2 ? QColor(0, 0, 255) : QColor(255, 0, 0));
        }
    }

    void soundsToggle()
    {
        TestFolder folder;
        FakeServices fakes;
        ScribolineApp app(fakes.services());
        app.start();
        QAction *soundsItem = menuItem(app.startPage(), QStringLiteral("mnuSons"));
        // Each trigger flips the session's sound setting.
        soundsItem->trigger();
        QVERIFY(app.session().soundsOn());
        soundsItem->trigger();
        QVERIFY(!app.session().soundsOn());
    }

    void aboutBoxDisablesThePage()
    {
        TestFolder folder;
        FakeServices fakes;
        ScribolineApp app(fakes.services());
        app.start();
        StartPage &page = app.startPage();
        menuItem(page, QStringLiteral("mnuApropos"))->trigger();
        const QList<QWidget *> shown = visibleWindows(QStringLiteral("frmApropos"));
        QCOMPARE(shown.size(), 1);
        QWidget *about = shown.first();
        // The About box disables the page while it is open.
        QVERIFY(!page.isEnabled());
        QCOMPARE(about->windowTitle(), QStringLiteral("A propos "));
        // The fixed size given in twips, converted to pixels.
        QCOMPARE(about->size(), twips::size(8565, 6465));
        // No close button, so the box is left through OK or Escape.
        QVERIFY(!(about->windowFlags() & Qt::WindowCloseButtonHint));
        // OK is the default button, so Enter also closes the box.
        QVERIFY(about->findChild<QPushButton *>(QStringLiteral("cmdOK"))->isDefault());
        // The version of the build, for the teacher who reports a fault.
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Version ") + QString::fromLatin1(scriboline::version));
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("Un logiciel pour apprendre à copier vite et sans faute"));

        // Opening it again shows the same box.
        page.onAbout();
        QCOMPARE(visibleWindows(QStringLiteral("frmApropos")), shown);

        // Escape hides the box and enables the page again.
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(page.isEnabled());
        QVERIFY(!about->isVisible());
    }

    void aboutBoxClosedByTheWindowSystemEnablesThePage()
    {
        TestFolder folder;
        FakeServices fakes;
        ScribolineApp app(fakes.services());
        app.start();
        StartPage &page = app.startPage();
        page.onAbout();
        const QList<QWidget *> shown = visibleWindows(QStringLiteral("frmApropos"));
        QCOMPARE(shown.size(), 1);
        QWidget *about = shown.first();
        // Closing by the window system, not through OK, must enable the page too.
        about->close();
        QVERIFY(page.isEnabled());
    }

    void quitCommands()
    {
        TestFolder folder;
        FakeServices fakes;
        ScribolineApp app(fakes.services());
        app.start();
        app.show();
        StartPage &page = app.startPage();
        QSignalSpy quit(&page, &StartPage::quitRequested);
        // The Quitter button emits `quitRequested` exactly once.
        page.findChild<QPushButton *>(QStringLiteral("cmdQuitter"))->click();
        QCOMPARE(quit.count(), 1);

        // The menu's Quitter and the close box only hide the page: other
        // windows keep reading its labels.
        QPointer<StartPage> alive(&page);
        menuItem(page, QStringLiteral("mnuQuitter"))->trigger();
        QVERIFY(alive);
        QVERIFY(!page.isVisible());
        QCOMPARE(quit.count(), 1);
    }

    void menuTree_data()
    {
        QTest::addColumn<QString>("menu");
        // A separator appears with its name and an empty caption; `&` marks the shortcut letter as
        // in Qt captions.
        QTest::addColumn<QStringList>("items"); // "name=caption"
        QTest::newRow("Fichier") << QStringLiteral("mnuFichier")
                                 << QStringList{"mnuSons=&Sons",
                                                "mnuChanger=Changer des syllabes ou des mots du niveau",
                                                "mnuQuitter=&Quitter"};
        QTest::newRow("Elèves")
            << QStringLiteral("mnuElèves")
            << QStringList{
                   QStringLiteral("mnuEntChoixClasse=Entrée et choix de la &classe"),
                   QStringLiteral("mnuEntChoixElève=Entrée et choix des &noms d'élèves"),
                   QStringLiteral("mnuLectRésultElève=&Lecture des résultats de l'élève choisi"),
                   QStringLiteral("mnuProgrèsElève=&Graphique des progrès de l'élève choisi"),
                   QStringLiteral("mnuSép="),
                   QStringLiteral("mnuImpRésultElèveChoisi=&Impression des résultats de l'élève choisi"),
                   QStringLiteral(
                       "mnuLectRésultElèves=Lecture des &résultats de tous les élèves pour le niveau choisi"),
                   QStringLiteral(
                       "mnuImpRésultatsElèves=Im&pression des résultats de tous les élèves pour le niveau choisi"),
                   QStringLiteral("mnuSupRésultElevChoisi=&Suppression des résultats de l'élève choisi"),
                   QStringLiteral(
                       "mnuSuppRésultatsElèves=Suppression des résultats de &tous les élèves de la classe choisie"),
                   QStringLiteral("mnuSépEnseignant="),
                   QStringLiteral("mnuImporterElèves=I&mporter des élèves…"),
                   QStringLiteral("mnuRenommerElève=Ren&ommer un élève…"),
                   QStringLiteral("mnuRetirerElève=Retirer un élève de la cl&asse…"),
                   QStringLiteral("mnuExporterRésultats=&Exporter les résultats de la classe…")};
        QTest::newRow("Options") << QStringLiteral("mnuOptions")
                                 << QStringList{
                                        QStringLiteral("mnuEleveDefaut=Mettre l'élève choisi comme élève par défaut"),
                                        QStringLiteral("mnuEnleverEleveDefaut=Enlever l'élève par défaut")};
        QTest::newRow("MDP") << QStringLiteral("mnuMDP")
                             << QStringList{QStringLiteral("mnuMotDePasse=Saisie du mot de passe"),
                                            QStringLiteral("mnuChangerMotDePasse=Changer le mot de passe"),
                                            QStringLiteral("mnuVerrouiller=Verrouiller les commandes de l'enseignant")};
        QTest::newRow("Infos") << QStringLiteral("mnuInfos")
                               << QStringList{QStringLiteral("mnuApropos=&A propos de Scriboline")};
    }
    void menuTree()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        // No app or folder is needed: the page builds its menus from a `Session` alone.
        Session session;
        StartPage page(session);
        auto *m = page.findChild<QMenu *>(menu);
        QVERIFY(m);
        QStringList actual;
        // The level submenu shows here through its own action, which carries the same name as the
        // `QMenu` tested elsewhere.
        for (QAction *a : m->actions())
            actual << a->objectName() + QLatin1Char('=') + a->text();
        QCOMPARE(actual, items);
    }

    void levelSubmenuAndMenuBarOrder()
    {
        Session session;
        StartPage page(session);
        QStringList bar;
        for (QAction *a : page.menuBar()->actions())
            bar << a->text();
        // The top menus in bar order; the last one is the `&?` menu holding About.
        QCOMPARE(bar, (QStringList{"&Fichier", QStringLiteral("&Elèves"), "&Options", "&MDP", "&?"}));
        auto *changer = page.findChild<QMenu *>(QStringLiteral("mnuChanger"));
        // Ten entries, one per level, named `mnuNiveau1` to `mnuNiveau10` and captioned with the
        // bare level number.
        QCOMPARE(changer->actions().size(), 10);
        for (int level = 1; level <= 10; ++level) {
            QAction *a = changer->actions().at(level - 1);
            QCOMPARE(a->objectName(), QStringLiteral("mnuNiveau%1").arg(level));
            QCOMPARE(a->text(), QString::number(level));
        }
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        // Rectangles are in twips; the test converts them with `twips::rect` before comparing to
        // pixel geometry.
        QTest::addColumn<QRect>("twipsRect");
        QTest::addColumn<QString>("text");
        QTest::newRow("pupil") << QStringLiteral("lblNomElève") << QRect(7560, 555, 3975, 495) << QString();
        QTest::newRow("class") << QStringLiteral("lblClasse") << QRect(8640, 2292, 1815, 495) << QString();
        QTest::newRow("hint") << QStringLiteral("Label10") << QRect(7980, 4029, 3135, 1335)
                              << QStringLiteral("Tu dois d'abord choisir le nom de ta classe et ton nom. Pour cela, "
                                                "utilise le menu Elèves.");
        // First and last level buttons share the same x and size; only y differs.
        QTest::newRow("cmd1") << QStringLiteral("cmd1") << QRect(240, 1508, 495, 495) << QStringLiteral("1");
        QTest::newRow("cmd10") << QStringLiteral("cmd10") << QRect(240, 7388, 495, 495) << QStringLiteral("10");
        QTest::newRow("quit") << QStringLiteral("cmdQuitter") << QRect(8580, 6608, 1935, 735)
                              << QStringLiteral("&Quitter");
        // A frame with no text, so only its geometry is checked.
        QTest::newRow("title frame") << QStringLiteral("Shape1") << QRect(1365, 360, 4800, 855) << QString();
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twipsRect);
        QFETCH(QString, text);
        Session session;
        StartPage page(session);
        QWidget *w = page.findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
        // Text is compared only for labels and buttons; other widgets are checked for geometry
        // alone.
        if (auto *label = qobject_cast<QLabel *>(w))
            QCOMPARE(label->text(), text);
        if (auto *button = qobject_cast<QPushButton *>(w))
            QCOMPARE(button->text(), text);
    }

    void levelLabels()
    {
        Session session;
        StartPage page(session);
        const QStringList texts = {"Ecrire une syllabe de 2 lettres",
                                   "Ecrire une syllabe de 3 lettres",
                                   "Ecrire un mot de 4 ou 5 lettres (sans accent)",
                                   "Ecrire un mot de plus de 5 lettres (sans accent)",
                                   QStringLiteral("Ecrire un mot avec é , è,  ç, à ou ù"),
                                   QStringLiteral("Ecrire un mot avec ê, â, î, ô, û, ë, ou ï"),
                                   "Ecrire un nom propre",
                                   QStringLiteral("Ecrire un GN composé de deux mots"),
                                   QStringLiteral("Ecrire un GN composé de trois ou quatre mots"),
                                   "Ecrire une courte phrase"};
        // Label names are not in level order: level 4 is `Label2`, level 5 is `Label3`, and level
        // 10 is `Label11` because `Label10` is the hint.
        const QStringList names = {"Label1", "Label4", "Label5", "Label2", "Label3",
                                   "Label6", "Label7", "Label8", "Label9", "Label11"};
        for (int i = 0; i < 10; ++i) {
            auto *label = page.findChild<QLabel *>(names.at(i));
            QVERIFY2(label, qPrintable(names.at(i)));
            QCOMPARE(label->text(), texts.at(i));
            // Every level label starts at the same x, 960 twips.
            QCOMPARE(label->x(), twips::px(960));
        }
        QCOMPARE(page.windowTitle(), QStringLiteral("SCRIBOLINE    Février 2007"));
        // The central area has a fixed size in twips, not the window with its menu bar.
        QCOMPARE(page.centralWidget()->size(), twips::size(11850, 8160));
    }

    void levelButtonShowsOneWindow()
    {
        TestFolder folder;
        folder.write(QStringLiteral("DEFAUT.txt"), "CM1\r\nPaul\r\n");
        // A level window opens only on a complete word list.
        folder.writeLines(WordListFile::fileName(4), QStringList(WordListFile::lineCount(4), QStringLiteral("lune")));
        FakeServices fakes;
        ScribolineApp app(fakes.services());
        app.start();
        app.startPage().levelButton(4)->click();
        // A second click on the same button brings up no second window.
        app.startPage().levelButton(4)->click();
        QCOMPARE(visibleWindows(QStringLiteral("frmNiveau4")).size(), 1);
    }
};

QTEST_MAIN(TestStartPage)
#include "tst_startpage.moc"
