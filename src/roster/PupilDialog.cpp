/*
 * Lets the teacher choose or add a pupil of one class. Construction disables the given extra
 * windows, titles the dialog with the class name and loads that class's pupil list. Leaving
 * re-enables those windows as well, and each entry passes admit(), which looks for the same name
 * in another class of the folder and can move that pupil here.
 */
#include "PupilDialog.h"

#include "platform/Messages.h"

#include "ChoiceDialogLayout.h"
#include "core/ClassFolder.h"
#include "core/FileSteps.h"
#include "core/PupilChanges.h"
#include "platform/MessageBoxes.h"
#include "widgets/WindowStyle.h"

PupilDialog::PupilDialog(const Services &services, QWidget *startPage, const QList<QWidget *> &otherWindows,
                         const QString &className)
    : ChoiceDialog(NameKind::Pupil, services, startPage)
    , m_className(className)
{
    for (QWidget *window : otherWindows) {
        m_otherWindows.append(window);
        window->setEnabled(false);
        windowstyle::passKeyboardWhileDisabled(window, this);
    }
    setWindowTitle(captionFor(m_className));
    loadList(ListFile::pupils(m_className));
}

QString PupilDialog::captionFor(const QString &className)
{
    return QString::fromUtf8(choicelayout::of(NameKind::Pupil).caption) + QStringLiteral("     ") + className;
}

void PupilDialog::enableWindows()
{
    ChoiceDialog::enableWindows();
    giveBackWindows();
}

void PupilDialog::giveBackWindows()
{
    // Windows deleted since loading read as null through QPointer and are skipped.
    for (const QPointer<QWidget> &window : std::as_const(m_otherWindows)) {
        if (window)
            window->setEnabled(true);
    }
}

QString PupilDialog::admit(const QString &entry)
{
    const QList<ClassFolder::Place> places = ClassFolder::read().placesOf(entry, m_className);
    if (places.isEmpty())
        return entry;
    // Only the first place found is offered for the move.
    const ClassFolder::Place &place = places.first();
    MessageBoxes &boxes = *services().boxes;
    if (!boxes.question(this, messages::offerMove(place.pupil, place.className, m_className))) {
        boxes.error(this, messages::addInitial(entry));
        return {};
    }
    FileSteps steps;
    const PupilChanges::Outcome moved = PupilChanges(steps).move(place.pupil, place.className, m_className);
    if (!moved.ok) {
        boxes.error(this, moved.error);
        return {};
    }
    // Returns the name as the other class stores it, which may differ from the typed entry.
    return place.pupil;
}
