#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "mapdb/format/map_format.h"
#include "platform/gfx/color.h"
#include "platform/gfx/pen.h"
#include "platform/os/bytes.h"

namespace wendomarix {

/// The picture that follows a style in the map file; `MapPictures` holds its pixels.
struct StylePicture {
  std::uint32_t key = 0;     ///< The style's offset in the scales block.
  bool transparent = false;  ///< Pixels of the colour of the first one are left out.

  bool operator==(const StylePicture&) const = default;
};

/// How the objects of a page, or the members of a highlight set, are drawn.
struct DrawStyle {
  struct Pass {
    bool enabled = false;
    Pen pen = {.width = 0};

    bool operator==(const Pass&) const = default;
  };

  int shape = 0;   ///< The symbol of point objects; 0 draws the picture.
  int size_a = 0;  ///< The three sizes of that symbol, in pixels.
  int size_b = 0;
  int size_c = 0;
  std::array<Pass, map_format::draw_style::kPassCount> passes = {};
  Color brush_color = kBlack;
  std::optional<StylePicture> picture = std::nullopt;  ///< The symbol of points, the fill of areas.

  bool operator==(const DrawStyle&) const = default;
};

struct LabelStyle {
  int font_height = 0;
  int font_weight = 0;
  Color text_color = kBlack;
  std::optional<StylePicture> picture = std::nullopt;
};

template <typename Value>
struct DayAndNight {
  Value day;
  Value night;
};

/// One page as one scale shows it.
struct PageRef {
  std::uint32_t page_code = 0;
  std::optional<DayAndNight<DrawStyle>> draw_style;  ///< Without it the page is not drawn at this scale.
  std::optional<DayAndNight<LabelStyle>> label_style;
};

/// What the map shows from one zoom value on.
struct ScaleRecord {
  std::uint32_t zoom = 0;
  DayAndNight<Color> background;
  std::vector<PageRef> page_refs;  ///< In drawing order.
};

/// Reads the scales block, given from its tag to the end of the file. Nothing when a scale, or a style or picture that
/// it uses, lies outside.
std::optional<std::vector<ScaleRecord>> ReadScales(ByteView block, std::uint32_t count);

}  // namespace wendomarix
