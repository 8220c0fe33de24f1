#pragma once

#include "widgets/PageLockWindow.h"

#include <QStringList>

class QLineEdit;
class QListWidget;

// frmRenommerElève and frmRetirerElève: the pupils of the current class in
// a list (lstElèves), the current pupil selected, and for a rename the new
// name (txtNouveauNom). A pupil that the pupil dialog would refuse is listed
// too, so that the teacher can rename it. OK (also Enter) emits okPressed()
// for the caller, who closes the window once the change is made; Annuler
// (also Escape) closes it. The start page takes no input meanwhile.
class PupilPickWindow : public PageLockWindow
{
    Q_OBJECT
public:
    enum class Purpose {
        Rename,
        Remove
    };
    PupilPickWindow(Purpose purpose, const QString &className, const QStringList &pupils, const QString &current,
                    QWidget *startPage);

    QString className() const { return m_className; }
    QListWidget *pupilList() const { return m_list; }
    QLineEdit *newNameBox() const { return m_newName; } // nullptr for a removal
    // The selected pupil, or an empty text.
    QString chosenPupil() const;
    QString newName() const;

signals:
    void okPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupControls(const QStringList &pupils, const QString &current);

    Purpose m_purpose;
    QString m_className;
    QListWidget *m_list = nullptr;
    QLineEdit *m_newName = nullptr;
};
