/*
 * Drives the window that lists, for one typed level, the result lines of every pupil of the
 * current class. The constructor builds the controls, then load() records the opening in the
 * session and locks the start page. Each press of the show button, or Enter anywhere but on
 * another button, reads the current class again. It then appends that class's listing, or shows
 * the read error and leaves the list unchanged. The clear button empties the list, and the close
 * button closes and deletes the window.
 */
#include "ClassResultsWindow.h"

#include "ClassListing.h"
#include "core/Session.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/WindowStyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

ClassResultsWindow::ClassResultsWindow(Session &session, QWidget *startPage, const Services &services)
    : PageLockWindow(startPage)
    , m_session(session)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmLectRésultElèves"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lecture des résultats des élèves pour le niveau choisi"));
    windowstyle::setFrame(this, windowstyle::Frame::FixedNoClose);
    // The window is centred only at the end of the constructor, after its size, controls and
    // load() are in place.
    windowstyle::setClientSize(this, 8760, 6615);
    windowstyle::setBackground(this, colors::rgb(0, 192, 0));
    setupControls();
    // The teacher items are locked and the page locked before the window first shows.
    load();
    windowstyle::centreOnScreen(this);
}

void ClassResultsWindow::setupControls()
{
    const QFont bold12 = fonts::font(fonts::timesNewRoman, 12, true);
    windowstyle::addLabel(this, QStringLiteral("lblNiveau"), QStringLiteral("Tapez le niveau (Ex : 4) :"), 2580, 450,
                          2775, 375, bold12, Qt::black, colors::rgb(255, 255, 192));

    m_levelBox = new QLineEdit(this);
    m_levelBox->setObjectName(QStringLiteral("txtNiveau"));
    m_levelBox->setGeometry(twips::rect(5580, 360, 600, 585));
    m_levelBox->setFont(fonts::font(fonts::timesNewRoman, 20.25, true));
    m_levelBox->setAlignment(Qt::AlignCenter);
    windowstyle::setForeground(m_levelBox, colors::rgb(255, 0, 0));

    const QColor blue = colors::rgb(0, 0, 255);
    // The three headings share one row and one size and differ only in name, text and left edge.
    auto addHeading = [&](const char *name, const QString &text, int left) {
        QLabel *label = windowstyle::addLabel(this, QString::fromUtf8(name), text, left, 1320, 975, 375, bold12, blue);
        label->setAlignment(Qt::AlignCenter);
    };
    addHeading("Label1", QStringLiteral("Niveau"), 1860);
    addHeading("lblScore", QStringLiteral("Score"), 3180);
    addHeading("lblDate", QStringLiteral("Date"), 5220);

    m_resultList = new QListWidget(this);
    m_resultList->setObjectName(QStringLiteral("lstRésultElèves"));
    m_resultList->setGeometry(twips::rect(1740, 1920, 5280, 3120));
    m_resultList->setFont(fonts::font(fonts::courierNew, 11.25));
    // Entries must stay in the order the listing gives them (name, lines, blank), so the list
    // never sorts.
    m_resultList->setSortingEnabled(false);

    auto addButton = [this](const char *name, const QString &text, int left, const QString &tip) {
        // A focused button takes Enter for itself; elsewhere Enter lists.
        QPushButton *button = windowstyle::addButton(this, QString::fromUtf8(name), text, left, 5520, 1335, 615);
        button->setFont(fonts::font(fonts::timesNewRoman, 14.25));
        button->setToolTip(tip);
        return button;
    };
    m_showButton = addButton("cmdAfficher", QStringLiteral("&Afficher"), 1740,
                             QStringLiteral("Cliquez ici pour afficher les résultats des élèves."));
    m_clearButton = addButton("cmdEffacer", QStringLiteral("&Effacer"), 3712,
                              QStringLiteral("Cliquez ici pour effacer la liste des résultats."));
    m_closeButton = addButton("cmdFermer", QStringLiteral("&Fermer"), 5685,
                              QStringLiteral("Cliquez ici pour quitter les résultats de tous les élèves."));
    // This makes the show button the one that Enter presses when no other button has focus.
    m_showButton->setDefault(true);
    connect(m_showButton, &QPushButton::clicked, this, &ClassResultsWindow::onShow);
    connect(m_clearButton, &QPushButton::clicked, this, &ClassResultsWindow::onClear);
    connect(m_closeButton, &QPushButton::clicked, this, &ClassResultsWindow::onClose);

    // Tab goes from the level box to the close button, then to the show button, the clear button
    // and the list.
    setTabOrder(m_levelBox, m_closeButton);
    setTabOrder(m_closeButton, m_showButton);
    setTabOrder(m_showButton, m_clearButton);
    setTabOrder(m_clearButton, m_resultList);
    m_levelBox->setFocus();
}

void ClassResultsWindow::load()
{
    // The menu event is applied before the page is locked, so the session knows this window is
    // open.
    m_session.applyMenuEvent(MenuEvent::ClassResultsOpened);
    lockPage();
}

void ClassResultsWindow::onShow()
{
    // The class is read at each press; the level text is taken as typed.
    const QString className = m_session.currentClass();
    // The text is passed as typed, so "04" or " 4" selects only lines whose level text matches it.
    const ClassListing::Listing listing = ClassListing::entries(className, m_levelBox->text());
    // On a read error nothing is appended, even the pupils read before the failing file.
    if (!listing.error.isEmpty()) {
        m_services.boxes->error(this, listing.error);
        return;
    }
    // Appends and never clears, so pressing twice shows the listing twice; the clear button
    // empties it.
    m_resultList->addItems(listing.entries);
}

void ClassResultsWindow::onClear()
{
    m_resultList->clear();
}

void ClassResultsWindow::onClose()
{
    // The window is deleted once closed because of WA_DeleteOnClose.
    close();
}

void ClassResultsWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Both the main Return key and the keypad Enter key count.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The default button is pressed.
        m_showButton->click();
        return;
    default:
        // Every other key keeps the base window's handling.
        PageLockWindow::keyPressEvent(event);
    }
}
