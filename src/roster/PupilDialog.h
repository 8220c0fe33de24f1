#pragma once

#include "ChoiceDialog.h"

#include <QList>
#include <QPointer>

// frmEntréeChoixElève: chooses the current pupil from the pupil list of the
// class shown on the start page, or adds one to it. Besides the start page
// it disables the exercise windows it is given (all ten, created hidden by
// the caller when missing) until its accepted OK. chosen(name) carries
// NomElève.
class PupilDialog : public ChoiceDialog
{
    Q_OBJECT
public:
    PupilDialog(const Services &services, QWidget *startPage, const QList<QWidget *> &otherWindows,
                const QString &className);

    QString className() const { return m_className; }
    // Enables the windows disabled at load again (also when the dialog is
    // dropped without a choice).
    void giveBackWindows();

    // "Entrée et choix des élèves     " followed by the class (five blanks).
    static QString captionFor(const QString &className);

protected:
    void enableWindows() override;
    // A name that another class of the folder lists (ignoring case) is one
    // child's history: Oui moves that pupil here with her results, Non
    // refuses the name and asks for the initial of the family name.
    QString admit(const QString &entry) override;

private:
    QList<QPointer<QWidget>> m_otherWindows;
    QString m_className;
};
