/*
 * Draws icons as framed signs on posts, working from the foot of the post upwards. The box of each
 * picture is written back into the caller's list, where hit tests can use it.
 */
#include "display/icons/signpost.h"

#include <algorithm>
#include <array>

#include "platform/gfx/draw_context.h"

namespace wendomarix {
namespace {

constexpr Color kSignpostColor = Color::FromRgb(0xFF8000);
constexpr Pen kPoiPen{kSignpostColor, 1};
constexpr Pen kFavoritePen{kSignpostColor, 2};

Rect DrawSignpost(DrawContext& dc, const IconSource& source, const PoiHit& hit, Point foot, PoiSignpost poi_shape) {
  const bool favorite = IsFavorite(hit);
  const Size size = source.IconSize(hit);
  // A favourite's icon 24 pixels high gets a post of 6. For a POI with a post of 8 and a foot at y
  // = 100, the 16-pixel icon spans y = 76 to 92.
  const int post_height = favorite ? size.height / 4 : poi_shape.post_height;
  const Rect box = Rect::At(foot - Point{size.width / 2, post_height + size.height}, size);
  dc.Blit(box.TopLeft(), *source.IconOf(hit), Rect::At({}, size));

  const auto [left, top, right, bottom] =
      favorite ? box.Inset(-1, -1) : Rect{box.left - poi_shape.left_margin, box.top - 1, box.right, box.bottom};
  const Point post_top{foot.x, bottom};
  const ScopedDrawState restore(dc);
  dc.SetPen(favorite ? kFavoritePen : kPoiPen);
  // One stroke runs up the post, around the frame and back to the top of the post.
  dc.DrawPolyline(
      std::to_array<Point>({foot, post_top, {right, bottom}, {right, top}, {left, top}, {left, bottom}, post_top}));
  return box;
}

}  // namespace

void DrawSignposts(DrawContext& dc, const IconSource& source, std::span<PlacedIcon> icons, PoiSignpost poi_shape) {
  // Drawing backwards leaves the first icon on top, and `FindPlacedIcon` also returns the first
  // match, so a tap finds the icon that is seen.
  std::for_each(icons.rbegin(), icons.rend(),
                [&](PlacedIcon& icon) { icon.box = DrawSignpost(dc, source, icon.hit, icon.anchor, poi_shape); });
}

}  // namespace wendomarix
