/*
 * Loads a drawn test map into the canvas and paints frames of it on the test screen; Load must
 * come before LookAt, which finds its letter on that map.
 */
#include "canvas_fixture.h"

namespace wendomarix {

void CanvasTest::Load(std::string_view drawing, const std::vector<TestWay>& ways, const std::vector<TestNode>& nodes,
                      const TestMapOptions& options) {
  map_.emplace(drawing, ways, nodes, options);
  ASSERT_TRUE(canvas_.LoadMap(map_->MapPath(), map_->TabPath(), {480, 480}));
  view_.rect = screen_.Bounds();
  view_.vehicle_mode = VehicleType::kPedestrian;
}

void CanvasTest::LookAt(char letter, std::uint32_t zoom) {
  view_.centre = map_->At(letter);
  canvas_.SetScale(zoom);
  Frame();
}

bool CanvasTest::Frame(GpsFix fix) {
  const bool changed = canvas_.DrawMap();
  DrawContext dc(screen_);
  canvas_.Paint(dc, fix);
  return changed;
}

bool CanvasTest::ShowsNear(Point point, Color color, int radius) const {
  // A negative inset grows the single pixel into a square: radius 3 gives 7 by 7 pixels, radius 0
  // the point alone.
  const Surface area = screen_.Cut(Rect::At(point, {1, 1}).Inset(-radius, -radius));
  return std::ranges::count(area.Pixels(), color.ToPixel()) > 0;
}

}  // namespace wendomarix
