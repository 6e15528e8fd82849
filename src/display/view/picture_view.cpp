/*
 * Works out what one picture covers, starting from its look, scale level and centre. The transform
 * comes first, because its half diagonal gives the radius, and every window is then built from
 * that radius.
 */
#include "display/view/picture_view.h"

#include "mapdb/map_list.h"

namespace wendomarix {
namespace {

/// Beyond a radius of so many index cells, testing every object of a page is quicker than looking up each cell.
constexpr std::int64_t kIndexedRadiusCells = 32;
/// Simplified records take over when one of their steps has shrunk to a pixel.
constexpr int kOneToOneLevelNumber = 7;

// Clearing the low bits rounds down and setting them rounds up to the last dot of a square: with
// squares of 256, 300..700 becomes 256..767. This needs a power of two.
DotBox GrownToCoarseSquares(const DotBox& box) {
  constexpr int kFine = map_format::kCoarseDots - 1;
  return {box.min_x & ~kFine, box.max_x | kFine, box.min_y & ~kFine, box.max_y | kFine};
}

DotBox IndexCellsOf(const DotBox& box, std::int64_t cell_size) {
  const auto cell = [cell_size](int dots) {
    return static_cast<int>(std::min<std::int64_t>(dots / cell_size, UINT16_MAX));
  };
  return {cell(box.min_x), cell(box.max_x), cell(box.min_y), cell(box.max_y)};
}

}  // namespace

PictureView PictureView::Of(const MapList& map, const PictureLook& look, const ScaleLevel& level, DotPoint centre,
                            Size raster_size) {
  PictureView view{look};
  view.level = level;
  view.transform = {.half_size = {raster_size.width / 2, raster_size.height / 2},
                    .centre = centre,
                    .rotation = Rotation::Of(look.angle_deg, level.factor),
                    .shift = level.shift};
  view.radius_dots = static_cast<int>(static_cast<double>(view.transform.HalfDiagonal()) * look.zoom / kOneToOneZoom);

  // The extra dot makes up for the fraction that the cast cut off the radius.
  const std::int64_t reach = view.radius_dots + 1;
  const DotPoint extent = map.GetProjection().Extent();
  view.window = DotBox::Around(centre, reach, extent);
  view.coarse_window = GrownToCoarseSquares(view.window);
  view.grid_cells = CellWindow(view.window, extent, map.Header().grid_shift);
  // A cell size of zero must not reach the division in IndexCellsOf.
  if (const std::int64_t cell_size = map.Header().index_cell_size) {
    view.index_cells = IndexCellsOf(DotBox::Around(centre, reach, kNoExtent), cell_size);
    // With cells of 100 dots, the index is used for a reach below 3200.
    view.use_cell_index = reach < cell_size * kIndexedRadiusCells;
  }
  return view;
}

bool PictureView::IsSimplified(const PageDesc& page) const {
  // A shift of 2 switches to the simplified records from level number 9 on; a shift of 0 never
  // does.
  return page.simplified_shift != 0 && std::int64_t{page.simplified_shift} + kOneToOneLevelNumber <= level.level_number;
}

}  // namespace wendomarix
