#pragma once

#include "FakeServices.h"
#include "TestFolder.h"
#include "app/ScribolineApp.h"
#include "roster/NameChoice.h"

#include <QString>
#include <QStringList>

class ChoiceDialog;

// A whole program on a fresh folder, with helpers that drive the class and
// pupil dialogs the way a child does: typing, clicking in the list, buttons
// and keys. Steps are short words so a scenario fits in a table row:
//   "type:Léa" (key by key)  "paste:Léa" (all at once)  "click:CM1"  "down"  "nouveau"  "ajouter"  "ok"
//   "enter"  "escape"  "close" (a close from the window system)
//   "elsewhere-remove:Paul" (another PC removes Paul from the dialog's list file)
class RosterFixture
{
public:
    RosterFixture();

    ChoiceDialog *openClassDialog();
    ChoiceDialog *openPupilDialog(const QString &className);
    ChoiceDialog *dialog(NameKind kind) const;

    // Runs the steps on the open dialog of that kind; stops early when the
    // dialog has closed. Fails the test on an unknown step.
    void run(NameKind kind, const QStringList &steps);

    // Chooses (adding when needed) a class, then a pupil, through the menus.
    void choose(const QString &className, const QString &pupil);

    TestFolder folder;
    FakeServices fakes;
    ScribolineApp app;
};
