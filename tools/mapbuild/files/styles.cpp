#include "mapbuild/files/styles.h"

#include <algorithm>

namespace wendomarix::mapbuild {
namespace {

constexpr int kNearest = kScaleZooms.front();
constexpr int kFarthest = kScaleZooms.back();
constexpr int kNever = 0;

constexpr std::uint32_t kNightCasing = 0x080C10;
constexpr int kMinCasedWidth = 4;
constexpr int kCasingWidth = 2;  ///< Both edges together.

// Day text is dark and neutral, because its shadow has the complementary colour.
constexpr Lettering kStreetLettering = {12, 0x202020};
constexpr Lettering kMainRoadLettering = {13, 0x181818};
constexpr Lettering kNatureLettering = {12, 0x303030};

struct RoadStyle {
  RoadClass road_class;
  /// Pixels at each scale, 0 where it is not drawn. A narrow road is one line, by day in the casing's colour.
  std::array<int, kScaleZooms.size()> widths;
  Shade body;
  std::uint32_t day_casing;
  int last_labelled_zoom;
  Lettering lettering = kStreetLettering;
};

// The display draws no casings at all when the scales together have 256 cased pages or more. A class has at most three
// pages, and ramps have six. Widths of 8 and 10 are avoided: an 8-pixel line lies off the middle of its neighbours.
constexpr RoadStyle kRoadStyles[] = {
    {RoadClass::kMotorway,
     {12, 12, 11, 9, 7, 5, 3, 2, 2},
     {0xF8B060, 0xA07838},
     0xC88030,
     kFarthest,
     kMainRoadLettering},
    {RoadClass::kTrunk, {12, 12, 11, 9, 7, 5, 3, 2, 2}, {0xF8B060, 0xA07838}, 0xC88030, 2688, kMainRoadLettering},
    {RoadClass::kPrimary, {12, 11, 9, 7, 5, 4, 2, 1, 1}, {0xF8D470, 0x887448}, 0xC89830, 1344, kMainRoadLettering},
    {RoadClass::kSecondary, {11, 9, 7, 6, 4, 2, 1, 1}, {0xF8F0A0, 0x707888}, 0xB8A050, 336, kMainRoadLettering},
    {RoadClass::kTertiary, {11, 9, 7, 5, 4, 1}, {0xFFFFFF, 0x606878}, 0xA8A8A0, 168},
    {RoadClass::kRamp, {9, 7, 6, 5, 2, 1}, {0xF8E8C0, 0x786850}, 0xC8A060, kNever},
    {RoadClass::kResidential, {9, 7, 5, 4, 1}, {0xFFFFFF, 0x505868}, 0xC0C0B8, 168},
    {RoadClass::kService, {6, 4, 1}, {0xFFFFFF, 0x404858}, 0xC8C8C0, 84},
    {RoadClass::kPath, {1, 1, 1}, {0xC0B8A0, 0x404840}, 0xC0B8A0, kNever},
};

struct LayerStyle {
  Layer layer;
  int first_zoom;
  int last_zoom;
  Look look;
};

/// An area is always outlined, and only an outline in its own colour hides the seams between its tiles.
constexpr Look Filled(Shade fill) { return {.passes = {Stroke{1, fill}}, .fill = fill}; }
constexpr Look Lined(Stroke line, Stroke overlay = {}) { return {.passes = {line, overlay}}; }
constexpr Look Named(Lettering lettering) { return {.lettering = lettering}; }

constexpr Shade kWater = {0xA0CCE8, 0x102848};
constexpr std::int32_t kDashed = map_format::pen::kDashed;

/// A layer may have several rows, for different zooms.
constexpr LayerStyle kLayerStyles[] = {
    {Layer::kBuiltUp, kNearest, 5376, Filled({0xE0E0D8, 0x202830})},
    {Layer::kIndustrial, kNearest, 5376, Filled({0xE0D8D8, 0x202830})},
    {Layer::kGrass, kNearest, 1344, Filled({0xC8E0B0, 0x183020})},
    {Layer::kWood, kNearest, kFarthest, Filled({0xB0D4A0, 0x183020})},
    {Layer::kWater, kNearest, kFarthest, Filled(kWater)},
    {Layer::kBuilding, kNearest, 84, {.passes = {Stroke{1, {0xC0C0B8, 0x303840}}}, .fill = {0xD0D0C8, 0x283038}}},
    {Layer::kStream, kNearest, 336, Lined({1, kWater})},
    {Layer::kRiver, kNearest, 672, {.passes = {Stroke{3, kWater}}, .lettering = kNatureLettering}},
    {Layer::kRiver, 1344, 5376, Lined({2, kWater})},
    {Layer::kBoundary, 336, kFarthest, Lined({1, {0xA890B8, 0x706088}, kDashed})},
    {Layer::kRail, kNearest, 336, Lined({3, {0x909090, 0x586068}}, {1, {0xFFFFFF, 0x202830}, kDashed})},
    {Layer::kRail, 672, 1344, Lined({1, {0x909090, 0x586068}})},
    {Layer::kSmallAreaName, kNearest, 168, Named(kNatureLettering)},
    {Layer::kLargeAreaName, kNearest, 672, Named(kNatureLettering)},
    {Layer::kQuarter, 168, 672, Named({12, 0x282828})},
    {Layer::kVillage, 168, 2688, Named({13, 0x181818})},
    {Layer::kTown, 168, kFarthest, Named({15, 0x181818, true})},
    {Layer::kCity, 336, kFarthest, Named({17, 0x181818, true})},
};

constexpr int kRoadClassCount = std::size(kRoadStyles);
constexpr int kFirstNameLayer = static_cast<int>(Layer::kSmallAreaName);

}  // namespace

Looks LooksOf(RoadClass road_class) {
  const RoadStyle& style = *std::ranges::find(kRoadStyles, road_class, &RoadStyle::road_class);
  Looks looks;
  for (size_t scale = 0; scale < looks.size() && style.widths[scale] != 0; ++scale) {
    const int width = style.widths[scale];
    looks[scale] = width < kMinCasedWidth
                       ? Lined({width, {style.day_casing, style.body.night}})
                       : Lined({width, {style.day_casing, kNightCasing}}, {width - kCasingWidth, style.body});
    if (kScaleZooms[scale] <= style.last_labelled_zoom) looks[scale]->lettering = style.lettering;
  }
  return looks;
}

Looks LooksOf(Layer layer) {
  Looks looks;
  for (const LayerStyle& style : kLayerStyles) {
    for (size_t scale = 0; scale < looks.size(); ++scale) {
      const int zoom = kScaleZooms[scale];
      if (style.layer == layer && zoom >= style.first_zoom && zoom <= style.last_zoom) looks[scale] = style.look;
    }
  }
  return looks;
}

int DrawingOrder(RoadClass road_class) { return kFirstNameLayer + kRoadClassCount - 1 - static_cast<int>(road_class); }

int DrawingOrder(Layer layer) {
  const int order = static_cast<int>(layer);
  return order < kFirstNameLayer ? order : order + kRoadClassCount;
}

}  // namespace wendomarix::mapbuild
