#pragma once

#include "platform/Services.h"

#include <QObject>
#include <QPointer>

class ImportWindow;
class PupilPickWindow;
class QWidget;
class Session;

// The teacher's tools for the pupils of the current class, in the Elèves
// menu: import a class list (mnuImporterElèves), rename a pupil
// (mnuRenommerElève) and take one out of the class keeping the results
// (mnuRetirerElève). Each is a teacher command: it
// locks the teacher items first, on every path. The files change through
// PupilChanges, whole or not at all; the session then tells every view.
class ClassTools : public QObject
{
    Q_OBJECT
public:
    ClassTools(Session &session, const Services &services, QWidget *startPage, QObject *parent = nullptr);
    ~ClassTools() override;

    // The open window, or nullptr.
    PupilPickWindow *pickWindow() const;
    ImportWindow *importWindow() const;

    // Larger files are not class lists: they are refused before being read.
    static constexpr qint64 maxImportBytes = 1024 * 1024;

public slots:
    void importPupils();
    void renamePupil();
    void removePupil();

private:
    void openPick(int purpose);
    void onRenameOk();
    void onRemoveOk();
    void onImportOk();
    // The "Erreur" box of a window that stays open, which then gets the keyboard back.
    void refocusAfter(QWidget *window, const QString &error);

    Session &m_session;
    Services m_services;
    QWidget *m_startPage;
    QPointer<PupilPickWindow> m_pick;
    QPointer<ImportWindow> m_import;
};
