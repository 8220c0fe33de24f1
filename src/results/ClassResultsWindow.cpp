#include "ClassResultsWindow.h"

#include "ClassListing.h"
#include "core/Session.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"
#include "widgets/WindowStyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

ClassResultsWindow::ClassResultsWindow(Session &session, QWidget *startPage, const Services &services)
    : PageLockWindow(startPage), m_session(session), m_services(services)
{
    setObjectName(QStringLiteral("frmLectRésultElèves"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lecture des résultats des élèves pour le niveau choisi"));
    windowstyle::setFrame(this, windowstyle::Frame::FixedNoClose);
    windowstyle::setClientSize(this, 8760, 6615);
    windowstyle::setBackground(this, colors::rgb(0, 192, 0));
    setupControls();
    load();
    windowstyle::centreOnScreen(this);
}

void ClassResultsWindow::setupControls()
{
    const QFont bold12 = fonts::font(fonts::timesNewRoman, 12, true);
    windowstyle::addLabel(this, QStringLiteral("lblNiveau"), QStringLiteral("Tapez le niveau (Ex : 4) :"), 2580, 450,
                          2775, 375, bold12, Qt::black, colors::rgb(255, 255, 192));

    m_txtNiveau = new QLineEdit(this);
    m_txtNiveau->setObjectName(QStringLiteral("txtNiveau"));
    m_txtNiveau->setGeometry(twips::rect(5580, 360, 600, 585));
    m_txtNiveau->setFont(fonts::font(fonts::timesNewRoman, 20.25, true));
    m_txtNiveau->setAlignment(Qt::AlignCenter);
    windowstyle::setForeground(m_txtNiveau, colors::rgb(255, 0, 0));

    const QColor blue = colors::rgb(0, 0, 255);
    auto addHeading = [&](const char *name, const QString &text, int left) {
        QLabel *label = windowstyle::addLabel(this, QString::fromUtf8(name), text, left, 1320, 975, 375, bold12, blue);
        label->setAlignment(Qt::AlignCenter);
    };
    addHeading("Label1", QStringLiteral("Niveau"), 1860);
    addHeading("lblScore", QStringLiteral("Score"), 3180);
    addHeading("lblDate", QStringLiteral("Date"), 5220);

    m_lstResultEleves = new QListWidget(this);
    m_lstResultEleves->setObjectName(QStringLiteral("lstRésultElèves"));
    m_lstResultEleves->setGeometry(twips::rect(1740, 1920, 5280, 3120));
    m_lstResultEleves->setFont(fonts::font(fonts::courierNew, 11.25));
    m_lstResultEleves->setSortingEnabled(false);

    auto addButton = [this](const char *name, const QString &text, int left, const QString &tip) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QString::fromUtf8(name));
        button->setGeometry(twips::rect(left, 5520, 1335, 615));
        button->setFont(fonts::font(fonts::timesNewRoman, 14.25));
        button->setToolTip(tip);
        // A focused button takes Enter for itself; elsewhere Enter lists.
        button->setAutoDefault(true);
        return button;
    };
    m_cmdAfficher = addButton("cmdAfficher", QStringLiteral("&Afficher"), 1740,
                              QStringLiteral("Cliquez ici pour afficher les résultats des élèves."));
    m_cmdEffacer = addButton("cmdEffacer", QStringLiteral("&Effacer"), 3712,
                             QStringLiteral("Cliquez ici pour effacer la liste des résultats."));
    m_cmdFermer = addButton("cmdFermer", QStringLiteral("&Fermer"), 5685,
                            QStringLiteral("Cliquez ici pour quitter les résultats de tous les élèves."));
    m_cmdAfficher->setDefault(true);
    connect(m_cmdAfficher, &QPushButton::clicked, this, &ClassResultsWindow::onAfficher);
    connect(m_cmdEffacer, &QPushButton::clicked, this, &ClassResultsWindow::onEffacer);
    connect(m_cmdFermer, &QPushButton::clicked, this, &ClassResultsWindow::onFermer);

    setTabOrder(m_txtNiveau, m_cmdFermer);
    setTabOrder(m_cmdFermer, m_cmdAfficher);
    setTabOrder(m_cmdAfficher, m_cmdEffacer);
    setTabOrder(m_cmdEffacer, m_lstResultEleves);
    m_txtNiveau->setFocus();
}

void ClassResultsWindow::load()
{
    m_session.applyMenuEvent(MenuEvent::ClassResultsOpened);
    lockPage();
}

void ClassResultsWindow::onAfficher()
{
    // The class is read at each press; the level text is taken as typed.
    const QString className = m_session.currentClass();
    const ClassListing::Listing listing = ClassListing::entries(className, m_txtNiveau->text());
    if (!listing.error.isEmpty()) {
        m_services.boxes->error(this, listing.error);
        return;
    }
    m_lstResultEleves->addItems(listing.entries);
}

void ClassResultsWindow::onEffacer()
{
    m_lstResultEleves->clear();
}

void ClassResultsWindow::onFermer()
{
    close();
}

void ClassResultsWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onAfficher();
        return;
    default:
        PageLockWindow::keyPressEvent(event);
    }
}
