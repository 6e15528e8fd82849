/*
 * Measures how long a frame of the map takes and saves its picture. `Scene` loads the map, sets up
 * the view and draws to an offscreen surface; `Frame` times one series of frames that each follow
 * `DropPicture` and one that each follow a small move, and prints both medians. The picture is
 * saved between the two series, so it shows the position that was asked for, before a move shifts
 * it.
 */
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

// An odd count, so one of the runs is the middle one.
constexpr int kRuns = 31;
constexpr Point kSmallMove{3, 4};

enum class View { kFlat, kTilted, kRoad };

View ViewNamed(const std::string& name) {
  if (name == "flat") return View::kFlat;
  if (name == "tilted") return View::kTilted;
  if (name == "road") return View::kRoad;
  throw UsageError("unknown view \"" + name + "\"");
}

/// A map shown as the main window shows it, but over the whole screen and without the compass, which needs a skin.
class Scene {
 public:
  Scene(const Path& folder, GeoPoint centre, std::uint32_t zoom, bool night, View shown) : shown_(shown) {
    const Size size = ScreenSize();
    // One and a half times the longer side of the screen, 1200 for 800 by 480. That is more than
    // the screen's diagonal, which is at most about 1.42 times that side.
    const int side = 3 * std::max(size.width, size.height) / 2;
    screen_.Create(size, kBlack);
    if (!canvas_.LoadMap(folder / kMapFileName, folder / kTabFileName, {side, side}, size)) {
      throw std::runtime_error("cannot open the map in " + folder.string());
    }
    if (!canvas_.DegToDot(centre).inside) throw std::runtime_error("the position lies outside the map");
    // A folder whose POI file does not attach is still drawn, only without that database.
    if (pois_.Attach(folder / kPoiFileName)) canvas_.AttachPoiDatabase(&pois_);

    ViewSettings& view = canvas_.View();
    view.rect = Screen().Bounds();
    view.centre = view.vehicle = centre;
    view.keep_vehicle_in_view = false;
    view.day_colors = !night;
    view.enhanced_3d = shown == View::kTilted;
    view.compass_on = false;
    canvas_.SetScale(zoom);
  }

  const Surface& Screen() const { return screen_.GetSurface(); }

  /// Makes the next frame start from the map file.
  void DropPicture() {
    canvas_.ClearHeading();
    if (shown_ == View::kRoad) canvas_.RoadView().LoadMapView(ScreenSize());
  }

  /// By so many pixels of the flat map.
  void Move(Point step) {
    if (shown_ == View::kRoad) canvas_.DrawMap();
    // The point that lies `step` from the middle becomes the new centre: with a middle of 400, 240
    // and a step of 3, 4 it is the point 403, 244.
    canvas_.CenterOnScreenPoint(Screen().Bounds().Centre() + step);
    canvas_.SetCurrentPosition(canvas_.View().centre);
  }

  double DrawFrameMs() {
    const Stopwatch watch;
    if (shown_ == View::kRoad) {
      canvas_.DrawRoadView(screen_.GetDC(), {}, GpsFix::kPresent, Redraw::kIfChanged);
    } else {
      canvas_.DrawMapInSlices(Tilt::kAllowed);
      canvas_.Paint(screen_);
    }
    return watch.ElapsedMs();
  }

 private:
  View shown_;
  COffscreenSurface screen_;
  // The canvas is given a pointer to this, so it is declared before the canvas and destroyed after
  // it.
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
  const View view = ViewNamed(arguments.TakeOption("--view").value_or("flat"));
  const Path folder = arguments.TakeWord();
  // Braces evaluate from left to right, so the longitude is taken before the latitude. Arguments
  // in parentheses would not promise that order.
  const GeoPoint centre{arguments.TakeNumber(), arguments.TakeNumber()};
  // Clamped before the cast, because converting a double that does not fit the integer type is
  // undefined. A zoom of -5 becomes 0.
  const auto zoom = static_cast<std::uint32_t>(std::clamp<double>(arguments.TakeNumber(), 0, UINT32_MAX));
  const Path picture_path = arguments.TakeWord();
  arguments.Finish();

  Scene scene(folder, centre, zoom, night, view);
  std::vector<double> rebuilds_ms;
  for (int run = 0; run < kRuns; ++run) {
    scene.DropPicture();
    rebuilds_ms.push_back(scene.DrawFrameMs());
  }
  SavePicture(scene.Screen(), picture_path);

  std::vector<double> scrolls_ms;
  for (int run = 0; run < kRuns; ++run) {
    // Back and forth, so the map stays around its starting place instead of wandering off over the
    // runs.
    scene.Move(run % 2 == 0 ? kSmallMove : -kSmallMove);
    scrolls_ms.push_back(scene.DrawFrameMs());
  }
  fmt::print("rebuild_ms,scroll_ms\n{:.3f},{:.3f}\n", Median(rebuilds_ms), Median(scrolls_ms));
}

}  // namespace wendomarix::bench
