/*
 * Helpers for tests that open the program's windows. They find shown top-level windows and menu
 * items by objectName, open a named dialog through the same controller call its command uses, and
 * write the class folder those dialogs are opened on.
 */
#include "Windows.h"

#include "FakeServices.h"
#include "TestFolder.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "results/ResultsController.h"
#include "roster/ClassTools.h"
#include "roster/RosterController.h"
#include "wordlists/TeacherController.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <QtTest>

QList<QWidget *> visibleWindows(const QString &objectName)
{
    QList<QWidget *> found;
    // Hidden top-level widgets are skipped, so a window that was closed but still exists is not
    // returned.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == objectName && w->isVisible())
            found.append(w);
    }
    return found;
}

QAction *menuItem(const QWidget &window, const QString &objectName)
{
    return window.findChild<QAction *>(objectName);
}

bool openDialogWindow(ScribolineApp &app, FakeMessageBoxes &boxes, const QString &importFile, const QString &name)
{
    if (name == QStringLiteral("frmApropos"))
        app.startPage().onAbout();
    else if (name == QStringLiteral("frmEntréeChoixClasse"))
        app.roster().chooseClass();
    else if (name == QStringLiteral("frmLecRésElCh"))
        app.results().showPupilResults();
    else if (name == QStringLiteral("frmLectRésultElèves"))
        app.results().showClassResults();
    else if (name == QStringLiteral("frmProgrèsElève"))
        app.results().showProgress();
    else if (name == QStringLiteral("frmMotDePasse"))
        app.teacher().enterPassword();
    else if (name == QStringLiteral("frmRenommerElève"))
        app.classTools().renamePupil();
    else if (name == QStringLiteral("frmRetirerElève"))
        app.classTools().removePupil();
    else if (name == QStringLiteral("frmImporterElèves")) {
        // The import command asks for its file through the message-box double, so the answer is
        // queued before the call that takes it.
        boxes.openFileAnswers.enqueue(importFile);
        app.classTools().importPupils();
    } else
        return false;
    return true;
}

void writeDialogWindowsFolder(const TestFolder &folder)
{
    // Copies Fichier1.txt to Fichier10.txt unchanged from the source data folder. A missing one
    // fails the test, though QVERIFY returns only from this helper.
    for (int level = 1; level <= 10; ++level) {
        const QString name = QStringLiteral("Fichier%1.txt").arg(level);
        QFile shipped(QStringLiteral(SCRIBOLINE_SOURCE_DIR "/data/") + name);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        folder.write(name, shipped.readAll());
    }
    folder.write(QStringLiteral("DEFAUT.txt"), "CE1\r\nPaul\r\n");
    folder.write(QStringLiteral("CLASSES.txt"), "CE1\r\n");
    folder.write(QStringLiteral("ELEVESCE1.txt"), "Paul\r\n");
    // Semicolon-separated with a header row.
    folder.write(QStringLiteral("import.csv"), "Nom;Prénom\r\nMartin;Léa\r\nDupont;Zoé\r\n");
}
