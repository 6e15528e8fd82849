#pragma once

#include "mapdb/dots.h"
#include "records/geo_point.h"

namespace wendomarix {

class MapList;
class MarkedCollections;

enum class CrossingState {
  kOneCrossing = 0,
  kWithin25Metres = 1,
  kWithin100Metres = 2,
  kSeveralCrossings = 3,  ///< Or the streets run along each other.
  kFarApart = 4,
  kNothingToCompare = 5,
};

struct StreetCrossing {
  CrossingState state = CrossingState::kNothingToCompare;
  GeoPoint point;  ///< On the first street: the crossing, or the nearest approach. Not set without streets.
};

/// The nearest that two streets have come so far.
struct Approach {
  ExactDotPoint point;  ///< On the first street.
  double distance = 0;  ///< In dots.
};

enum class SegmentContact {
  kCrossing,  ///< They share one point.
  kOverlap,   ///< They run along each other.
  kNearer,    ///< They are apart, but nearer than the best approach so far.
  kNone,
};

struct SegmentIntersection {
  SegmentContact contact = SegmentContact::kNone;
  Approach approach;  ///< `best` itself when the contact is kNone.
};

SegmentIntersection IntersectSegments(const DotSegment& first, const DotSegment& second, const Approach& best);

/// Where two streets meet, each given by the set that `LocateStreet` filled.
StreetCrossing LocateCrossing(const MapList& map, const MarkedCollections& first, const MarkedCollections& second);

}  // namespace wendomarix
