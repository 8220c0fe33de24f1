#pragma once

#include <QList>
#include <QString>

class QWidget;

// The shown top-level windows with this objectName (windows other than the
// start page have no parent, so tests look them up among the top levels).
QList<QWidget *> visibleWindows(const QString &objectName);

class QAction;

// A menu item of a window, by its objectName.
QAction *menuItem(const QWidget &window, const QString &objectName);

class ScribolineApp;
class FakeMessageBoxes;

// Opens one of the program's dialog windows by its objectName the way its
// command does (frmImporterElèves reads importFile, chosen through boxes).
// False for a name it does not open: the caller opens those itself.
bool openDialogWindow(ScribolineApp &app, FakeMessageBoxes &boxes, const QString &importFile, const QString &name);

class TestFolder;

// The class folder those windows are opened on: the shipped word lists, class
// CE1 with Paul, Paul as the default pupil, and "import.csv" as a
// spreadsheet saves a class list.
void writeDialogWindowsFolder(const TestFolder &folder);
