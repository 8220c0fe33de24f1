/*
 * Shows the preview of an import and keeps the teacher's choices of form and of pupils to move.
 * The constructor reads the folder and the class list once, builds the controls, plans, and locks
 * the start page. Each form change replans from those same copies through refresh(), which
 * rebuilds the list row by row in plan order. onItemChanged() reads the ticks back by row, so the
 * rows and m_items must stay in step. m_refreshing keeps the item signals raised by the window's
 * own edits from being taken as the teacher's.
 */
#include "ImportWindow.h"

#include "platform/Messages.h"

#include "core/ListFile.h"
#include "platform/Twips.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/WindowStyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using pupilimport::Form;

namespace {

// Index i here matches the radio button names and captions in setupControls and the slots of
// m_formButtons.
constexpr Form kForms[] = {Form::FirstName, Form::FirstNameInitial, Form::FullName};

} // namespace

ImportWindow::ImportWindow(const QString &className, const QString &fileName, pupilimport::Parsed parsed,
                           QWidget *startPage)
    : PageLockWindow(startPage)
    , m_className(className)
    , m_parsed(std::move(parsed))
    , m_folder(ClassFolder::read())
    , m_classPupils(ListFile::pupils(className).load())
{
    setObjectName(QStringLiteral("frmImporterElèves"));
    // Deleted on close, so the QPointer that ClassTools holds to it clears.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(messages::importWindowTitle(className));
    windowstyle::setFrame(this, windowstyle::Frame::FixedNoClose);
    windowstyle::setClientSize(this, 9600, 7200);
    windowstyle::setBackground(this, colors::rgb(192, 255, 192));
    setFont(fonts::font(fonts::timesNewRoman, 12));
    // Without first-name and family-name columns there is one form only.
    if (!m_parsed.hasNameColumns)
        m_form = Form::FullName;
    setupControls(fileName);
    refresh();
    lockPage();
    windowstyle::centreOnScreen(this);
}

void ImportWindow::setupControls(const QString &fileName)
{
    const QFont bold = fonts::font(fonts::timesNewRoman, 12, true);
    QLabel *file = windowstyle::addLabel(
        this, QStringLiteral("lblFichier"),
        messages::importFileRead(fileName, int(m_parsed.entries.size()), m_parsed.encoding), 240, 180, 9120, 375, bold);
    file->setWordWrap(true);
    windowstyle::addLabel(this, QStringLiteral("lblForme"), messages::importFormLabel(), 240, 660, 1920, 375, bold);

    const char *const names[] = {"optPrénom", "optPrénomInitiale", "optPrénomNom"};
    const QString captions[] = {messages::formFirstName(), messages::formFirstNameInitial(), messages::formFullName()};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(captions[i], this);
        button->setObjectName(QString::fromUtf8(names[i]));
        // Wide enough for "Prénom Nom" beside its mark.
        button->setGeometry(twips::rect(2280 + i * 1860, 630, 1800, 405));
        // Without name columns the buttons stay disabled, with FullName checked.
        button->setEnabled(m_parsed.hasNameColumns);
        button->setChecked(kForms[i] == m_form);
        // toggled also fires for the button being turned off; only the one turned on acts.
        connect(button, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                setForm(kForms[i]);
        });
        m_formButtons[i] = button;
    }

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstNoms"));
    m_list->setGeometry(twips::rect(240, 1140, 7560, 4680));
    m_list->setToolTip(messages::importListToolTip());
    connect(m_list, &QListWidget::itemChanged, this, &ImportWindow::onItemChanged);

    m_summary = windowstyle::addLabel(this, QStringLiteral("lblRésumé"), QString(), 240, 5940, 9120, 1020, bold);
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QPushButton *ok =
        windowstyle::addButton(this, QStringLiteral("cmdOK"), messages::okCaption(), 8040, 1140, 1320, 495);
    QPushButton *cancel =
        windowstyle::addButton(this, QStringLiteral("cmdAnnuler"), messages::cancelCaption(), 8040, 1860, 1320, 495);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ImportWindow::okPressed);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    ok->setFocus();
}

void ImportWindow::setForm(Form form)
{
    if (!m_parsed.hasNameColumns || form == m_form)
        return;
    // m_form is set before the buttons are checked, so the toggled signals those checks raise come
    // back with the same form and stop at the test above.
    m_form = form;
    for (int i = 0; i < 3; ++i)
        m_formButtons[i]->setChecked(kForms[i] == form);
    refresh();
}

void ImportWindow::refresh()
{
    // Adding items and setting their text, check state and colour raise itemChanged; the flag
    // makes onItemChanged ignore those signals.
    m_refreshing = true;
    // Always plans from the folder and class list read at opening, not from the disk as it is now.
    m_items = ImportPlan::plan(m_parsed.entries, m_form, m_className, m_classPupils, m_folder);
    m_list->clear();
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    for (const ImportPlan::Item &plan : std::as_const(m_items)) {
        auto *item = new QListWidgetItem(m_list);
        if (plan.fate == ImportPlan::Fate::Added) {
            item->setText(plan.name);
            // Added rows are plain; only InOtherClass rows can be ticked.
            item->setFlags(Qt::ItemIsEnabled);
            continue;
        }
        item->setForeground(grey);
        if (plan.fate == ImportPlan::Fate::InOtherClass) {
            item->setText(messages::importMoveOffer(plan.name, plan.reason, m_className));
            item->setToolTip(messages::importMoveToolTip(m_className));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // A tick survives a form change only if the new form still leads to the same listed
            // name.
            const bool ticked = m_ticked.contains(plan.listedName);
            item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
            // A ticked pupil comes into the class: no longer greyed.
            if (ticked)
                item->setForeground(palette().color(QPalette::Active, QPalette::Text));
        } else {
            item->setText(messages::importNotAdded(plan.name, plan.reason));
            item->setFlags(Qt::ItemIsEnabled);
        }
    }
    m_refreshing = false;
    // The summary is set once the flag is down, from the fresh plan and the kept ticks.
    m_summary->setText(summary());
}

void ImportWindow::onItemChanged()
{
    if (m_refreshing)
        return;
    // Set here too, because setForeground below raises itemChanged again.
    m_refreshing = true;
    // The tick set is rebuilt from every row, not just the changed one, which relies on each row
    // matching its index in m_items.
    m_ticked.clear();
    for (int row = 0; row < m_list->count(); ++row) {
        const ImportPlan::Item &plan = m_items.at(row);
        if (plan.fate != ImportPlan::Fate::InOtherClass)
            continue;
        QListWidgetItem *item = m_list->item(row);
        const bool ticked = item->checkState() == Qt::Checked;
        if (ticked)
            m_ticked.insert(plan.listedName);
        // A ticked pupil comes into the class: no longer greyed.
        item->setForeground(palette().color(ticked ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    }
    m_refreshing = false;
    m_summary->setText(summary());
}

QStringList ImportWindow::movesTicked() const
{
    QStringList names;
    for (const ImportPlan::Item &plan : m_items) {
        // A listed name reached by two rows gives only one move.
        if (plan.fate == ImportPlan::Fate::InOtherClass && m_ticked.contains(plan.listedName)
            && !names.contains(plan.listedName))
            names << plan.listedName;
    }
    return names;
}

QString ImportWindow::summary() const
{
    const int added = int(ImportPlan::namesAdded(m_items).size());
    const int moved = int(movesTicked().size());
    // The rest is what will be neither added nor moved: 30 entries with 25 added and 2 ticked
    // moves leave 3.
    return messages::importSummary(added, moved, int(m_items.size()) - added - moved, m_className);
}

void ImportWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Return and Enter emit okPressed from the window itself and are not passed on; other keys,
    // Escape among them, go to PageLockWindow.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit okPressed();
        return;
    default:
        PageLockWindow::keyPressEvent(event);
    }
}
