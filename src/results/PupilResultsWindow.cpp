/*
 * Builds the read-only window that shows the current pupil's result file. The constructor sets the
 * frame, size, colour and font, lays out the headings, text box and close button, loads the file,
 * then centres the window. load() takes the pupil and class from the Session at that moment, so
 * the window shows the pupil chosen when it was built. onClose() is the button's only action and
 * goes through close().
 */
#include "PupilResultsWindow.h"

#include "core/LevelTable.h"
#include "core/ResultFile.h"
#include "core/Session.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/WindowStyle.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

PupilResultsWindow::PupilResultsWindow(Session &session, QWidget *startPage, const Services &services)
    : PageLockWindow(startPage)
    , m_session(session)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmLecRésElCh"));
    // Closing deletes the window, so a QPointer held to it becomes null and the next opening
    // builds a new one that reads the file again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Résultats de l'élève choisi"));
    windowstyle::setFrame(this, windowstyle::Frame::FixedNoClose);
    windowstyle::setClientSize(this, 6000, 5985);
    windowstyle::setBackground(this, colors::rgb(128, 255, 128));
    setFont(fonts::font(fonts::timesNewRoman, 12));
    setupControls();
    load();
    windowstyle::centreOnScreen(this);
}

void PupilResultsWindow::setupControls()
{
    const QFont heading = fonts::font(fonts::timesNewRoman, 12, true);
    const QColor blue = colors::rgb(0, 0, 255);
    auto addHeading = [&](const char *name, const QString &text, int l, int t, int w, int h) {
        QLabel *label = windowstyle::addLabel(this, QString::fromUtf8(name), text, l, t, w, h, heading, blue);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    };
    addHeading("lblNiveau", QStringLiteral("Niveau "), 840, 600, 855, 375);
    // The score heading takes its maximum from series::maxScore rather than from a fixed number.
    addHeading("lblScore", QStringLiteral("Score sur %1").arg(series::maxScore), 1920, 480, 855, 615);
    addHeading("lblDate", QStringLiteral("Date"), 3720, 720, 975, 255);

    m_resultsBox = new QPlainTextEdit(this);
    m_resultsBox->setObjectName(QStringLiteral("txtRésultats"));
    m_resultsBox->setGeometry(twips::rect(690, 1320, 4575, 3015));
    m_resultsBox->setFont(fonts::font(fonts::courierNew, 9.75));
    m_resultsBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the button, as in every other box of the program.
    m_resultsBox->setTabChangesFocus(true);

    m_closeButton = new QPushButton(QStringLiteral("&Fermer"), this);
    m_closeButton->setObjectName(QStringLiteral("cmdFermer"));
    m_closeButton->setGeometry(twips::rect(2273, 4920, 1455, 495));
    m_closeButton->setFont(fonts::font(fonts::timesNewRoman, 15.75));
    // With the button set to auto-default, Enter presses it while it has the keyboard.
    m_closeButton->setAutoDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &PupilResultsWindow::onClose);

    // Only two controls take the keyboard, so Tab goes from the button to the text box and back.
    setTabOrder(m_closeButton, m_resultsBox);
    m_closeButton->setFocus();
}

void PupilResultsWindow::load()
{
    lockPage();
    m_pupil = m_session.currentPupil();
    m_class = m_session.currentClass();
    // Five blanks separate the two names: pupil P in class C gives "Résultats de P     C".
    setWindowTitle(QStringLiteral("Résultats de ") + m_pupil + QStringLiteral("     ") + m_class);
    m_resultsBox->clear();

    // No result file: the headings over an empty box, and no message.
    QString text;
    QString error;
    // readText() succeeds with an empty text when the file is missing, so only a real read failure
    // reaches the message.
    if (!ResultFile(m_pupil).readText(&text, &error)) {
        m_services.boxes->error(this, error);
        return;
    }
    // The box keeps lines apart with its own line ends; each result line stays one line.
    m_resultsBox->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void PupilResultsWindow::onClose()
{
    close();
}
