#pragma once

#include <QFont>
#include <QString>

// Fonts by the family names the windows were designed with. Times New Roman
// and Courier New resolve to the Liberation fonts through fontconfig; "MS Sans
// Serif" has no alias there, so installSubstitutions() maps it.
namespace fonts {

inline const char *timesNewRoman = "Times New Roman";
inline const char *msSansSerif = "MS Sans Serif";
inline const char *courierNew = "Courier New";

void installSubstitutions();

QFont font(const char *family, double points, bool bold = false, bool italic = false);

} // namespace fonts
