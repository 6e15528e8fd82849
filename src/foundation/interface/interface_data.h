#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/interface/interface_records.h"
#include "foundation/interface/package_format.h"
#include "foundation/settings/ini_settings.h"
#include "platform/gfx/font.h"

// The store that the loaders fill and the lookups read. Outside this folder, use those.

namespace wendomarix {

struct StdMsgParms {
  Text key;
  Text text;
};

struct StdBitmapParms {
  Text key;
  Point top_left;  ///< In the atlas.
  Size size;
  Point key_pixel;
};

struct MapFontParms {
  Text key;
  MapFontScale scale;
};

struct FontSize {
  int height = 0;
  int weight = 0;
};

/// A face and its two sizes, as a "::F" or "::V" line gives them.
struct FontChoice {
  Text face;
  FontSize first;
  FontSize second;
};

struct InterfaceData {
  // Sorted by key, unit by unit; the phrases by their first code.
  std::vector<StdMsgParms> texts;
  std::vector<StdTxtBtnParms> text_buttons;
  std::vector<StdBitBtnParms> bit_buttons;
  std::vector<StdBitmapParms> pieces;
  std::vector<VoiceManeuverParms> phrases;

  std::vector<MapFontParms> map_fonts;
  std::array<Surface, package_format::kSkinBitmapCount> skin;

  int control_height = 20;
  std::array<int, 3> display_values = {640, 480, 640};
  ManeuverCells maneuver_panel = {45, 60};
  ManeuverCells maneuver_row = {32, 45};
  FontChoice application_font = {.first = {16, 0}, .second = {16, 0}};
  FontChoice maneuver_font = {.first = {20, 0}, .second = {12, 0}};

  // These two outlast `FreeInterfaceData`.
  SatelliteGeometry satellites;
  Text voice_language_code = u"ENG";

  std::optional<Font> main_font;
  std::optional<Font> normal_font;
  std::optional<Font> small_font;
  std::optional<Font> small_bold_font;
  std::optional<Font> maneuver_large_font;
  std::optional<Font> maneuver_small_font;
};

InterfaceData& TheInterfaceData();

}  // namespace wendomarix
