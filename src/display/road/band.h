#pragma once

#include <span>
#include <vector>

#include "display/road/road_camera.h"
#include "platform/gfx/color.h"

namespace wendomarix {

class DrawContext;

/// The outline on the raster of a stretch of road that lies flat on the ground: pointed at its ends, mitred at its
/// bends and cut to what the camera sees.
class Band {
 public:
  /// The camera must outlive the band. The half width is in view units.
  Band(const RoadCamera& camera, int half_width) : camera_(camera), half_width_(half_width) {}

  /// Starts anew with six points: right of, behind and left of the start, then left of, ahead of and right of the end.
  /// A segment that cannot be seen leaves none.
  void ProjectFirstSegment(ViewPoint from, ViewPoint to);
  /// Whether the band has points, and reaches the end of its last segment.
  bool CanGoOn() const { return !points_.empty() && !cut_; }
  /// While `CanGoOn`: adds a segment that starts at that end.
  void ProjectNextSegment(ViewPoint from, ViewPoint to);

  std::span<const Point> Points() const { return points_; }
  /// With the brush and the pen. False when there is nothing to draw.
  bool Fill(DrawContext& dc) const;
  /// With the pen alone.
  void Outline(DrawContext& dc) const;

 private:
  struct Stretch {
    GroundPoint start;
    GroundPoint end;
  };

  void CutEndAtNearPlane(Stretch& stretch);
  /// False when nothing is left.
  bool CutEndAtSides(Stretch& stretch);
  void CutEndAtFarPlane(Stretch& stretch);
  void AddEnd(GroundPoint end);

  const RoadCamera& camera_;
  int half_width_;
  std::vector<Point> points_;
  bool cut_ = false;
  GroundPoint ahead_;  ///< Along the last segment, half a width long.
};

/// Makes the following bands all of one colour.
void SelectBandColor(DrawContext& dc, Color color);

}  // namespace wendomarix
