/*
 * Runs the teacher's three class tools: importing a pupil list, renaming a pupil and removing one.
 * Each slot applies MenuEvent::ClassToolChosen first. It then refuses when its window is already
 * open or no class is current, and otherwise opens a non-modal window held in a QPointer that
 * clears itself once the window is deleted. The window's okPressed signal leads to a handler that
 * checks again, changes the files through PupilChanges with a FileSteps, closes the window and
 * reports on the start page. Errors that leave the window open go through refocusAfter.
 */
#include "ClassTools.h"

#include "platform/Messages.h"

#include "ImportWindow.h"
#include "PupilNameRules.h"
#include "PupilPickWindow.h"
#include "core/ByteFile.h"
#include "core/ClassFolder.h"
#include "core/FileSteps.h"
#include "core/ListFile.h"
#include "core/PupilChanges.h"
#include "core/PupilImport.h"
#include "core/ResultFile.h"
#include "core/Session.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A box opened from a tool window gives the keyboard to the main window
// when it closes, under some window managers: give it back to the window
// that stays open.
void refocus(QWidget *window)
{
    window->raise();
    window->activateWindow();
}

} // namespace

void ClassTools::refocusAfter(QWidget *window, const QString &error)
{
    m_services.boxes->error(window, error);
    refocus(window);
}

ClassTools::ClassTools(Session &session, const Services &services, QWidget *startPage, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_startPage(startPage)
{
}

// On an empty QPointer, data() gives nullptr and deleting it does nothing, so windows already
// closed and deleted are no problem here.
ClassTools::~ClassTools()
{
    // Parentless windows: they go with the program.
    delete m_pick.data();
    delete m_import.data();
}

ImportWindow *ClassTools::importWindow() const
{
    return m_import.data();
}

void ClassTools::importPupils()
{
    // Applied before any check, so a refused or repeated command still counts as chosen.
    m_session.applyMenuEvent(MenuEvent::ClassToolChosen);
    if (m_import)
        return;
    const QString className = m_session.currentClass();
    if (className.isEmpty()) {
        m_services.boxes->error(m_startPage, messages::noClassChosen());
        return;
    }
    // An empty path means the teacher cancelled the file box, and nothing more is shown.
    const QString path = m_services.boxes->openFileName(m_startPage, messages::importTitle(), QDir::currentPath(),
                                                        messages::importFilter());
    if (path.isEmpty())
        return;
    const QString shownName = QFileInfo(path).fileName();
    const bytefile::Read read = bytefile::read(path, maxImportBytes);
    // Checked before ok, so an oversized file gets its own message rather than a read error.
    if (read.tooLarge) {
        m_services.boxes->error(m_startPage, messages::importFileTooBig(shownName));
        return;
    }
    if (!read.ok) {
        // A file that is not there gets a not-found message; otherwise the reader's own error text
        // is shown.
        m_services.boxes->error(m_startPage,
                                read.exists ? read.error : messages::cannotRead(path, messages::fileNotFound()));
        return;
    }
    pupilimport::Parsed parsed = pupilimport::parse(read.bytes);
    if (parsed.entries.isEmpty()) {
        m_services.boxes->error(m_startPage, messages::importNothingFound(shownName));
        return;
    }
    // The parsed entries move into the window, and onImportOk reads them back through parsed().
    m_import = new ImportWindow(className, shownName, std::move(parsed), m_startPage);
    connect(m_import, &ImportWindow::okPressed, this, &ClassTools::onImportOk);
    m_import->show();
    m_import->raise();
    m_import->activateWindow();
}

void ClassTools::onImportOk()
{
    const QString className = m_import->className();
    // Planned again on the folder as it is now: another PC may have added
    // or moved a pupil since the preview was read.
    const QList<ImportPlan::Item> items = ImportPlan::plan(m_import->parsed().entries, m_import->form(), className,
                                                           ListFile::pupils(className).load(), ClassFolder::read());
    const QStringList added = ImportPlan::namesAdded(items);
    QString error;
    // The new names are saved before any move. If that save fails, nothing is moved and the
    // preview stays open with the error.
    if (!added.isEmpty() && !ListFile::pupils(className).saveMerged(added, &error)) {
        refocusAfter(m_import, error);
        return;
    }
    const QStringList ticked = m_import->movesTicked();
    QStringList moved;
    QStringList failures;
    FileSteps steps;
    for (const ImportPlan::Item &item : items) {
        // Only InOtherClass items of the fresh plan that the teacher ticked are moved, matched by
        // the other class's spelling. A ticked pupil who has since come into this class is no
        // longer InOtherClass and is skipped.
        if (item.fate != ImportPlan::Fate::InOtherClass || !ticked.contains(item.listedName))
            continue;
        // Each move stands alone: a failed one adds its error to the list and the loop goes on
        // with the rest.
        const PupilChanges::Outcome outcome = PupilChanges(steps).move(item.listedName, item.otherClass, className);
        if (outcome.ok)
            moved << item.listedName;
        else
            failures << outcome.error;
    }
    m_import->close();
    // With one failed move, the box shows the counts, a blank line and that failure, in an error
    // box instead of an information box.
    QString text = messages::pupilsImported(int(added.size()), int(moved.size()), className);
    if (!failures.isEmpty())
        text += QStringLiteral("\n\n") + failures.join(QStringLiteral("\n"));
    if (failures.isEmpty())
        m_services.boxes->information(m_startPage, messages::importTitle(), text);
    else
        m_services.boxes->error(m_startPage, text);
}

PupilPickWindow *ClassTools::pickWindow() const
{
    return m_pick.data();
}

void ClassTools::renamePupil()
{
    openPick(int(PupilPickWindow::Purpose::Rename));
}

void ClassTools::removePupil()
{
    openPick(int(PupilPickWindow::Purpose::Remove));
}

void ClassTools::openPick(int purpose)
{
    m_session.applyMenuEvent(MenuEvent::ClassToolChosen);
    // One window at a time: the start page is disabled while it is open.
    if (m_pick)
        return;
    const QString className = m_session.currentClass();
    if (className.isEmpty()) {
        m_services.boxes->error(m_startPage, messages::noClassChosen());
        return;
    }
    QStringList pupils = ListFile::pupils(className).load();
    // Duplicates are removed and the names sorted before the window sees them; a class with no
    // pupils opens no window.
    pupils.removeDuplicates();
    ListFile::sortNames(&pupils);
    if (pupils.isEmpty()) {
        m_services.boxes->error(m_startPage, messages::classHasNoPupils(className));
        return;
    }
    m_pick = new PupilPickWindow(PupilPickWindow::Purpose(purpose), className, pupils, m_session.currentPupil(),
                                 m_startPage);
    // The purpose travels as an int and picks which OK handler is connected, once per window.
    connect(m_pick, &PupilPickWindow::okPressed, this,
            purpose == int(PupilPickWindow::Purpose::Rename) ? &ClassTools::onRenameOk : &ClassTools::onRemoveOk);
    m_pick->show();
    m_pick->raise();
    m_pick->activateWindow();
}

void ClassTools::onRenameOk()
{
    const QString className = m_pick->className();
    const QString oldName = m_pick->chosenPupil();
    const QString newName = m_pick->newName();
    // The checks run in order: a pupil chosen, a new name typed and different, the name rules,
    // then the files. Each refusal keeps the window open.
    if (oldName.isEmpty()) {
        refocusAfter(m_pick, messages::choosePupilInList());
        return;
    }
    // The comparison is exact, so a new name that differs only in case passes here and goes on to
    // the name rules.
    if (newName.isEmpty() || newName == oldName) {
        refocusAfter(m_pick, messages::newNameUnchanged());
        return;
    }
    if (const PupilNameRules::Problem problem = PupilNameRules::problem(newName); !problem.ok()) {
        refocusAfter(m_pick, problem.message);
        return;
    }
    FileSteps steps;
    const PupilChanges::Outcome outcome = PupilChanges(steps).rename(className, oldName, newName);
    if (!outcome.ok) {
        // The window stays open: the teacher may try another name.
        refocusAfter(m_pick, outcome.error);
        return;
    }
    m_pick->close();
    m_session.renamePupil(oldName, newName);
    QString text = messages::pupilRenamed(oldName, newName);
    // When other classes still share the old result file, the box adds a paragraph naming them.
    if (!outcome.classesSharingResults.isEmpty()) {
        text += QStringLiteral("\n\n")
                + messages::resultsLeftToOtherClasses(ResultFile(oldName).fileName(), oldName,
                                                      outcome.classesSharingResults, newName);
    }
    m_services.boxes->information(m_startPage, messages::renamePupilTitle(), text);
}

void ClassTools::onRemoveOk()
{
    const QString className = m_pick->className();
    const QString pupil = m_pick->chosenPupil();
    if (pupil.isEmpty()) {
        refocusAfter(m_pick, messages::choosePupilInList());
        return;
    }
    const QString resultFile = ResultFile(pupil).fileName();
    // Declining the confirmation keeps the pick window open and only gives it the keyboard back,
    // with no error box.
    if (!m_services.boxes->confirm(m_pick, messages::confirmRemovePupil(pupil, className, resultFile))) {
        refocus(m_pick);
        return;
    }
    FileSteps steps;
    const PupilChanges::Outcome outcome = PupilChanges(steps).remove(className, pupil);
    if (!outcome.ok) {
        refocusAfter(m_pick, outcome.error);
        return;
    }
    m_pick->close();
    // As after deleting a pupil's results: no current pupil any more, and no
    // class when its last pupil went with it.
    if (outcome.classRemoved || m_session.currentPupil() == pupil) {
        m_session.setCurrentPupil(QString());
        if (outcome.classRemoved)
            m_session.setCurrentClass(QString());
        m_session.applyMenuEvent(MenuEvent::CurrentPupilRemoved);
    }
    m_services.boxes->information(m_startPage, messages::removePupilTitle(),
                                  messages::pupilRemoved(pupil, className, resultFile));
}
