/*
 * Builds the frameless Fin greeting: a red "Fin" label on a green ground, centred on screen, with
 * the Fin sound played once at creation.
 */
#include "FinWindow.h"

#include "platform/SoundPlayer.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/WindowStyle.h"

#include <QLabel>

FinWindow::FinWindow(bool soundsOn, SoundPlayer *sounds)
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("frmFin"));
    // GreetingWindows only closes the window; deletion then clears its QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Fin"));
    windowstyle::setFrame(this, windowstyle::Frame::Frameless);
    windowstyle::setClientSize(this, 1830, 1215);
    windowstyle::setBackground(this, colors::rgb(0, 192, 0));

    QLabel *fin = windowstyle::addLabel(this, QStringLiteral("lblFin"), QStringLiteral("Fin"), 68, 60, 1695, 1095,
                                        fonts::font(fonts::timesNewRoman, 48), colors::rgb(255, 0, 0), Qt::white);
    fin->setAlignment(Qt::AlignCenter);

    // A null player is skipped even when sounds are on.
    if (soundsOn && sounds)
        sounds->play(Sound::Fin);
    windowstyle::centreOnScreen(this);
}
