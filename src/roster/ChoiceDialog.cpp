#include "ChoiceDialog.h"

#include "platform/Messages.h"

#include "ChoiceDialogLayout.h"
#include "SimpleComboBox.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/WindowStyle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcutEvent>

// Not a child of the start page: disabling the page would disable it too.
ChoiceDialog::ChoiceDialog(NameKind kind, const Services &services, QWidget *startPage)
    : QDialog(nullptr)
    , m_services(services)
    , m_startPage(startPage)
    , m_choice(kind, {})
    , m_listFile(QString())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setUp(kind);
    setOpener(startPage);
    if (m_startPage) {
        m_startPage->setEnabled(false);
        windowstyle::passKeyboardWhileDisabled(m_startPage, this);
    }
}

void ChoiceDialog::setUp(NameKind kind)
{
    const ChoiceDialogLayout &layout = choicelayout::of(kind);
    setObjectName(QString::fromUtf8(layout.windowName));
    setWindowTitle(QString::fromUtf8(layout.caption));
    windowstyle::setFrame(this, windowstyle::Frame::FixedNoClose);
    windowstyle::setClientSize(this, layout.clientWidth, layout.clientHeight);
    windowstyle::setBackground(this, colors::bgr(layout.background));
    setFont(fonts::font(fonts::timesNewRoman, choicelayout::pointSize));

    const QFont labelFont = fonts::font(fonts::timesNewRoman, choicelayout::pointSize, true);
    for (const ChoiceLabel &l : layout.labels) {
        QLabel *label = windowstyle::addLabel(this, QString::fromLatin1(l.name), QString::fromUtf8(l.text), l.at.left,
                                              l.at.top, l.at.width, l.at.height, labelFont, colors::bgr(l.foreground),
                                              colors::bgr(choicelayout::labelBackground));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    m_combo = new SimpleComboBox(this);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setGeometry(twips::rect(layout.combo));
    m_combo->setToolTip(QString::fromUtf8(layout.comboToolTip));

    auto makeButton = [this](const ChoiceButton &b) {
        auto *button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QString::fromUtf8(b.toolTip));
        button->setGeometry(twips::rect(b.at));
        return button;
    };
    QPushButton *newButton = makeButton(layout.newButton);
    QPushButton *addButton = makeButton(layout.addButton);
    QPushButton *ok = makeButton(layout.ok);
    newButton->setDefault(true);
    connect(newButton, &QPushButton::clicked, this, &ChoiceDialog::onNew);
    connect(addButton, &QPushButton::clicked, this, &ChoiceDialog::onAdd);
    connect(ok, &QPushButton::clicked, this, &ChoiceDialog::onOk);
    for (QPushButton *button : {newButton, addButton, ok})
        button->installEventFilter(this);

    setTabOrder(m_combo, newButton);
    setTabOrder(newButton, addButton);
    setTabOrder(addButton, ok);
    m_combo->setFocus();
    windowstyle::centreOnScreen(this);
}

void ChoiceDialog::setOpener(QWidget *window)
{
    windowstyle::setOpener(this, window);
}

QPushButton *ChoiceDialog::button(const char *objectName) const
{
    return findChild<QPushButton *>(QString::fromLatin1(objectName));
}

void ChoiceDialog::loadList(const ListFile &file)
{
    m_listFile = file;
    // The list is always shown sorted, even when the file was edited by hand.
    QString error;
    QStringList names = file.load(&error);
    if (!error.isEmpty())
        m_services.boxes->error(this, messages::listUnreadable(file.fileName(), error));
    ListFile::sortNames(&names);
    m_choice = NameChoice(m_choice.kind(), names);
    m_combo->setItems(m_choice.names());
}

void ChoiceDialog::reloadList()
{
    m_choice.refresh(m_listFile.load());
    const QString typed = m_combo->text();
    m_combo->setItems(m_choice.names());
    m_combo->setText(typed);
}

void ChoiceDialog::onNew()
{
    m_combo->setText(QString());
    m_combo->setFocus();
}

void ChoiceDialog::onAdd()
{
    const QString entry = m_combo->text();
    NameChoice tried = m_choice;
    const NameChoice::Outcome outcome = tried.add(entry);
    if (!outcome.ok()) {
        m_services.boxes->error(this, outcome.error);
    } else if (const QString name = admit(entry); name == entry) {
        m_choice = tried;
        m_combo->insertItem(outcome.index, entry);
    } else if (!name.isEmpty()) {
        const NameChoice::Outcome added = m_choice.add(name);
        if (added.ok())
            m_combo->insertItem(added.index, name);
    }
    // Refused or not, the field is ready for the next name, and the
    // keyboard in it (the access key left it on the button).
    m_combo->setText(QString());
    m_combo->setFocus();
}

void ChoiceDialog::onOk()
{
    if (tryAccept())
        close();
}

bool ChoiceDialog::tryAccept()
{
    if (m_accepted)
        return true;
    const QString name = m_combo->text();
    const NameChoice::Outcome outcome = m_choice.choose(name);
    if (!outcome.ok()) {
        m_services.boxes->error(this, outcome.error);
        // The name is to be typed or corrected.
        m_combo->setFocus();
        return false;
    }
    QString error;
    const ListFile::ChoiceSave saved = m_listFile.saveChoice(m_choice.added(), name, &error);
    if (saved == ListFile::ChoiceSave::NameGone) {
        // Removed on another PC since the list was shown: a result saved
        // under that name would belong to no class.
        m_services.boxes->error(this, error);
        reloadList();
        return false;
    }
    if (saved == ListFile::ChoiceSave::Failed) {
        // A save refused because another PC held the list can simply be
        // tried again; one that keeps failing (a read-only folder, a class
        // name no file can hold) must not trap the pupil in a dialog that
        // has no other way out, so the teacher may go on without saving.
        m_services.boxes->error(this, error);
        if (!m_services.boxes->confirm(this, messages::continueWithoutSaving()))
            return false;
    }
    m_accepted = true;
    emit chosen(name);
    enableWindows();
    return true;
}

void ChoiceDialog::enableWindows()
{
    if (m_startPage)
        m_startPage->setEnabled(true);
}

void ChoiceDialog::reject()
{
    // Escape: OK is the cancel button.
    onOk();
}

bool ChoiceDialog::eventFilter(QObject *watched, QEvent *event)
{
    // An access key (Alt+A) presses its button at once, not after the
    // 100 ms of Qt's animated click: the name typed right after it must
    // reach the entry field, which the button gives the keyboard back to.
    if (event->type() == QEvent::Shortcut) {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button && button->isEnabled() && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ChoiceDialog::closeEvent(QCloseEvent *event)
{
    if (!tryAccept()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    windowstyle::giveKeyboardTo(windowstyle::opener(this));
}
