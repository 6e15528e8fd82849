#pragma once

#include <optional>
#include <vector>

#include "platform/gfx/geometry.h"

namespace wendomarix {

class CEnhanced3DViewCamera;
class CRasterCanvas;

/// Shows a finished flat picture as if seen from above and behind, inside a thin frame.
///
/// The camera never moves, so it is projected once into tables that tell where each source pixel lands. A frame is a
/// copy through those tables, and they also map single points both ways.
class CEnhanced3DView {
 public:
  /// Draws into `rect` of the target, which is cut to fit. False, with nothing drawn, when anything is too small.
  bool Render(const CRasterCanvas& source, CRasterCanvas& target, Rect rect);

  /// Where a source pixel shows, from the top left of the last rectangle. Nothing when it does not show.
  std::optional<Point> MapPoint(Point source) const;
  /// The way back. Nothing for most of the frame, and beyond it.
  std::optional<Point> ScreenToRaster(Point point) const;

 private:
  /// The part of one source row that the camera sees.
  struct Row {
    int first_column = 0;
    std::vector<int> target_x;  ///< The picture column of each source pixel from there on; never falls.
  };

  void Setup(Size source_size, Size picture_size);
  void BuildRowTables(const CEnhanced3DViewCamera& camera, int row_count);
  void CopyRows(const CRasterCanvas& source, CRasterCanvas& target, const Rect& interior) const;

  Size source_size_;
  Size picture_size_;
  std::vector<Row> rows_;      ///< The farthest first.
  std::vector<int> target_y_;  ///< The picture row of each of them; never falls.
};

}  // namespace wendomarix
