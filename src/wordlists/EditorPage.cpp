#include "EditorPage.h"

#include "core/WordListFile.h"
#include "widgets/Colors.h"
#include "platform/Cp1252.h"
#include "widgets/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"
#include "widgets/WindowStyle.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

QRect pixels(const QRect &t)
{
    return twips::rect(t.left(), t.top(), t.width(), t.height());
}

const QString kEmptyBoxMessage =
    QStringLiteral("Au moins une case est vide ! Veuillez compléter avant d'enregistrer.");

} // namespace

EditorPage::EditorPage(const EditorPageInfo &info, const Services &services)
    : QWidget(nullptr), m_info(info), m_services(services)
{
    m_items.resize(WordListFile::lineCount(m_info.level)); // K empty items until load()
    setupUi();
}

void EditorPage::setupUi()
{
    setObjectName(editorcatalogue::name(m_info));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(editorcatalogue::caption(m_info));
    windowstyle::setFrame(this, windowstyle::Frame::Standard);
    resize(twips::size(10125, 8430));
    windowstyle::setBackground(this, colors::bgr(0x00FF80FF));

    QLabel *titre = windowstyle::addLabel(this, QStringLiteral("lblTitre"), QStringLiteral("SCRIBOLINE "), 1275, 240,
                                          0, 0, fonts::font(fonts::timesNewRoman, 27.75, true),
                                          colors::bgr(0x000000FF), colors::bgr(0x00E0E0E0));
    titre->setAlignment(Qt::AlignCenter);
    windowstyle::setSingleBorder(titre);
    windowstyle::sizeToText(titre);

    const QRect niveauRect = editorcatalogue::niveauRect(m_info.level);
    QLabel *niveau = windowstyle::addLabel(this, QStringLiteral("lblNiveau"), editorcatalogue::niveau(m_info),
                                           niveauRect.left(), niveauRect.top(), niveauRect.width(),
                                           niveauRect.height(), fonts::font(fonts::timesNewRoman, 26.25), {},
                                           colors::bgr(0x0080FFFF));
    niveau->setAlignment(Qt::AlignCenter);
    windowstyle::setSingleBorder(niveau);

    QLabel *rule = windowstyle::addLabel(this, QStringLiteral("Label2"), editorcatalogue::label2(m_info), 480, 960,
                                         9165, 375, fonts::font(fonts::timesNewRoman, 14.25, true, true),
                                         colors::bgr(0x00400000), colors::bgr(0x00FFC0FF));
    rule->setAlignment(Qt::AlignCenter);

    const QFont boxFont = fonts::font(fonts::timesNewRoman, 14.25, true);
    for (int j = 0; j < m_info.boxes; ++j) {
        auto *mot = new QLineEdit(this);
        mot->setObjectName(QStringLiteral("Mot(%1)").arg(j));
        mot->setGeometry(pixels(editorcatalogue::boxRect(m_info, j)));
        mot->setFont(boxFont);
        mot->setMaxLength(std::numeric_limits<int>::max());
        QPalette palette = mot->palette();
        palette.setColor(QPalette::Base, colors::bgr(0x00FFFFC0));
        mot->setPalette(palette);
        m_mot.append(mot);
    }

    const QString instructions = editorcatalogue::label1(m_info.kind);
    const QFont label1Font = fonts::font(fonts::timesNewRoman, 12, true, true);
    if (!m_info.endsChain()) {
        QLabel *label1 = windowstyle::addLabel(this, QStringLiteral("Label1"), instructions, 480, 7560, 5175, 615,
                                               label1Font, colors::bgr(0x00C00000));
        label1->setAlignment(Qt::AlignCenter);
        label1->setWordWrap(true);

        m_cmdSuivants = new QPushButton(QStringLiteral("Suivants"), this);
        m_cmdSuivants->setObjectName(QStringLiteral("cmdSuivants"));
        m_cmdSuivants->setGeometry(twips::rect(7440, 7680, 2055, 375));
        m_cmdSuivants->setFont(fonts::font(fonts::timesNewRoman, 15.75, true, true));
        connect(m_cmdSuivants, &QPushButton::clicked, this, &EditorPage::onSuivants);
    } else {
        const QFont buttonFont = fonts::font(fonts::timesNewRoman, 20.25, true);
        m_cmdEnregistrer = new QPushButton(QStringLiteral("&Enregistrer"), this);
        m_cmdEnregistrer->setObjectName(QStringLiteral("cmdEnregistrer"));
        m_cmdEnregistrer->setGeometry(twips::rect(480, 7560, 2535, 615));
        m_cmdEnregistrer->setFont(buttonFont);
        connect(m_cmdEnregistrer, &QPushButton::clicked, this, &EditorPage::onEnregistrer);

        QLabel *label1 = windowstyle::addLabel(this, QStringLiteral("Label1"), instructions, 3240, 7440, 4095, 855,
                                               label1Font, colors::bgr(0x00C00000));
        label1->setAlignment(Qt::AlignCenter);
        label1->setWordWrap(true);

        m_cmdQuitter = new QPushButton(QStringLiteral("&Quitter"), this);
        m_cmdQuitter->setObjectName(QStringLiteral("cmdQuitter"));
        m_cmdQuitter->setGeometry(twips::rect(7560, 7560, 1935, 615));
        m_cmdQuitter->setFont(buttonFont);
        connect(m_cmdQuitter, &QPushButton::clicked, this, &EditorPage::onQuitter);

        m_cmdEnregistrer->setEnabled(true);
        m_cmdQuitter->setEnabled(false);
    }
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true); // a focused button takes Enter itself
    m_mot.first()->setFocus();
}

bool EditorPage::load(QString *error)
{
    const WordList list = WordListFile::read(m_info.level);
    if (!list.readable) {
        if (error)
            *error = list.error;
        return false;
    }
    m_items = list.items;
    for (int j = 0; j < m_info.boxes; ++j)
        m_mot[j]->setText(m_items.at(m_info.firstLine - 1 + j));
    m_mot.first()->setFocus();
    m_mot.first()->home(false);
    return true;
}

QPushButton *EditorPage::button(const QString &objectName) const
{
    return findChild<QPushButton *>(objectName);
}

bool EditorPage::save()
{
    // Only a box with no character at all is empty: one space is an item.
    for (QLineEdit *mot : std::as_const(m_mot)) {
        if (mot->text().isEmpty()) {
            m_services.boxes->error(this, kEmptyBoxMessage);
            return false;
        }
    }
    for (QLineEdit *mot : std::as_const(m_mot)) {
        const QString bad = cp1252::firstUnencodable(mot->text());
        if (!bad.isEmpty()) {
            m_services.boxes->error(
                this, QStringLiteral("Le caractère « %1 » de « %2 » ne peut pas être enregistré dans les listes de "
                                     "Scriboline. Remplacez-le par une lettre du clavier français, puis "
                                     "enregistrez à nouveau.")
                          .arg(bad, mot->text()));
            mot->setFocus();
            return false;
        }
    }
    QStringList items = m_items;
    for (int j = 0; j < m_info.boxes; ++j)
        items[m_info.firstLine - 1 + j] = m_mot.at(j)->text();
    QString error;
    if (!WordListFile::write(m_info.level, items, &error)) {
        m_services.boxes->error(this, error);
        return false;
    }
    m_items = items;
    return true;
}

void EditorPage::onSuivants()
{
    if (m_info.endsChain() || !save())
        return;
    // The next page closes this one as it opens; nothing runs here after it.
    if (const EditorPageInfo *next = editorcatalogue::next(m_info))
        emit nextRequested(*next);
}

void EditorPage::onEnregistrer()
{
    if (!m_info.endsChain() || !m_cmdEnregistrer->isEnabled() || !save())
        return;
    m_cmdEnregistrer->setEnabled(false);
    m_cmdQuitter->setEnabled(true);
}

void EditorPage::onQuitter()
{
    if (!m_info.endsChain() || !m_cmdQuitter->isEnabled())
        return;
    emit quitRequested();
    close();
}

void EditorPage::closeEvent(QCloseEvent *event)
{
    emit closed();
    QWidget::closeEvent(event);
}

void EditorPage::keyPressEvent(QKeyEvent *event)
{
    // Enregistrer is both the default and the cancel button of a last page.
    const int key = event->key();
    if (m_info.endsChain() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        onEnregistrer();
        return;
    }
    QWidget::keyPressEvent(event);
}
