/*
 * Draws the vehicle symbols and the tapped place. The symbols are loaded once into anchored
 * pictures, which must happen before the first draw, and each is blitted so that its anchor falls
 * on the position. Only the arrow for a heading is computed at draw time, as a polygon over the
 * dial.
 */
#include "display/overlay/markers.h"

#include <array>

#include "display/overlay/resource_bitmaps.h"
#include "platform/gfx/draw_context.h"

namespace wendomarix {
namespace {

constexpr int kMarkRadius = 6;
constexpr Pen kMarkPen{Color::FromRgb(0x0000E1), 2};
constexpr Color kMarkFill = Color::FromRgb(0xFF00FF);

}  // namespace

void VehicleCursor::LoadSymbolBitmaps() {
  pin_ = {LoadResourceBitmap(ResourceBitmap::kPositionPin), kPositionPinTip};
  heading_up_ = SymbolBitmap::Centred(LoadResourceBitmap(ResourceBitmap::kVehicleHeadingUp));
  dial_ = SymbolBitmap::Centred(LoadResourceBitmap(ResourceBitmap::kVehicleNorthUp));
  without_fix_ = SymbolBitmap::Centred(LoadResourceBitmap(ResourceBitmap::kVehicleWithoutFix));
}

void VehicleCursor::DrawWithHeading(DrawContext& dc, Point at, Point direction) const {
  dial_.Draw(dc, at);

  // The arrow takes its size from the heading-up picture, though that picture is not drawn here.
  const auto [width, height] = heading_up_.picture.GetSize();
  const auto [x, y] = direction;
  // A centred 31-pixel picture has its anchor at 16, so its middle pixel, 15, lies one up and left
  // of `at`.
  const Point notch = at - Point{1, 1};
  // For a 31-pixel picture and the direction (0, 64) the tip is (0, -15) and the wings are (10,
  // 10) and (-10, 10): an arrow pointing up.
  const Point tip{width * x / (2 * kDirectionLength), -(height * y / (2 * kDirectionLength))};
  const Point right_wing{width / 3 * (y - x) / kDirectionLength, height / 3 * (x + y) / kDirectionLength};
  const Point left_wing{-(width / 3 * (y + x) / kDirectionLength), -(height / 3 * (x - y) / kDirectionLength)};

  const ScopedDrawState restore(dc);
  dc.SetPen({kWhite});
  dc.SetBrush({kVehicleColor});
  dc.DrawPolygon(std::array{notch, notch + right_wing, notch + tip, notch + left_wing});
}

VehicleCursor::SymbolBitmap VehicleCursor::SymbolBitmap::Centred(Surface picture) {
  const Point anchor{(picture.Width() + 1) / 2, (picture.Height() + 1) / 2};
  return {std::move(picture), anchor};
}

void VehicleCursor::SymbolBitmap::Draw(DrawContext& dc, Point at) const {
  dc.Blit(at - anchor, picture, picture.GetPixel({0, 0}));
}

void DrawMarkedPoint(DrawContext& dc, Point at) {
  const ScopedDrawState restore(dc);
  dc.SetPen(kMarkPen);
  dc.SetBrush({kMarkFill});
  // The empty rectangle grows by the radius on each side, since a negative inset enlarges it.
  dc.DrawEllipse(Rect::At(at, {}).Inset(-kMarkRadius, -kMarkRadius));
}

}  // namespace wendomarix
