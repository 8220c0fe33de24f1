/*
 * Implements the always-open combo box as a line edit stacked over a list widget that never takes
 * focus. Up and Down on the field move the list's row and copy its text into the field. A click
 * copies the entry and returns focus to the field. Typing only moves the highlight to the first
 * entry with the typed prefix.
 */
#include "SimpleComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

SimpleComboBox::SimpleComboBox(QWidget *parent)
    : QWidget(parent)
{
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Combo1Texte"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Combo1Liste"));
    // One control for the keyboard, as the classic simple combo box: Tab goes
    // from the field to the next button, the arrows move through the list.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);

    connect(m_list, &QListWidget::itemClicked, this, &SimpleComboBox::onItemClicked);
    connect(m_edit, &QLineEdit::textEdited, this, &SimpleComboBox::onTextEdited);
}

QString SimpleComboBox::text() const
{
    return m_edit->text();
}

void SimpleComboBox::setText(const QString &text)
{
    m_edit->setText(text);
}

void SimpleComboBox::setItems(const QStringList &items)
{
    m_list->clear();
    m_list->addItems(items);
}

void SimpleComboBox::insertItem(qsizetype index, const QString &text)
{
    m_list->insertItem(int(index), text);
}

QStringList SimpleComboBox::items() const
{
    QStringList all;
    all.reserve(m_list->count());
    for (int row = 0; row < m_list->count(); ++row)
        all.append(m_list->item(row)->text());
    return all;
}

void SimpleComboBox::setToolTip(const QString &tip)
{
    QWidget::setToolTip(tip);
    m_edit->setToolTip(tip);
    m_list->setToolTip(tip);
}

void SimpleComboBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int editHeight = m_edit->sizeHint().height();
    m_edit->setGeometry(0, 0, width(), editHeight);
    // For example, a 200-pixel-high widget with a 24-pixel field gives the list 176 pixels,
    // starting at y 24.
    m_list->setGeometry(0, editHeight, width(), height() - editHeight);
}

bool SimpleComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
            step(-1);
            // Returning true consumes the arrow, so the field's own cursor movement does not run.
            return true;
        case Qt::Key_Down:
            step(1);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SimpleComboBox::onItemClicked(QListWidgetItem *item)
{
    if (item)
        m_edit->setText(item->text());
    m_edit->setFocus();
}

void SimpleComboBox::onTextEdited(const QString &text)
{
    for (int row = 0; row < m_list->count(); ++row) {
        // The empty check sits inside the loop, so empty text falls through to clearing the
        // highlight. Typing "ma" over "Léo, Marc" highlights Marc, with case ignored.
        if (!text.isEmpty() && m_list->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            m_list->setCurrentRow(row);
            m_list->scrollToItem(m_list->item(row));
            return;
        }
    }
    // After no match, or after the text is erased, the list has no current row, so the next Down
    // starts at row 0.
    m_list->setCurrentRow(-1);
}

void SimpleComboBox::step(int rows)
{
    if (m_list->count() == 0)
        return;
    // The row is clamped at both ends: Up from row 0 stays on row 0, and Down from no current row
    // (-1) goes to row 0.
    const int row = qBound(0, m_list->currentRow() + rows, m_list->count() - 1);
    m_list->setCurrentRow(row);
    m_list->scrollToItem(m_list->item(row));
    m_edit->setText(m_list->item(row)->text());
}
