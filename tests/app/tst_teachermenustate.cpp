/*
 * Checks the teacher menu table row by row, then the state object that applies it. Each row of
 * TeacherMenuState::row is rendered as space-separated item=rule cells in its stored order and
 * compared with the expected text, so a reordered or repeated cell fails just as a wrong one does.
 * The later tests drive a TeacherMenuState through apply() with three boolean conditions and read
 * items back with isOn(). They check how the conditional cells depend on the conditions passed at
 * each call, and which rows turn the word-list editors item (Changer in the table) off.
 */
#include "core/TeacherMenuState.h"

#include <QtTest>

// The 24 rows of the menu table, cell by cell and in the order each command
// makes its changes (the order matters where a row sets an item twice).
class TestTeacherMenuState : public QObject
{
    Q_OBJECT

private:
    // The array is indexed by the enum's integer value, so the eleven names must stay in
    // MenuSwitch's declaration order.
    static QString itemName(MenuSwitch item)
    {
        static const char *const names[] = {"Changer",
                                            "LectRésultElève",
                                            "ImpRésultElèveChoisi",
                                            "LectRésultElèves",
                                            "ImpRésultatsElèves",
                                            "SupRésultElevChoisi",
                                            "SuppRésultatsElèves",
                                            "EleveDefaut",
                                            "EnleverEleveDefaut",
                                            "cmd",
                                            "Label10"};
        return QString::fromUtf8(names[int(item)]);
    }
    static QString cellName(SwitchRule cell)
    {
        // Same scheme for SwitchRule: six spellings indexed by the enum value, in declaration
        // order.
        static const char *const names[] = {"on", "off", "P", "C", "R", "notP"};
        return QString::fromLatin1(names[int(cell)]);
    }
    // Only the first row.count entries of changes are rendered, in stored order; a row with no
    // changes yields an empty string, which compares equal to the QString() expected for rows 5, 6
    // and 11.
    static QString render(const MenuRow &row)
    {
        QStringList cells;
        for (std::size_t i = 0; i < row.count; ++i)
            cells << itemName(row.changes[i].item) + QLatin1Char('=') + cellName(row.changes[i].rule);
        return cells.join(QLatin1Char(' '));
    }

private slots:
    void rows_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("cells");
        // printLock is lockSeven with its first two cells swapped, and deletionLock is printLock
        // with LectRésultElève=off inserted before the last two cells, so each row's own order is
        // pinned.
        const QString lockSeven = QStringLiteral(
            "LectRésultElèves=off ImpRésultElèveChoisi=off ImpRésultatsElèves=off SupRésultElevChoisi=off "
            "SuppRésultatsElèves=off EleveDefaut=off EnleverEleveDefaut=off");
        const QString printLock = QStringLiteral(
            "ImpRésultElèveChoisi=off LectRésultElèves=off ImpRésultatsElèves=off SupRésultElevChoisi=off "
            "SuppRésultatsElèves=off EleveDefaut=off EnleverEleveDefaut=off");
        const QString deletionLock = QStringLiteral(
            "ImpRésultElèveChoisi=off LectRésultElèves=off ImpRésultatsElèves=off SupRésultElevChoisi=off "
            "SuppRésultatsElèves=off LectRésultElève=off EleveDefaut=off EnleverEleveDefaut=off");

        QTest::newRow("1 load, first steps")
            << 1
            << QStringLiteral("LectRésultElève=off LectRésultElèves=off ImpRésultElèveChoisi=off "
                              "ImpRésultatsElèves=off SupRésultElevChoisi=off SuppRésultatsElèves=off "
                              "Changer=off EleveDefaut=off EnleverEleveDefaut=off cmd=P");
        QTest::newRow("2 default restored") << 2 << QStringLiteral("cmd=on LectRésultElève=on");
        QTest::newRow("3 load, last step") << 3 << QStringLiteral("Label10=notP");
        QTest::newRow("4 class choice opened") << 4 << QStringLiteral("LectRésultElève=off");
        QTest::newRow("5 class accepted") << 5 << QString();
        QTest::newRow("6 pupil choice without class") << 6 << QString();
        QTest::newRow("7 pupil choice opened") << 7 << QStringLiteral("LectRésultElève=on cmd=on");
        QTest::newRow("8 pupil accepted") << 8 << QStringLiteral("LectRésultElève=R");
        QTest::newRow("9 result written") << 9 << QStringLiteral("LectRésultElève=on");
        // EleveDefaut and EnleverEleveDefaut are written twice, first by P and then by C, so the
        // later C cell decides their final state.
        QTest::newRow("10 password accepted")
            << 10
            << QStringLiteral("Changer=on SupRésultElevChoisi=P ImpRésultElèveChoisi=P LectRésultElèves=C "
                              "ImpRésultatsElèves=C SuppRésultatsElèves=C EleveDefaut=P EnleverEleveDefaut=P "
                              "EleveDefaut=C EnleverEleveDefaut=C");
        QTest::newRow("11 password refused") << 11 << QString();
        QTest::newRow("12 password cancelled")
            << 12
            << QStringLiteral("ImpRésultElèveChoisi=off LectRésultElèves=off ImpRésultatsElèves=off "
                              "SupRésultElevChoisi=off SuppRésultatsElèves=off Changer=off EleveDefaut=off "
                              "EnleverEleveDefaut=off");
        QTest::newRow("13 editor quit") << 13 << QStringLiteral("Changer=off");
        QTest::newRow("14 class results opened") << 14 << lockSeven;
        QTest::newRow("15 pupil print") << 15 << printLock;
        QTest::newRow("16 class print") << 16 << printLock;
        QTest::newRow("17 pupil deletion chosen") << 17 << deletionLock;
        QTest::newRow("18 pupil deletion done") << 18 << QStringLiteral("cmd=off");
        QTest::newRow("19 class deletion chosen") << 19 << deletionLock;
        QTest::newRow("20 class deletion done") << 20 << QStringLiteral("cmd=off");
        // Rows 21 and 22 differ only in the leading LectRésultElève cell, joined to lockSeven by a
        // space.
        QTest::newRow("21 default set") << 21 << QStringLiteral("LectRésultElève=on ") + lockSeven;
        QTest::newRow("22 default removed") << 22 << QStringLiteral("LectRésultElève=off ") + lockSeven;
        QTest::newRow("23 class tool chosen") << 23 << lockSeven;
        QTest::newRow("24 current pupil removed") << 24 << QStringLiteral("LectRésultElève=off cmd=off");
    }

    void rows()
    {
        QFETCH(int, event);
        QFETCH(QString, cells);
        // The row is fetched by casting the column's number to MenuEvent, and its own event field
        // must equal that number, so each table row stays aligned with its enum value.
        const MenuRow &row = TeacherMenuState::row(MenuEvent(event));
        QCOMPARE(int(row.event), event);
        QCOMPARE(render(row), cells);
    }

    // Row 10 sets the default-pupil items from the pupil, then from the class.
    void passwordRowConditions_data()
    {
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<bool>("klass");
        QTest::addColumn<bool>("pupilItems");
        QTest::addColumn<bool>("classItems");
        QTest::addColumn<bool>("defaultItems");
        QTest::newRow("both") << true << true << true << true << true;
        // With class only, the P cells stay off and the C cells come on; the default-pupil items
        // are set by C last, so they end on. With pupil only, the same items end off.
        QTest::newRow("class only") << false << true << false << true << true;
        QTest::newRow("pupil only: the class decides") << true << false << true << false << false;
        QTest::newRow("neither") << false << false << false << false << false;
    }

    void passwordRowConditions()
    {
        QFETCH(bool, pupil);
        QFETCH(bool, klass);
        QFETCH(bool, pupilItems);
        QFETCH(bool, classItems);
        QFETCH(bool, defaultItems);
        TeacherMenuState state;
        // Row 1 first turns every tested item off, so anything found on afterwards comes from row
        // 10.
        state.apply(MenuEvent::StartLoadFirst, {});
        state.apply(MenuEvent::PasswordAccepted, {pupil, klass, false});
        QVERIFY(state.isOn(MenuSwitch::WordListEditors));
        QCOMPARE(state.isOn(MenuSwitch::PrintPupilResults), pupilItems);
        QCOMPARE(state.isOn(MenuSwitch::DeletePupilResults), pupilItems);
        QCOMPARE(state.isOn(MenuSwitch::ClassResults), classItems);
        QCOMPARE(state.isOn(MenuSwitch::PrintClassResults), classItems);
        QCOMPARE(state.isOn(MenuSwitch::DeleteClassResults), classItems);
        QCOMPARE(state.isOn(MenuSwitch::SetDefaultPupil), defaultItems);
        QCOMPARE(state.isOn(MenuSwitch::RemoveDefaultPupil), defaultItems);
        QVERIFY(!state.isOn(MenuSwitch::PupilResults)); // not a cell of row 10
    }

    // The same row applied under different conditions gives different results, so the cells are
    // resolved from the conditions passed with that call, not from earlier calls.
    void conditionsAreReadAtTheEvent()
    {
        TeacherMenuState state;
        state.apply(MenuEvent::StartLoadFirst, {true, true, true});
        QVERIFY(state.isOn(MenuSwitch::LevelButtons)); // P
        // The third flag is what row 8's R cell follows: false leaves the item off, true turns it
        // on.
        state.apply(MenuEvent::PupilAccepted, {true, true, false});
        QVERIFY(!state.isOn(MenuSwitch::PupilResults)); // R
        state.apply(MenuEvent::PupilAccepted, {true, true, true});
        QVERIFY(state.isOn(MenuSwitch::PupilResults));
        // Row 3's notP cell: with the first condition true, the hint item ends off.
        state.apply(MenuEvent::StartLoadLast, {true, false, false});
        QVERIFY(!state.isOn(MenuSwitch::ChooseNameHint)); // not P
    }

    // Only rows 1, 12 and 13 lock mnuChanger; every other teacher command keeps it.
    void changerSurvivesOtherLocks()
    {
        for (int event = 1; event <= menuEventCount; ++event) {
            TeacherMenuState state;
            // Row 10 with pupil and class present turns the editors item on, so the check that
            // follows sees whether the next event alone turns it off.
            state.apply(MenuEvent::PasswordAccepted, {true, true, false});
            state.apply(MenuEvent(event), {true, true, true});
            const bool locks = event == 1 || event == 12 || event == 13;
            QVERIFY2(state.isOn(MenuSwitch::WordListEditors) != locks, qPrintable(QString::number(event)));
        }
    }
};

QTEST_GUILESS_MAIN(TestTeacherMenuState)
#include "tst_teachermenustate.moc"
