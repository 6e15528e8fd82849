/*
 * Chooses which results get an icon on the map, draws them and finds the one under a point. Place
 * rebuilds the list of icons in screen coordinates, and Draw and FindAt work from that list, so
 * both depend on the view that Place last saw.
 */
#include "places/poi/poi_icon_layer.h"

#include <cstdlib>

#include "display/map_canvas.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

constexpr std::size_t kMaxIcons = 625;
constexpr int kHalfIcon = 8;
/// An icon is left out when one that is placed lies this near on both axes.
constexpr int kCrowdedWithin = 18;
constexpr Pen kFramePen{Color::FromRgb(0xFF0000), 2};

bool IsStrictlyInside(Point point, const Rect& rect) {
  return point.x > rect.left && point.x < rect.right && point.y > rect.top && point.y < rect.bottom;
}

}  // namespace

void PoiIconLayer::Place(const CMapCanvas& canvas, const CPoiDatabase& pois, std::span<const PoiResult> results,
                         int selected) {
  // A centre must lie more than half an icon from each edge, so that the whole icon fits in the
  // view.
  const Rect window = canvas.View().rect.Inset(kHalfIcon, kHalfIcon);
  const auto place = [&](int number) {
    const std::optional<DotPoint> dots = pois.GetResultPoint(number);
    const std::optional<Point> centre = dots ? canvas.DotsToScreen(*dots) : std::nullopt;
    if (centre && IsStrictlyInside(*centre, window) && !FindWithin(*centre, kCrowdedWithin)) {
      icons_.push_back({number, *centre});
    }
  };
  icons_.clear();
  selected_ = selected;
  // Going first, the selected result can't be crowded out or lost to the limit. When the loop
  // meets it again, its own icon is at distance 0 and keeps it from being placed twice.
  place(selected);
  for (const PoiResult& result : results) {
    if (icons_.size() < kMaxIcons) place(result.number);
  }
}

void PoiIconLayer::Draw(DrawContext& context, const Surface& icon) const {
  context.SetPen(kFramePen);
  for (const auto& [number, centre] : icons_) {
    context.Blit(centre - Point{kHalfIcon, kHalfIcon}, icon);
    if (number == selected_) DrawRectOutline(context, Rect::At(centre, {}).Inset(-kHalfIcon - 1, -kHalfIcon - 1));
  }
}

// Placed centres are more than 18 apart on at least one axis, so with a reach of 8 no point can
// hit two icons.
std::optional<int> PoiIconLayer::FindAt(Point point) const { return FindWithin(point, kHalfIcon); }

std::optional<int> PoiIconLayer::FindWithin(Point point, int reach) const {
  for (const auto& [number, centre] : icons_) {
    if (std::abs(centre.x - point.x) <= reach && std::abs(centre.y - point.y) <= reach) return number;
  }
  return std::nullopt;
}

}  // namespace wendomarix
