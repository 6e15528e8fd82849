#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "mapbuild/content/scenery.h"
#include "mapbuild/roads/road.h"
#include "mapdb/format/map_format.h"

/// How the map looks. A zoom value is 42 times the metres in a pixel.
namespace wendomarix::mapbuild {

/// Each scale serves from its zoom value up to the next one's.
inline constexpr std::array kScaleZooms = {42, 84, 168, 336, 672, 1344, 2688, 5376, 10752};
/// From here on the display thins lines by dropping points, so it is given generalised ones.
inline constexpr int kFarZoom = 1344;

/// 0xRRGGBB each.
struct Shade {
  std::uint32_t day = 0;
  std::uint32_t night = 0;
};

inline constexpr Shade kLand = {0xE8E8E0, 0x182028};

struct Stroke {
  int width = 0;  ///< Pixels; 0 for a pass that is not drawn.
  Shade shade;
  std::int32_t style = map_format::pen::kSolid;
};

struct Lettering {
  int height = 0;
  std::uint32_t day_rgb = 0;  ///< The night's colours are the display's own.
  bool is_bold = false;
};

/// How a page looks at one scale.
struct Look {
  std::array<Stroke, 2> passes;  ///< A road's casing and body, or an area's outline.
  Shade fill;
  std::optional<Lettering> lettering;
};

/// One for each of `kScaleZooms`: nothing where the page is not drawn.
using Looks = std::array<std::optional<Look>, kScaleZooms.size()>;

Looks LooksOf(RoadClass road_class);
Looks LooksOf(Layer layer);

/// Pages are drawn in ascending order of this, and labelled in descending order.
int DrawingOrder(RoadClass road_class);
int DrawingOrder(Layer layer);

}  // namespace wendomarix::mapbuild
