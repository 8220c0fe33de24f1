/*
 * Builds the about window entirely in its constructor: a fixed frame, a white background, centred
 * labels placed in twips, and one OK button that closes it. The window deletes itself when closed.
 * lockPage from PageLockWindow runs once all widgets exist, and centring on screen comes last.
 * Return and Enter call onOk directly; every other key goes to the base class.
 */
#include "AboutBox.h"

#include "core/LevelTable.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/Version.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/WindowStyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

AboutBox::AboutBox(QWidget *startPage)
    : PageLockWindow(startPage)
{
    setObjectName(QStringLiteral("frmApropos"));
    // The window frees itself on close, so a pointer kept to it is no longer valid after OK.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("A propos "));
    windowstyle::setFrame(this, windowstyle::Frame::FixedNoClose);
    windowstyle::setClientSize(this, 8565, 6465);
    windowstyle::setBackground(this, Qt::white);
    setFont(fonts::font(fonts::timesNewRoman, 14.25));

    // Every label goes through this helper, so all of them share centred alignment. The left, top,
    // width and height are twips, as addLabel takes them.
    auto centred = [this](const char *name, const QString &text, int l, int t, int w, int h, const QFont &f,
                          const QColor &color) {
        QLabel *label = windowstyle::addLabel(this, QString::fromLatin1(name), text, l, t, w, h, f, color);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    centred("Label1", QStringLiteral("SCRIBOLINE"), 2160, 240, 4245, 825, fonts::font(fonts::timesNewRoman, 36),
            colors::rgb(255, 0, 0));
    // The description is longer than the designed 4920-twip box at this
    // font: the box keeps its centre and spans the window instead.
    centred("Label5", QStringLiteral("Un logiciel pour apprendre à copier vite et sans faute"), 0, 1656, 8565, 375,
            fonts::font(fonts::timesNewRoman, 14.25), colors::rgb(0, 0, 192));
    // The count comes from the level table, so the text follows the number of levels.
    centred("Label6", QStringLiteral("%1 exercices de difficulté croissante").arg(levels::count), 1042, 2622, 6480, 375,
            fonts::font(fonts::timesNewRoman, 14.25), colors::rgb(128, 0, 128));
    // Not in the design: which version runs, for the teacher who reports a fault.
    centred("lblVersion", messages::aboutVersion(QString::fromLatin1(scriboline::version)), 1042, 3720, 6480, 375,
            fonts::font(fonts::timesNewRoman, 12), colors::rgb(64, 64, 64));

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twips::rect(3675, 5520, 1215, 495));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    // With focus on OK, Space also presses it.
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &AboutBox::onOk);

    lockPage();
    windowstyle::centreOnScreen(this);
}

void AboutBox::onOk()
{
    close();
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    // OK is the default button as well as the cancel button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        onOk();
        return;
    }
    // Every other key, Escape included, goes to the base class.
    PageLockWindow::keyPressEvent(event);
}
