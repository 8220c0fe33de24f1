/*
 * Renders the class and pupil choice dialogs in a fixed state and stores each through saveSnapshot
 * under a name, so their look can be compared. Each test fills the list file, opens the dialog
 * through RosterFixture, applies one scripted step, then saves.
 */
#include "RosterFixture.h"
#include "Snapshot.h"
#include "roster/ChoiceDialog.h"
#include "widgets/Fonts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestSnapshotsRoster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }

    void classDialog()
    {
        RosterFixture f;
        // Nine classes, one with a space and an accented letter, with CM1 selected before the
        // snapshot.
        f.folder.writeLines(u"CLASSES.txt"_s, {u"CE1"_s, u"CE2 été"_s, u"CM1"_s, u"CM2"_s, u"CP"_s, u"GS"_s, u"MS"_s,
                                               u"PS"_s, u"ULIS"_s});
        ChoiceDialog *dialog = f.openClassDialog();
        f.run(NameKind::Class, {u"click:CM1"_s});
        QVERIFY(saveSnapshot(dialog, u"frmEntreeChoixClasse"_s));
    }

    void pupilDialog()
    {
        RosterFixture f;
        f.folder.writeLines(u"ELEVESCM1.txt"_s, {u"Anne Dupont"_s, u"Élodie Bernard"_s, u"Léa Martin"_s,
                                                 u"Lucas Petit"_s, u"Paul Durand"_s, u"Zoé Leroy"_s});
        ChoiceDialog *dialog = f.openPupilDialog(u"CM1"_s);
        // Typing "Lu" points the list at "Lucas Petit", the first name with that prefix.
        f.run(NameKind::Pupil, {u"type:Lu"_s});
        QVERIFY(saveSnapshot(dialog, u"frmEntreeChoixEleve"_s));
    }
};

QTEST_MAIN(TestSnapshotsRoster)
#include "tst_snapshots_roster.moc"
