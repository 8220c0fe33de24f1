#pragma once

#include "core/EditorCatalogue.h"
#include "core/WordListFile.h"
#include "platform/Services.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class QLineEdit;
class QPushButton;

// One word-list editor page (frmChange1 .. frmChange16), built from its
// catalogue row. It holds its own copy of the whole list, read when it
// opens; a save writes that copy back with this page's slice taken from
// its boxes, so the lines of the other pages come out as they were read.
// When another PC has saved the list since the page opened, the save asks
// before it replaces anything.
class EditorPage : public QWidget
{
    Q_OBJECT
public:
    EditorPage(const EditorPageInfo &info, const Services &services);

    // Reads the level's list into the boxes. False (with *error) when the
    // file exists but cannot be read: the page must not open then, as its
    // first save would replace the unread lines with empty ones.
    bool load(QString *error);

    const EditorPageInfo &info() const { return m_info; }
    QLineEdit *box(int j) const { return m_boxes.at(j); }
    QPushButton *button(const QString &objectName) const;

public slots:
    void onNext();
    void onSave();
    void onQuit();

signals:
    // "Suivants" saved this page: the controller opens the next one.
    void nextRequested(const EditorPageInfo &next);
    // "Quitter" on a last page, before the page closes.
    void quitRequested();
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupUi();
    bool save();

    const EditorPageInfo &m_info;
    Services m_services;
    QStringList m_items; // the copy of the whole list: K items
    WordList m_asRead;   // the file as this page last read or wrote it
    QVector<QLineEdit *> m_boxes;
    QPushButton *m_nextButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_quitButton = nullptr;
};
