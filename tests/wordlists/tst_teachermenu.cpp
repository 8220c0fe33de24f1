/*
 * Drives the teacher menu table on a TeacherFixture. Each row of rows can write a DEFAUT.txt and
 * set class and pupil labels after the load, and can unlock first. It then runs one named event
 * through runEvent and compares the enabled items and the error boxes shown. rows also checks that
 * the added items mirror mnuChanger or mnuLectRésultElèves, and that the items that are never
 * switched stay enabled. Two separate tests cover the hint that stays after a pupil is chosen and
 * the relock after one teacher command. Settings go to a temporary directory, and the stored
 * password is forgotten before every test function and data row.
 */
#include "TeacherFixture.h"

#include "widgets/Fonts.h"

#include <QTemporaryDir>

// The rows of the menu table that the commands so far make, on the real
// start page of a whole program: each case is a starting state, one event
// and every switched item afterwards. Rows 4 to 9 belong to the class,
// pupil and exercise commands and are run through the page's table directly.
class TestTeacherMenu : public QObject
{
    Q_OBJECT

private:
    // Settings written by the fixtures land here, and QTemporaryDir removes the directory when the
    // test object is destroyed.
    QTemporaryDir m_settings;

    // extra is appended as it is, so it must bring its own leading space, as " cmd" does. The item
    // order here must match the order of the fixture's enabledItems string.
    static QString all(const char *extra)
    {
        return QStringLiteral("mnuChanger mnuLectRésultElève mnuImpRésultElèveChoisi mnuLectRésultElèves "
                              "mnuImpRésultatsElèves mnuSupRésultElevChoisi mnuSuppRésultatsElèves "
                              "mnuEleveDefaut mnuEnleverEleveDefaut")
               + QString::fromUtf8(extra);
    }

    // Maps each event name used in rows_data to one action. Where a label matters, it is set on
    // the session before applyMenuEvent.
    static void runEvent(TeacherFixture &f, const QString &event)
    {
        Session &session = f.session();
        // Nothing to do: f.start() has already run the load that applies rows 1 to 3.
        if (event == QLatin1String("start")) {
            // The load has run: rows 1, 2 (with a default) and 3.
        } else if (event == QLatin1String("class choice")) {
            // Opening the class choice clears both labels first, so pupil-dependent items such as
            // mnuLectRésultElève drop out in row 4.
            session.setCurrentClass(QString());
            session.setCurrentPupil(QString());
            session.applyMenuEvent(MenuEvent::ClassChoiceOpened);
        } else if (event == QLatin1String("class accepted")) {
            session.setCurrentClass(QStringLiteral("CE2"));
            session.applyMenuEvent(MenuEvent::ClassAccepted);
        } else if (event == QLatin1String("pupil choice without class")) {
            session.applyMenuEvent(MenuEvent::PupilChoiceWithoutClass);
        } else if (event == QLatin1String("pupil choice")) {
            session.setCurrentPupil(QString());
            session.applyMenuEvent(MenuEvent::PupilChoiceOpened);
        } else if (event == QLatin1String("pupil with results")) {
            session.setCurrentPupil(QStringLiteral("Léa"));
            // The second argument says whether the pupil has results. The two "8" rows differ only
            // in mnuLectRésultElève.
            session.applyMenuEvent(MenuEvent::PupilAccepted, true);
        } else if (event == QLatin1String("pupil without results")) {
            session.setCurrentPupil(QStringLiteral("Léa"));
            session.applyMenuEvent(MenuEvent::PupilAccepted, false);
        } else if (event == QLatin1String("result written")) {
            session.applyMenuEvent(MenuEvent::ResultWritten);
        } else if (event == QLatin1String("password")) {
            f.unlock();
        } else if (event == QLatin1String("wrong password")) {
            f.enterPassword(QStringLiteral("kt47mwxz"));
        } else if (event == QLatin1String("trailing blank")) {
            // A trailing space is expected to be rejected, not trimmed: the row expects the
            // wrong-password message.
            f.enterPassword(QStringLiteral("KT47MWXZ "));
        } else if (event == QLatin1String("empty box")) {
            f.enterPassword(QString());
        } else if (event == QLatin1String("annuler")) {
            f.cancelPassword();
        } else if (event == QLatin1String("verrouiller")) {
            f.item("mnuVerrouiller")->trigger();
        } else if (event == QLatin1String("editor quit")) {
            // Needs mnuNiveau1 enabled, so its row starts unlocked. Saving and then quitting the
            // level 1 editor is what row 13 checks.
            f.writeList(1, 50);
            f.item("mnuNiveau1")->trigger();
            EditorPage *editor = f.teacher().editorPage(1);
            // A failed QVERIFY or QFAIL here returns only from runEvent, so rows has to check
            // currentTestFailed itself.
            QVERIFY(editor);
            editor->button(QStringLiteral("cmdEnregistrer"))->click();
            editor->button(QStringLiteral("cmdQuitter"))->click();
        } else if (event == QLatin1String("default set")) {
            f.item("mnuEleveDefaut")->trigger();
        } else if (event == QLatin1String("default removed")) {
            f.item("mnuEnleverEleveDefaut")->trigger();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown event ") + event));
        }
    }

private slots:
    void initTestCase()
    {
        // Runs once, before any fixture builds a page, so the fonts and settings location apply to
        // every test.
        fonts::installSubstitutions();
        redirectSettings(m_settings.path());
    }

    // Qt calls init before each data row as well, so no row inherits an unlock from an earlier
    // one.
    void init() { forgetStoredPassword(); }

    void rows_data()
    {
        // An empty list means no DEFAUT.txt is written at all, not an empty file.
        QTest::addColumn<QStringList>("defaultFile"); // DEFAUT.txt lines; none: no file
        // When not empty it must hold two entries, class then pupil; an empty QString leaves that
        // label blank.
        QTest::addColumn<QStringList>("labels");      // class and pupil set after the load
        QTest::addColumn<bool>("unlocked");           // correct password before the event
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("errors");

        const QStringList none;
        const QStringList cm1Lea{QStringLiteral("CM1"), QStringLiteral("Léa")};
        // A default file whose pupil line is empty: the class is known but no pupil.
        const QStringList cm1Only{QStringLiteral("CM1"), QString()};
        const QStringList leaOnly{QString(), QStringLiteral("Léa")};
        // The only error message any row expects; every other row expects no boxes.
        const QStringList wrong{QStringLiteral("Vous n'avez pas tapé le bon mot de passe !")};

        // Expected is the exact space-joined string, so both the order and the spacing of the
        // names matter.
        QTest::newRow("1+3 start without default") << none << none << false << "start"
                                                   << "Label10" << none;
        QTest::newRow("1+2+3 start with default") << cm1Lea << none << false << "start"
                                                  << "mnuLectRésultElève cmd" << none;
        QTest::newRow("1+2+3 default without pupil") << cm1Only << none << false << "start"
                                                     << "mnuLectRésultElève cmd Label10" << none;

        // Starts unlocked. Clearing the pupil removes the pupil-results items, but cmd stays
        // enabled.
        QTest::newRow("4 class choice keeps the level buttons")
            << cm1Lea << none << true << "class choice"
            << "mnuChanger mnuImpRésultElèveChoisi mnuLectRésultElèves mnuImpRésultatsElèves mnuSupRésultElevChoisi "
               "mnuSuppRésultatsElèves mnuEleveDefaut mnuEnleverEleveDefaut cmd"
            << none;
        QTest::newRow("5 class accepted changes nothing") << none << none << false << "class accepted"
                                                          << "Label10" << none;
        QTest::newRow("6 pupil choice without class changes nothing")
            << cm1Lea << none << false << "pupil choice without class"
            << "mnuLectRésultElève cmd" << none;
        // Labels set after the load with no default file, so Label10 from the load stays in the
        // list.
        QTest::newRow("7 pupil choice enables the level buttons") << none << cm1Only << false << "pupil choice"
                                                                  << "mnuLectRésultElève cmd Label10" << none;
        QTest::newRow("8 pupil with results") << cm1Only << none << false << "pupil with results"
                                              << "mnuLectRésultElève cmd Label10" << none;
        QTest::newRow("8 pupil without results") << cm1Only << none << false << "pupil without results"
                                                 << "cmd Label10" << none;
        QTest::newRow("9 result written") << none << none << false << "result written"
                                          << "mnuLectRésultElève Label10" << none;

        // With the right password, what gets enabled depends on the labels. For example, class
        // only keeps the pupil-specific items off, and neither label leaves just mnuChanger.
        QTest::newRow("10 class and pupil: all eight") << cm1Lea << none << false << "password" << all(" cmd") << none;
        QTest::newRow("10 class only: pupil items stay off")
            << cm1Only << none << false << "password"
            << "mnuChanger mnuLectRésultElève mnuLectRésultElèves mnuImpRésultatsElèves mnuSuppRésultatsElèves "
               "mnuEleveDefaut mnuEnleverEleveDefaut cmd Label10"
            << none;
        QTest::newRow("10 pupil only: the class decides the default items")
            << none << leaOnly << false << "password"
            << "mnuChanger mnuImpRésultElèveChoisi mnuSupRésultElevChoisi Label10" << none;
        QTest::newRow("10 neither: only mnuChanger") << none << none << false << "password"
                                                     << "mnuChanger Label10" << none;
        // Entering the right password again while unlocked gives the same set as the first unlock.
        QTest::newRow("10 right password while unlocked")
            << cm1Lea << none << true << "password" << all(" cmd") << none;

        QTest::newRow("11 wrong password while locked") << cm1Lea << none << false << "wrong password"
                                                        << "mnuLectRésultElève cmd" << wrong;
        QTest::newRow("11 trailing blank") << cm1Lea << none << false << "trailing blank"
                                           << "mnuLectRésultElève cmd" << wrong;
        QTest::newRow("11 empty box") << none << none << false << "empty box"
                                      << "Label10" << wrong;
        // A wrong password while unlocked shows the error but does not relock anything.
        QTest::newRow("11 wrong password while unlocked")
            << cm1Lea << none << true << "wrong password" << all(" cmd") << wrong;

        // Annuler while unlocked falls back to the same set as a locked start with a default.
        QTest::newRow("12 Annuler while unlocked") << cm1Lea << none << true << "annuler"
                                                   << "mnuLectRésultElève cmd" << none;
        QTest::newRow("12 Annuler while locked") << none << none << false << "annuler"
                                                 << "Label10" << none;
        QTest::newRow("12 Verrouiller while unlocked") << cm1Lea << none << true << "verrouiller"
                                                       << "mnuLectRésultElève cmd" << none;
        // Verrouiller is triggered while locked, and the set stays the same as the locked start.
        QTest::newRow("12 Verrouiller while locked does nothing") << cm1Lea << none << false << "verrouiller"
                                                                  << "mnuLectRésultElève cmd" << none;

        // Only mnuChanger goes off; every other teacher item stays enabled after the editor
        // closes.
        QTest::newRow("13 editor quit locks mnuChanger only")
            << cm1Lea << none << true << "editor quit"
            << "mnuLectRésultElève mnuImpRésultElèveChoisi mnuLectRésultElèves mnuImpRésultatsElèves "
               "mnuSupRésultElevChoisi mnuSuppRésultatsElèves mnuEleveDefaut mnuEnleverEleveDefaut cmd"
            << none;

        QTest::newRow("21 default set") << cm1Lea << none << true << "default set"
                                        << "mnuChanger mnuLectRésultElève cmd" << none;
        // No default file but labels set after the load: setting the default enables
        // mnuLectRésultElève, and Label10 stays.
        QTest::newRow("21 default set enables the pupil's results") << none << cm1Lea << true << "default set"
                                                                    << "mnuChanger mnuLectRésultElève Label10" << none;
        QTest::newRow("22 default removed") << cm1Lea << none << true << "default removed"
                                            << "mnuChanger cmd" << none;
    }

    void rows()
    {
        QFETCH(QStringList, defaultFile);
        QFETCH(QStringList, labels);
        QFETCH(bool, unlocked);
        QFETCH(QString, event);
        QFETCH(QString, expected);
        QFETCH(QStringList, errors);

        TeacherFixture f;
        if (!defaultFile.isEmpty())
            f.folder.writeLines(QStringLiteral("DEFAUT.txt"), defaultFile);
        f.start();
        // Sounds are expected to be off after the load in every row.
        QVERIFY(!f.session().soundsOn());
        if (!labels.isEmpty()) {
            f.session().setCurrentClass(labels.at(0));
            f.session().setCurrentPupil(labels.at(1));
        }
        if (unlocked)
            f.unlock();
        // Drops any boxes from start and unlock, so only those raised by the event are compared.
        f.fakes.boxes.clear();

        runEvent(f, event);
        // Stops here after a failure inside runEvent, so the comparisons below do not add
        // misleading failures.
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(f.enabledItems(), expected);
        QCOMPARE(f.fakes.boxes.errors(), errors);
        QVERIFY(f.page().isEnabled());
        // The added items follow the word-list editors or the class results.
        QCOMPARE(f.item("mnuChangerMotDePasse")->isEnabled(), f.item("mnuChanger")->isEnabled());
        QCOMPARE(f.item("mnuVerrouiller")->isEnabled(), f.item("mnuChanger")->isEnabled());
        for (const char *name : {"mnuImporterElèves", "mnuRenommerElève", "mnuRetirerElève", "mnuExporterRésultats"})
            QVERIFY2(f.item(name)->isEnabled() == f.item("mnuLectRésultElèves")->isEnabled(), name);
        // Never switched.
        for (const char *name : {"mnuMotDePasse", "mnuEntChoixClasse", "mnuEntChoixElève", "mnuApropos", "mnuSons"})
            QVERIFY2(f.item(name)->isEnabled(), name);
    }

    // Label10 is set only at the load: choosing a pupil later keeps it shown.
    void hintStaysAfterAPupilIsChosen()
    {
        // A direct sequence on the session that no table row covers: pupil choice, pupil accepted,
        // then unlock.
        TeacherFixture f;
        f.start();
        f.session().setCurrentClass(QStringLiteral("CM1"));
        f.session().applyMenuEvent(MenuEvent::PupilChoiceOpened);
        f.session().setCurrentPupil(QStringLiteral("Léa"));
        f.session().applyMenuEvent(MenuEvent::PupilAccepted, false);
        f.unlock();
        // Label10 is the last name in enabledItems whenever it is shown, so endsWith is enough.
        QVERIFY(f.enabledItems().endsWith(QStringLiteral("Label10")));
    }

    // After one teacher command the password is needed again, but the
    // word-list editors stay open to the teacher.
    void teacherCommandNeedsThePasswordAgain()
    {
        TeacherFixture f;
        f.folder.writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Léa")});
        f.start();
        f.unlock();
        // The first trigger runs while unlocked and deletes DEFAUT.txt.
        f.item("mnuEnleverEleveDefaut")->trigger();
        QVERIFY(!f.folder.exists(QStringLiteral("DEFAUT.txt")));
        // The file is recreated so that the second trigger would show whether the item still acts.
        f.folder.writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM2"), QStringLiteral("Paul")});
        f.item("mnuEnleverEleveDefaut")->trigger(); // disabled: nothing happens
        QVERIFY(f.folder.exists(QStringLiteral("DEFAUT.txt")));
        // mnuChanger staying enabled is the part that keeps the word-list editors open after the
        // relock.
        QVERIFY(f.item("mnuChanger")->isEnabled());
    }
};

QTEST_MAIN(TestTeacherMenu)
#include "tst_teachermenu.moc"
