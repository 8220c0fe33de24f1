#include "PupilDialog.h"

#include "ChoiceDialogLayout.h"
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
    for (const QPointer<QWidget> &window : std::as_const(m_otherWindows)) {
        if (window)
            window->setEnabled(true);
    }
}
