/*
 * Collects the POIs around a centre, projects them through the camera and draws those that remain
 * after thinning. The collected points stay until the next collection, while the drawn list is
 * rebuilt with each picture and also serves the hit test.
 */
#include "display/road/road_symbols.h"

#include <tuple>

#include "display/icons/signpost.h"

namespace wendomarix {
namespace {

constexpr int kCollectHalfSideDots = 1750;
constexpr PoiSignpost kPoiSignpost{.post_height = 5, .left_margin = 0};

/// Up to so many symbols are no crowd.
constexpr int kMostWithoutThinning = 63;
/// In a crowd, a POI on the top row keeps others this many grid cells away. Nearer ones need less and less room.
constexpr int kRoomAtHorizonCells = 6;

void SortByDepth(std::vector<PlacedIcon>& symbols) {
  // Rows grow towards the viewer, so the farthest come first. Symbols with the same foot end up
  // side by side, which Thinned relies on.
  std::ranges::stable_sort(symbols, {}, [](const PlacedIcon& symbol) {
    return std::tuple(symbol.anchor.y, symbol.anchor.x, symbol.hit.class_index);
  });
}

}  // namespace

void RoadSymbols::Resize(Size raster_size) {
  raster_height_ = raster_size.height;
  grid_.Allocate(raster_size);
}

void RoadSymbols::FreePoiArrays() {
  collected_.clear();
  drawn_.clear();
  refresh_pending_ = true;
}

void RoadSymbols::CollectPois(DotPoint centre) {
  refresh_pending_ = false;
  collected_ = source_.Collect(centre, kCollectHalfSideDots);
}

void RoadSymbols::DrawPoiSymbols(DrawContext& dc, const RoadCamera& camera, const ViewUnits& units) {
  std::vector<PlacedIcon> visible;
  for (const PoiHit& hit : collected_) {
    const std::optional<Point> foot = camera.ProjectPoint(units.FromDots(hit.position));
    if (foot && source_.IconOf(hit)) visible.push_back({*foot, {}, hit});
  }
  SortByDepth(visible);
  drawn_ = Thinned(visible, camera.CentrePixel().y);
  DrawSignposts(dc, source_, drawn_, kPoiSignpost);
}

std::vector<PlacedIcon> RoadSymbols::Thinned(const std::vector<PlacedIcon>& symbols, int centre_row) {
  // With 320 rows and the centre on row 275 this is row 230. In a crowd, row 0 then asks for 6
  // cells, row 115 for 3, and rows from 192 down for none.
  const int first_near_row = 2 * centre_row - raster_height_;
  const bool crowded = std::ssize(symbols) > kMostWithoutThinning && first_near_row > 0;
  const auto claim_room = [&](std::ptrdiff_t index) {
    const Point foot = symbols[index].anchor;
    const int room = crowded ? kRoomAtHorizonCells * (first_near_row - foot.y) / first_near_row : 0;
    // Where no room is asked for, only the first of several symbols on the same foot stays, the
    // one with the lowest class index.
    if (room <= 0) return index == 0 || symbols[index - 1].anchor != foot;
    if (grid_.TestRect(COccupancyGrid::CellAt(foot), {room, room})) return false;
    grid_.SetRect(COccupancyGrid::CellAt(foot), {room, room});
    return true;
  };

  grid_.Fill(false);
  std::vector<PlacedIcon> kept;
  for (std::ptrdiff_t index = std::ssize(symbols) - 1; index >= 0; --index) {
    // Favourites stay in any crowd, and as the test stops there, they claim no room from others.
    if (IsFavorite(symbols[index].hit) || claim_room(index)) kept.push_back(symbols[index]);
  }
  return kept;
}

std::optional<PlacedIcon> RoadSymbols::FindSymbolAt(Point pixel) const { return FindPlacedIcon(drawn_, pixel); }

}  // namespace wendomarix
