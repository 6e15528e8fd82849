#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/gfx/surface.h"
#include "platform/os/text.h"

// What the lookups of the interface package answer with.

namespace wendomarix {

/// A picture cut from the skin atlas.
struct SkinPiece {
  Surface picture;
  /// The pixel that has the transparent colour. For a map marker it is the hot spot, and pixel (0, 0) has that colour.
  Point key_pixel;

  std::optional<Color> KeyColor() const { return picture.GetPixel(key_pixel); }
};

enum class ButtonAlignment : char16_t { kLeft = u'L', kRight = u'R', kCentre = u'C' };

/// A "::T" line.
struct StdTxtBtnParms {
  Text key;
  int value1 = 0;
  ButtonAlignment alignment = ButtonAlignment::kCentre;
  bool first_flag = false;
  bool second_flag = false;
  Text mode;  ///< "RN", "LN" or empty.
  Text text1;
  int value2 = 0;
  Text text2;
};

/// A "::B" line.
struct StdBitBtnParms {
  Text key;
  ButtonAlignment alignment = ButtonAlignment::kCentre;
  std::array<int, 12> values{};
};

/// One record of the voice phrase table.
struct VoiceManeuverParms {
  Text code1;  ///< The manoeuvre or event.
  Text code2;  ///< The distance step; empty for a single phrase.
  int value1 = 0;
  int value2 = 0;
  std::vector<Text> sound_names;  ///< At most 16: file names without folder and ending, or placeholders.
  Text text;
};

/// Where the satellites stand in the sky picture.
struct SatelliteGeometry {
  Point centre;
  std::array<Point, 12> positions{};
};

struct SatelliteSkin {
  SatelliteGeometry geometry;
  Surface picture;
};

/// The cells of the manoeuvre panel, or of a row of the manoeuvre list, in pixels.
struct ManeuverCells {
  int pictogram_size = 0;
  int distance_width = 0;

  bool operator==(const ManeuverCells&) const = default;
};

}  // namespace wendomarix
