#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "display/map_canvas.h"
#include "platform/os/manual_clock.h"
#include "support/install_tree.h"
#include "support/test_map.h"

namespace wendomarix {

/// A canvas that paints a test map on a screen of 240 x 320, with no vehicle to follow.
class CanvasTest : public testing::Test {
 protected:
  static constexpr Point kMiddle{120, 160};

  /// Builds the map and loads it. The arguments are those of `TestMap`.
  void Load(std::string_view drawing, const std::vector<TestWay>& ways, const std::vector<TestNode>& nodes = {},
            const TestMapOptions& options = {});
  /// Draws and paints a frame around a letter of the map.
  void LookAt(char letter, std::uint32_t zoom);
  /// Draws and paints a frame; true when the picture changed.
  bool Frame(GpsFix fix = GpsFix::kPresent);

  Point ScreenOf(GeoPoint position) const { return canvas_.GeoToScreen(position).value().point; }
  Point ScreenOf(char letter) const { return ScreenOf(map_->At(letter)); }
  Pixel PixelAt(Point point) const { return screen_.GetPixel(point).value().ToPixel(); }
  /// Whether a pixel within `radius` of the point has the colour.
  bool ShowsNear(Point point, Color color, int radius = 3) const;

  const LoadedInstallTree tree_;
  ManualClock clock_;
  std::optional<TestMap> map_;
  CPoiDatabase pois_;
  CMapCanvas canvas_;
  ViewSettings& view_ = canvas_.View();
  Surface screen_{{240, 320}};
};

}  // namespace wendomarix
