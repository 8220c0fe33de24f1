#include "Fonts.h"

namespace fonts {

void installSubstitutions()
{
    QFont::insertSubstitution(QString::fromLatin1(timesNewRoman), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QString::fromLatin1(msSansSerif), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QString::fromLatin1(courierNew), QStringLiteral("Liberation Mono"));
}

QFont font(const char *family, double points, bool bold, bool italic)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    if (qstrcmp(family, courierNew) == 0)
        f.setStyleHint(QFont::Monospace);
    // The Liberation fonts hold every character of Windows-1252, the only
    // ones the program's files and boxes take: no fallback font is ever
    // needed, and looking for one (a fontconfig sort per family) slows the
    // start page down.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

} // namespace fonts
