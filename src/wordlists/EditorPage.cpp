/*
 * Builds one word-list editor window from its catalogue entry: a title, a level label, a rule,
 * m_info.boxes line edits and the buttons. A page that does not end its chain gets a "Suivants"
 * button; a last page gets an Enregistrer/Quitter pair. load reads the level's file into m_items
 * and m_asRead and copies this page's slice, starting at firstLine, into the boxes. save checks
 * the boxes and writes the whole list through WordListFile::writeIfUnchanged. If the file changed
 * meanwhile and the user agrees, save rebuilds the list from the version on disk and tries again.
 * The slots and the key handler call save and emit signals for the controller; closing the window
 * deletes the page.
 */
#include "EditorPage.h"
#include "platform/Messages.h"

#include "core/WordListFile.h"
#include "platform/Cp1252.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/WindowStyle.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

// Converts a rectangle in twips to pixels, corner and size, through twips::rect.
QRect pixels(const QRect &t)
{
    return twips::rect(t.left(), t.top(), t.width(), t.height());
}

} // namespace

EditorPage::EditorPage(const EditorPageInfo &info, const Services &services)
    : QWidget(nullptr)
    , m_info(info)
    , m_services(services)
{
    // save writes the boxes into this list by index, so it must hold every line of the level even
    // before load.
    m_items.resize(WordListFile::lineCount(m_info.level)); // K empty items until load()
    setupUi();
}

void EditorPage::setupUi()
{
    setObjectName(editorcatalogue::name(m_info));
    // Closing deletes the page, after closeEvent has emitted closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(editorcatalogue::caption(m_info));
    windowstyle::setFrame(this, windowstyle::Frame::Standard);
    resize(twips::size(10125, 8430));
    windowstyle::setBackground(this, colors::bgr(0x00FF80FF));

    // Width and height 0: the border is set first, then sizeToText fits the label to its text,
    // border included.
    QLabel *titre = windowstyle::addLabel(this, QStringLiteral("lblTitre"), QStringLiteral("SCRIBOLINE "), 1275, 240, 0,
                                          0, fonts::font(fonts::timesNewRoman, 27.75, true), colors::bgr(0x000000FF),
                                          colors::bgr(0x00E0E0E0));
    titre->setAlignment(Qt::AlignCenter);
    windowstyle::setSingleBorder(titre);
    windowstyle::sizeToText(titre);

    const QRect levelLabelRect = editorcatalogue::levelLabelRect(m_info.level);
    QLabel *levelLabel = windowstyle::addLabel(this, QStringLiteral("lblNiveau"), editorcatalogue::levelLabel(m_info),
                                               levelLabelRect.left(), levelLabelRect.top(), levelLabelRect.width(),
                                               levelLabelRect.height(), fonts::font(fonts::timesNewRoman, 26.25), {},
                                               colors::bgr(0x0080FFFF));
    levelLabel->setAlignment(Qt::AlignCenter);
    windowstyle::setSingleBorder(levelLabel);

    QLabel *rule = windowstyle::addLabel(this, QStringLiteral("Label2"), editorcatalogue::rule(m_info), 480, 960, 9165,
                                         375, fonts::font(fonts::timesNewRoman, 14.25, true, true),
                                         colors::bgr(0x00400000), colors::bgr(0x00FFC0FF));
    rule->setAlignment(Qt::AlignCenter);

    const QFont boxFont = fonts::font(fonts::timesNewRoman, 14.25, true);
    for (int j = 0; j < m_info.boxes; ++j) {
        auto *box = new QLineEdit(this);
        // Named Mot(0), Mot(1) … in box order, the order save and load use.
        box->setObjectName(QStringLiteral("Mot(%1)").arg(j));
        box->setGeometry(pixels(editorcatalogue::boxRect(m_info, j)));
        box->setFont(boxFont);
        // Lifts QLineEdit's default limit of 32767 characters, so long items are never cut.
        box->setMaxLength(std::numeric_limits<int>::max());
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, colors::bgr(0x00FFFFC0));
        box->setPalette(palette);
        m_boxes.append(box);
    }

    const QString instructions = editorcatalogue::instructionsLabel(m_info.kind);
    const QFont instructionsFont = fonts::font(fonts::timesNewRoman, 12, true, true);
    if (!m_info.endsChain()) {
        QLabel *instructionsLabel = windowstyle::addLabel(this, QStringLiteral("Label1"), instructions, 480, 7560, 5175,
                                                          615, instructionsFont, colors::bgr(0x00C00000));
        instructionsLabel->setAlignment(Qt::AlignCenter);
        instructionsLabel->setWordWrap(true);

        m_nextButton = new QPushButton(QStringLiteral("Suivants"), this);
        m_nextButton->setObjectName(QStringLiteral("cmdSuivants"));
        m_nextButton->setGeometry(twips::rect(7440, 7680, 2055, 375));
        m_nextButton->setFont(fonts::font(fonts::timesNewRoman, 15.75, true, true));
        connect(m_nextButton, &QPushButton::clicked, this, &EditorPage::onNext);
    } else {
        const QFont buttonFont = fonts::font(fonts::timesNewRoman, 20.25, true);
        m_saveButton = new QPushButton(QStringLiteral("&Enregistrer"), this);
        m_saveButton->setObjectName(QStringLiteral("cmdEnregistrer"));
        m_saveButton->setGeometry(twips::rect(480, 7560, 2535, 615));
        m_saveButton->setFont(buttonFont);
        connect(m_saveButton, &QPushButton::clicked, this, &EditorPage::onSave);

        QLabel *instructionsLabel = windowstyle::addLabel(this, QStringLiteral("Label1"), instructions, 3240, 7440,
                                                          4095, 855, instructionsFont, colors::bgr(0x00C00000));
        instructionsLabel->setAlignment(Qt::AlignCenter);
        instructionsLabel->setWordWrap(true);

        m_quitButton = new QPushButton(QStringLiteral("&Quitter"), this);
        m_quitButton->setObjectName(QStringLiteral("cmdQuitter"));
        m_quitButton->setGeometry(twips::rect(7560, 7560, 1935, 615));
        m_quitButton->setFont(buttonFont);
        connect(m_quitButton, &QPushButton::clicked, this, &EditorPage::onQuit);

        // Quitter starts disabled. Only a successful onSave enables it, and it disables
        // Enregistrer at the same time.
        m_saveButton->setEnabled(true);
        m_quitButton->setEnabled(false);
    }
    // findChildren is recursive and covers every button the page has.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true); // a focused button takes Enter itself
    // Expects at least one box: first() on an empty m_boxes is undefined.
    m_boxes.first()->setFocus();
}

bool EditorPage::load(QString *error)
{
    const WordList list = WordListFile::read(m_info.level);
    // An unreadable file leaves m_items empty-filled and the boxes untouched, and gives the reason
    // through *error.
    if (!list.readable) {
        if (error)
            *error = list.error;
        return false;
    }
    m_items = list.items;
    // Keeping the file as read lets writeIfUnchanged tell whether another PC has saved since.
    m_asRead = list;
    for (int j = 0; j < m_info.boxes; ++j)
        m_boxes[j]->setText(m_items.at(m_info.firstLine - 1 + j));
    m_boxes.first()->setFocus();
    // The cursor goes to the start without selecting, so the beginning of a long item shows.
    m_boxes.first()->home(false);
    return true;
}

QPushButton *EditorPage::button(const QString &objectName) const
{
    // Searches all descendants by object name, such as "cmdEnregistrer". Returns null when this
    // page has no such button.
    return findChild<QPushButton *>(objectName);
}

bool EditorPage::save()
{
    // Only a box with no character at all is empty: one space is an item.
    for (QLineEdit *box : std::as_const(m_boxes)) {
        if (box->text().isEmpty()) {
            m_services.boxes->error(this, messages::editorBoxEmpty());
            return false;
        }
    }
    for (QLineEdit *box : std::as_const(m_boxes)) {
        // Runs only once no box is empty. The first character that Windows-1252 cannot store is
        // named in the message, and its box gets the focus.
        const QString bad = cp1252::firstUnencodable(box->text());
        if (!bad.isEmpty()) {
            m_services.boxes->error(this, messages::editorCharacterNotStorable(bad, box->text()));
            box->setFocus();
            return false;
        }
    }
    // Takes the list by value, so m_items stays as it was until a write succeeds.
    const auto withBoxes = [this](QStringList items) {
        for (int j = 0; j < m_info.boxes; ++j)
            items[m_info.firstLine - 1 + j] = m_boxes.at(j)->text();
        return items;
    };
    QStringList items = withBoxes(m_items);
    QString error;
    WordList onDisk;
    WordListFile::Save saved = WordListFile::writeIfUnchanged(m_info.level, items, m_asRead, &onDisk, &error);
    // Asks again each time the file has changed anew. A No returns false with nothing written. A
    // Yes first takes the disk version as m_items and m_asRead.
    while (saved == WordListFile::Save::ChangedOnDisk) {
        if (!m_services.boxes->question(this, messages::listChangedElsewhere()))
            return false;
        // The boxes of this page replace their lines of the list as it is
        // now; the lines of the other pages keep what the other PC saved.
        m_asRead = onDisk;
        m_items = onDisk.items;
        items = withBoxes(m_items);
        saved = WordListFile::writeIfUnchanged(m_info.level, items, m_asRead, &onDisk, &error);
    }
    // Any result other than ChangedOnDisk and Failed counts as written.
    if (saved == WordListFile::Save::Failed) {
        m_services.boxes->error(this, error);
        return false;
    }
    m_items = items;
    m_asRead.exists = true;
    // Brings m_asRead up to date without rereading the file, so the next save compares the file
    // against what this page wrote.
    m_asRead.bytes = WordListFile::bytesFor(m_info.level, items);
    return true;
}

void EditorPage::onNext()
{
    // A failed save keeps this page open, and a last page has no next page to request.
    if (m_info.endsChain() || !save())
        return;
    // The next page closes this one as it opens; nothing runs here after it.
    if (const EditorPageInfo *next = editorcatalogue::next(m_info))
        emit nextRequested(*next);
}

void EditorPage::onSave()
{
    // The guards matter because keyPressEvent calls onSave directly. A second Enter after a
    // successful save does nothing.
    if (!m_info.endsChain() || !m_saveButton->isEnabled() || !save())
        return;
    m_saveButton->setEnabled(false);
    m_quitButton->setEnabled(true);
}

void EditorPage::onQuit()
{
    // Quitting is possible only once a save has enabled Quitter.
    if (!m_info.endsChain() || !m_quitButton->isEnabled())
        return;
    // quitRequested comes before close, so the controller receives it before closed.
    emit quitRequested();
    close();
}

void EditorPage::closeEvent(QCloseEvent *event)
{
    // Emitted on every close, whether through Quitter or the window frame, before the base handler
    // runs.
    emit closed();
    QWidget::closeEvent(event);
}

void EditorPage::keyPressEvent(QKeyEvent *event)
{
    // Enregistrer is both the default and the cancel button of a last page.
    const int key = event->key();
    // On a last page, Enter, keypad Enter and Escape that no child has consumed all save. They
    // never quit.
    if (m_info.endsChain() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        onSave();
        return;
    }
    // Other keys, and every key on a page that does not end its chain, get the default handling.
    QWidget::keyPressEvent(event);
}
