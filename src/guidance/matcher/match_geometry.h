#pragma once

#include <optional>

#include "guidance/matcher/match_records.h"

// Angles are radians counter-clockwise from east. Positions that are computed are truncated to whole dots.

namespace wendomarix {

inline constexpr double kMatchPi = 3.14159265;
/// Ends that differ by no more than this on both axes are one junction.
inline constexpr int kJunctionTolerance = 5;

/// From 0 to 2 pi.
double GetDirectionAngle(double x, double y);
inline double GetDirectionAngle(Velocity velocity) { return GetDirectionAngle(velocity.x, velocity.y); }
/// From 0 to pi.
double AngleBetween(double a, double b);
/// From the piece's start to its end.
Velocity VectorOf(const DotSegment& piece);
/// The absolute value; NaN for a vector without length, which fails every comparison.
double CosineBetween(Velocity a, Velocity b);
/// How far to the left of the origin a point lies, for somebody who looks along the angle.
double AcrossTrack(DotPoint point, double angle);

DotBox SearchBoxAround(DotPoint centre);
bool SegmentMeetsRect(const DotBox& box, const DotSegment& piece);

struct PieceProjection {
  DotPoint closest;
  double distance = 0;
  double across_track_offset = 0;  ///< From the piece's line, positive on its left.
  bool foot_inside = false;
};
PieceProjection ProjectOnSegment(DotPoint point, const DotSegment& piece);

/// Slides the point along the piece until it is level with the fix, unless the fix lies far to the left.
DotPoint SnapToRoadLine(DotPoint point, DotPoint fix, const DotSegment& piece);
/// To the right of the direction of travel.
DotPoint ShiftAcrossTrack(DotPoint point, Velocity velocity, double offset);

struct TravelFit {
  double direction = 0;
  double deviation = kMatchPi;
};
/// The allowed way along the piece that is nearest to the heading.
TravelFit FitTravelDirection(const AlgorSegment& piece, double heading);
/// 1 for a piece through the predicted position in the direction of travel, falling towards 0.
double RateCandidate(double distance, double deviation, double heading_weight);

bool IsSameJunction(DotPoint a, DotPoint b);
/// The end of `to` at which it may be entered from `from`, if that lies within the radius of the point.
std::optional<DotPoint> FindJunction(const AlgorSegment& from, const AlgorSegment& to, DotPoint near, int radius);

}  // namespace wendomarix
