#pragma once

#include <array>

#include "foundation/interface/interface_records.h"
#include "foundation/settings/ini_settings.h"

// The pictures and measures of the loaded interface package. Keys may be in any letter case; an unknown one ends the
// program.

namespace wendomarix {

SkinPiece LoadStdBitmap(TextView key);
inline Surface LoadStdBitmapPiece(TextView key) { return LoadStdBitmap(key).picture; }

// Copies of the whole bitmaps; empty while no package is loaded.
SatelliteSkin GetSatelliteSkin();
Surface GetAboutBitmap();
Surface GetAboutWarnBitmap();
Surface GetMenuBackgroundBitmap();
Surface GetMenuItemBitmap();

int GetStdControlHeight();
std::array<int, 3> GetDisplayParms();
ManeuverCells GetManeuverPanelSize();
/// For the rows of the manoeuvre list.
ManeuverCells GetManeuverIconSize();

/// For exactly "SMALL" or "LARGE". A key that the package lacks gives 1 to 1.
MapFontScale GetMapFontParms(TextView key);

StdTxtBtnParms GetStdTxtBtnParms(TextView key);
StdBitBtnParms GetStdBitBtnParms(TextView key);

}  // namespace wendomarix
