#include "StartPage.h"

#include "AboutBox.h"
#include "exercise/LevelTable.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/WindowStyle.h"
#include "platform/OutlineShape.h"
#include "roster/DefaultPupilFile.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

using windowstyle::addLabel;

namespace {

const QColor kRed = colors::rgb(255, 0, 0);
const QColor kBlue = colors::rgb(0, 0, 255);

struct MenuEntry
{
    const char *name;
    const char *caption;
};

} // namespace

StartPage::StartPage(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmDébut"));
    setWindowTitle(QStringLiteral("SCRIBOLINE    Février 2007"));
    createControls();
    createMenus();
    // The client area is fixed; the menu bar comes on top of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void StartPage::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips::size(11850, 8160));
    windowstyle::setBackground(client, colors::rgb(255, 255, 0));
    client->setFont(fonts::font(fonts::timesNewRoman, 12));
    setCentralWidget(client);

    m_lblTitre = addLabel(client, QStringLiteral("lblTitre"), QStringLiteral(" SCRIBOLINE "), 1410, 360, 4665, 885,
                          fonts::font(fonts::timesNewRoman, 36), kRed, Qt::white);
    m_lblTitre->setAlignment(Qt::AlignCenter);
    windowstyle::setSingleBorder(m_lblTitre);
    new OutlineShape(client, QStringLiteral("Shape1"), twips::rect(1365, 360, 4800, 855), 5,
                     palette().color(QPalette::WindowText));

    m_lblNomEleve = addLabel(client, QStringLiteral("lblNomElève"), QString(), 7560, 555, 3975, 495,
                             fonts::font(fonts::timesNewRoman, 18.75, true), kBlue, colors::rgb(192, 192, 255));
    m_lblNomEleve->setToolTip(QStringLiteral("Pour faire appraître ton nom ici, utilise le menu Elèves."));
    m_lblNomEleve->setAlignment(Qt::AlignCenter);
    windowstyle::setSingleBorder(m_lblNomEleve);

    m_lblClasse = addLabel(client, QStringLiteral("lblClasse"), QString(), 8640, 2292, 1815, 495,
                           fonts::font(fonts::timesNewRoman, 18.75, true), {}, colors::rgb(255, 224, 192));
    m_lblClasse->setToolTip(
        QStringLiteral("Pour faire apparaître ici le nom de ta classe, utilise le menu Elèves."));
    m_lblClasse->setAlignment(Qt::AlignCenter);
    windowstyle::setSingleBorder(m_lblClasse);

    m_label10 = addLabel(client, QStringLiteral("Label10"),
                         QStringLiteral("Tu dois d'abord choisir le nom de ta classe et ton nom. Pour cela, "
                                        "utilise le menu Elèves."),
                         7980, 4029, 3135, 1335, fonts::font(fonts::timesNewRoman, 14.25, true), colors::rgb(192, 0, 192),
                         Qt::white);
    m_label10->setAlignment(Qt::AlignCenter);
    m_label10->setWordWrap(true);

    for (const LevelInfo &row : levels::all()) {
        auto *button = new QPushButton(QString::number(row.level), client);
        button->setObjectName(QStringLiteral("cmd%1").arg(row.level));
        button->setGeometry(twips::rect(240, row.startButtonTop, 495, 495));
        button->setFont(fonts::font(fonts::timesNewRoman, 18));
        button->setToolTip(QStringLiteral("Clique ici pour passer au niveau indiqué."));
        connect(button, &QPushButton::clicked, this, [this, level = row.level] { emit levelRequested(level); });
        m_levelButtons[std::size_t(row.level - 1)] = button;

        QLabel *label = addLabel(client, QString::fromLatin1(row.startLabelName),
                                 QString::fromUtf8(row.startLabelText), 960, row.startLabelTop, 0, 0,
                                 fonts::font(fonts::timesNewRoman, 17.25), colors::rgb(0, 0, 192), Qt::white);
        windowstyle::sizeToText(label);
    }

    auto *quit = new QPushButton(QStringLiteral("&Quitter"), client);
    quit->setObjectName(QStringLiteral("cmdQuitter"));
    quit->setGeometry(twips::rect(8580, 6608, 1935, 735));
    quit->setFont(fonts::font(fonts::msSansSerif, 18));
    quit->setToolTip(QStringLiteral("Clique ici pour quitter le logiciel."));
    connect(quit, &QPushButton::clicked, this, &StartPage::quitRequested);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setTimerType(Qt::PreciseTimer);
    m_timer1->setInterval(500);
    connect(m_timer1, &QTimer::timeout, this, &StartPage::onTimer1Tick);
}

void StartPage::createMenus()
{
    auto addMenu = [this](QWidget *parentMenu, const char *name, const QString &caption) {
        QMenu *menu = parentMenu == menuBar() ? menuBar()->addMenu(caption)
                                              : static_cast<QMenu *>(parentMenu)->addMenu(caption);
        menu->setObjectName(QString::fromUtf8(name));
        menu->menuAction()->setObjectName(QString::fromUtf8(name));
        return menu;
    };
    auto addItem = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *item = menu->addAction(caption);
        item->setObjectName(QString::fromUtf8(name));
        return item;
    };

    QMenu *fichier = addMenu(menuBar(), "mnuFichier", QStringLiteral("&Fichier"));
    m_mnuSons = addItem(fichier, "mnuSons", QStringLiteral("&Sons"));
    m_mnuSons->setCheckable(true);
    QMenu *changer = addMenu(fichier, "mnuChanger", QStringLiteral("Changer des syllabes ou des mots du niveau"));
    for (int level = 1; level <= levels::count; ++level)
        addItem(changer, QStringLiteral("mnuNiveau%1").arg(level).toUtf8().constData(), QString::number(level));
    connect(addItem(fichier, "mnuQuitter", QStringLiteral("&Quitter")), &QAction::triggered, this,
            &QWidget::close);

    QMenu *eleves = addMenu(menuBar(), "mnuElèves", QStringLiteral("&Elèves"));
    addItem(eleves, "mnuEntChoixClasse", QStringLiteral("Entrée et choix de la &classe"));
    addItem(eleves, "mnuEntChoixElève", QStringLiteral("Entrée et choix des &noms d'élèves"));
    addItem(eleves, "mnuLectRésultElève", QStringLiteral("&Lecture des résultats de l'élève choisi"));
    addItem(eleves, "mnuProgrèsElève", QStringLiteral("&Graphique des progrès de l'élève choisi"));
    eleves->addSeparator()->setObjectName(QStringLiteral("mnuSép"));
    addItem(eleves, "mnuImpRésultElèveChoisi", QStringLiteral("&Impression des résultats de l'élève choisi"));
    addItem(eleves, "mnuLectRésultElèves",
            QStringLiteral("Lecture des &résultats de tous les élèves pour le niveau choisi"));
    addItem(eleves, "mnuImpRésultatsElèves",
            QStringLiteral("Im&pression des résultats de tous les élèves pour le niveau choisi"));
    addItem(eleves, "mnuSupRésultElevChoisi", QStringLiteral("&Suppression des résultats de l'élève choisi"));
    addItem(eleves, "mnuSuppRésultatsElèves",
            QStringLiteral("Suppression des résultats de &tous les élèves de la classe choisie"));

    QMenu *options = addMenu(menuBar(), "mnuOptions", QStringLiteral("&Options"));
    addItem(options, "mnuEleveDefaut", QStringLiteral("Mettre l'élève choisi comme élève par défaut"));
    addItem(options, "mnuEnleverEleveDefaut", QStringLiteral("Enlever l'élève par défaut"));

    QMenu *mdp = addMenu(menuBar(), "mnuMDP", QStringLiteral("&MDP"));
    addItem(mdp, "mnuMotDePasse", QStringLiteral("Saisie du mot de passe"));
    addItem(mdp, "mnuChangerMotDePasse", QStringLiteral("Changer le mot de passe"));

    QMenu *infos = addMenu(menuBar(), "mnuInfos", QStringLiteral("&?"));
    connect(addItem(infos, "mnuApropos", QStringLiteral("&A propos de Scriboline")), &QAction::triggered, this,
            &StartPage::onApropos);
}

void StartPage::load(const DefaultPupilFile &defaults)
{
    m_timer1->start();
    applyMenuEvent(MenuEvent::StartLoadFirst);
    if (const auto restored = defaults.restore()) {
        setCurrentClass(restored->className);
        setCurrentPupil(restored->pupil);
        applyMenuEvent(MenuEvent::DefaultRestored);
    }
    applyMenuEvent(MenuEvent::StartLoadLast);
}

QString StartPage::currentClass() const
{
    return m_lblClasse->text();
}

QString StartPage::currentPupil() const
{
    return m_lblNomEleve->text();
}

void StartPage::setCurrentClass(const QString &name)
{
    m_lblClasse->setText(name);
}

void StartPage::setCurrentPupil(const QString &name)
{
    m_lblNomEleve->setText(name);
}

bool StartPage::soundsOn() const
{
    return m_mnuSons->isChecked();
}

void StartPage::applyMenuEvent(MenuEvent event, bool resultExists)
{
    m_menu.apply(event, {!currentPupil().isEmpty(), !currentClass().isEmpty(), resultExists});
    syncMenuState();
}

void StartPage::syncMenuState()
{
    // Two items added to the menus follow an item of the table: changing the
    // password goes with the word-list editors, the progress chart with the
    // pupil's own results.
    struct Binding
    {
        MenuItem item;
        const char *name;
    };
    static const Binding bindings[] = {
        {MenuItem::Changer, "mnuChanger"},
        {MenuItem::Changer, "mnuChangerMotDePasse"},
        {MenuItem::LectRésultElève, "mnuLectRésultElève"},
        {MenuItem::LectRésultElève, "mnuProgrèsElève"},
        {MenuItem::ImpRésultElèveChoisi, "mnuImpRésultElèveChoisi"},
        {MenuItem::LectRésultElèves, "mnuLectRésultElèves"},
        {MenuItem::ImpRésultatsElèves, "mnuImpRésultatsElèves"},
        {MenuItem::SupRésultElevChoisi, "mnuSupRésultElevChoisi"},
        {MenuItem::SuppRésultatsElèves, "mnuSuppRésultatsElèves"},
        {MenuItem::EleveDefaut, "mnuEleveDefaut"},
        {MenuItem::EnleverEleveDefaut, "mnuEnleverEleveDefaut"},
    };
    for (const Binding &b : bindings)
        action(QString::fromUtf8(b.name))->setEnabled(m_menu.isOn(b.item));
    for (QPushButton *button : m_levelButtons)
        button->setEnabled(m_menu.isOn(MenuItem::LevelButtons));
    m_label10->setVisible(m_menu.isOn(MenuItem::Label10));
}

void StartPage::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Enabling the page enables its sub-menus, and a sub-menu turns its own
    // item (mnuChanger) back on whatever the table says: put the table back.
    if (event->type() == QEvent::EnabledChange)
        syncMenuState();
}

QAction *StartPage::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

void StartPage::onTimer1Tick()
{
    ++m_titleTicks;
    windowstyle::setForeground(m_lblTitre, m_titleTicks % 2 ? kBlue : kRed);
}

void StartPage::onApropos()
{
    if (!m_about)
        m_about = new AboutBox(this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}
