/*
 * Draws the rose for day or night as a keyed blit, then a rotated triangle with a round hub over
 * it. Both pictures are loaded on the first draw and kept, and the rose's corner is worked out
 * from the stored position each time.
 */
#include "display/overlay/compass_rose.h"

#include <array>

#include "foundation/interface/skin.h"
#include "platform/gfx/draw_context.h"

namespace wendomarix {
namespace {

constexpr Point kPositionInRose{10, 10};
constexpr int kNeedleWidth = 8;
constexpr Color kNeedleOutline = Color::FromRgb(0xA00000);
constexpr Color kNeedleFill = Color::FromRgb(0xFF0000);

/// Half of `length`, times a term of a rotation.
int HalfOf(int length, int term) { return (term * length) >> (Rotation::kOneShift + 1); }

}  // namespace

void CCompassRose::Draw(DrawContext& dc, Rotation map_rotation, bool day_colors) {
  // An engaged `roses_` means that loading was tried, even if a picture came back empty, so later
  // calls do not try again.
  if (!roses_) LoadBitmaps();
  if (roses_->day.IsEmpty() || roses_->night.IsEmpty()) return;

  const Surface& rose = day_colors ? roses_->day : roses_->night;
  const Point corner = position_ - kPositionInRose;
  dc.Blit(corner, rose, rose.GetPixel(key_pixel_));

  const ScopedDrawState restore(dc);
  dc.SetPen({kNeedleOutline});
  dc.SetBrush({kNeedleFill});
  const auto [cos, sin] = map_rotation;
  const Point hub = corner + rose.Bounds().Centre();
  // With no rotation the base is (4, 0) and the tip (0, -17), so the triangle points up the
  // screen.
  const Point base{HalfOf(kNeedleWidth, cos), HalfOf(kNeedleWidth, sin)};
  const Point tip{HalfOf(kNeedleLength, sin), -HalfOf(kNeedleLength, cos)};
  dc.DrawPolygon(std::array{hub - base, hub + tip, hub + base});
  const Point hub_corner = rose.Bounds().Centred({kNeedleWidth, kNeedleWidth}).TopLeft();
  dc.DrawEllipse(Rect::At(corner + hub_corner, {kNeedleWidth + 1, kNeedleWidth + 1}));
}

void CCompassRose::LoadBitmaps() {
  // The key pixel of the night picture serves both roses, so the day picture must have its
  // transparent colour at the same place.
  SkinPiece night = LoadStdBitmap(u"COMPASS_NIGHT");
  key_pixel_ = night.key_pixel;
  roses_ = {LoadStdBitmapPiece(u"COMPASS_DAY"), std::move(night.picture)};
}

}  // namespace wendomarix
