#include <fmt/core.h>

#include <stdexcept>

#include "bench/commands.h"
#include "bench/timing.h"
#include "display/map_canvas.h"
#include "foundation/drawing/dib_bitmap.h"
#include "foundation/settings/maps.h"
#include "platform/gui/screen.h"

namespace wendomarix::bench {
namespace {

constexpr int kRuns = 31;
constexpr Point kSmallMove{3, 4};

/// A map shown as the main window shows it, but over the whole screen and without the compass, which needs a skin.
class Scene {
 public:
  Scene(const Path& folder, GeoPoint centre, std::uint32_t zoom, bool night) {
    const int side = 3 * std::max(screen_.Width(), screen_.Height()) / 2;
    if (!canvas_.LoadMap(folder / kMapFileName, folder / kTabFileName, {side, side})) {
      throw std::runtime_error("cannot open the map in " + folder.string());
    }
    if (!canvas_.DegToDot(centre).inside) throw std::runtime_error("the position lies outside the map");
    if (pois_.Attach(folder / kPoiFileName)) canvas_.AttachPoiDatabase(&pois_);

    ViewSettings& view = canvas_.View();
    view.rect = screen_.Bounds();
    view.centre = view.vehicle = centre;
    view.keep_vehicle_in_view = false;
    view.day_colors = !night;
    view.compass_on = false;
    canvas_.SetScale(zoom);
  }

  CMapCanvas& Canvas() { return canvas_; }
  const Surface& Screen() const { return screen_; }

  double DrawFrameMs() {
    const Stopwatch watch;
    DrawContext dc(screen_);
    canvas_.DrawMapInSlices();
    canvas_.Paint(dc);
    return watch.ElapsedMs();
  }

 private:
  Surface screen_{ScreenSize()};
  CPoiDatabase pois_;
  CMapCanvas canvas_;
};

void SavePicture(const Surface& picture, const Path& path) {
  CDibBitmap bitmap;
  if (!bitmap.CreateFromHBitmap(picture) || !bitmap.SaveBmp(path)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace

void Frame(Arguments& arguments) {
  const bool night = arguments.TakeFlag("--night");
  if (const auto view = arguments.TakeOption("--view"); view && *view != "flat") {
    throw UsageError("unknown view \"" + *view + "\"");
  }
  const Path folder = arguments.TakeWord();
  const GeoPoint centre{arguments.TakeNumber(), arguments.TakeNumber()};
  const auto zoom = static_cast<std::uint32_t>(std::clamp<double>(arguments.TakeNumber(), 0, UINT32_MAX));
  const Path picture_path = arguments.TakeWord();
  arguments.Finish();

  Scene scene(folder, centre, zoom, night);
  CMapCanvas& canvas = scene.Canvas();
  std::vector<double> rebuilds_ms;
  for (int run = 0; run < kRuns; ++run) {
    canvas.ClearHeading();
    rebuilds_ms.push_back(scene.DrawFrameMs());
  }
  SavePicture(scene.Screen(), picture_path);

  std::vector<double> scrolls_ms;
  for (int run = 0; run < kRuns; ++run) {
    canvas.CenterOnScreenPoint(scene.Screen().Bounds().Centre() + (run % 2 == 0 ? kSmallMove : -kSmallMove));
    scrolls_ms.push_back(scene.DrawFrameMs());
  }
  fmt::print("rebuild_ms,scroll_ms\n{:.3f},{:.3f}\n", Median(rebuilds_ms), Median(scrolls_ms));
}

}  // namespace wendomarix::bench
