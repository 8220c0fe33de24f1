#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

// A "simple" combo box: an entry field above a list that is always open.
// Clicking an entry of the list (or moving through it with the arrow keys
// in the field) puts its text into the field; typing in the field selects
// the first entry that starts with the typed text, without changing it.
//
// The widget itself bears the control's name (Combo1) and passes its focus
// to the field, so it takes its place in the tab order; the field and the
// list are named Combo1Texte and Combo1Liste. The list does not sort by
// itself: the caller inserts each name at its place.
class SimpleComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit SimpleComboBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    void setItems(const QStringList &items);
    void insertItem(qsizetype index, const QString &text);
    QStringList items() const;

    QLineEdit *lineEdit() const { return m_edit; }
    QListWidget *list() const { return m_list; }

    void setToolTip(const QString &tip);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onItemClicked(QListWidgetItem *item);
    void onTextEdited(const QString &text);
    void step(int rows);

    QLineEdit *m_edit = nullptr;
    QListWidget *m_list = nullptr;
};
