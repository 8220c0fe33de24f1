#pragma once

#include "ImportPlan.h"
#include "core/ClassFolder.h"
#include "core/PupilImport.h"
#include "widgets/PageLockWindow.h"

#include <QSet>

class QLabel;
class QListWidget;
class QRadioButton;

// frmImporterElèves: the preview of an import. The names that will be added,
// in the chosen form (optPrénom, optPrénomInitiale, optPrénomNom: "Léa",
// "Léa M", "Léa Martin"), and greyed with the reason those that will not; a
// name that another class has can be ticked to move that pupil here with
// her results. OK (also Enter) emits okPressed() for the caller, who makes
// the change and closes the window; Annuler (also Escape) changes nothing.
class ImportWindow : public PageLockWindow
{
    Q_OBJECT
public:
    ImportWindow(const QString &className, const QString &fileName, pupilimport::Parsed parsed, QWidget *startPage);

    QString className() const { return m_className; }
    const pupilimport::Parsed &parsed() const { return m_parsed; }
    pupilimport::Form form() const { return m_form; }
    void setForm(pupilimport::Form form);
    // The plan as shown (read from the folder when the window opened).
    const QList<ImportPlan::Item> &items() const { return m_items; }
    // The names of other classes ticked to be moved here, as those classes spell them.
    QStringList movesTicked() const;
    QListWidget *nameList() const { return m_list; }
    QString summary() const;

signals:
    void okPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupControls(const QString &fileName);
    void refresh();
    void onItemChanged();

    QString m_className;
    pupilimport::Parsed m_parsed;
    ClassFolder m_folder;
    QStringList m_classPupils;
    pupilimport::Form m_form = pupilimport::Form::FirstNameInitial;
    QList<ImportPlan::Item> m_items;
    QSet<QString> m_ticked; // listed names
    QListWidget *m_list = nullptr;
    QLabel *m_summary = nullptr;
    QRadioButton *m_formButtons[3] = {};
    bool m_refreshing = false;
};
