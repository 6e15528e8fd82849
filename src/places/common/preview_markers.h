#pragma once

#include <map>
#include <optional>
#include <set>

#include "foundation/interface/interface_records.h"
#include "mapdb/address/street_crossing.h"

namespace wendomarix {

class CMapCanvas;
class DrawContext;
struct NavigationRequest;

enum class Marker { kCity, kZip, kStreet, kHouse, kIntersection, kHand, kFlag, kPath };

/// What a preview points out on the map. The pictures stand at the request's destination.
class PreviewMarkers {
 public:
  void Show(Marker marker, bool shown = true);
  bool IsShown(Marker marker) const { return shown_.contains(marker); }
  /// The crossing and its points stay.
  void ClearMarkers() { shown_.clear(); }
  /// The points are where the two streets were found. Without a state only the streets and the origin are marked.
  void SetIntersection(bool shown, std::optional<CrossingState> state, GeoPoint first, GeoPoint second);

  /// Makes the canvas draw the streets that belong to the markers.
  void HighlightStreets(CMapCanvas& canvas) const;
  void Draw(DrawContext& context, const NavigationRequest& request);

 private:
  void DrawIntersection(DrawContext& context, const NavigationRequest& request);
  void DrawPicture(DrawContext& context, const CMapCanvas& canvas, TextView key, GeoPoint place);

  std::set<Marker> shown_;
  std::optional<CrossingState> crossing_;
  GeoPoint first_point_;
  GeoPoint second_point_;
  std::map<TextView, SkinPiece> pictures_;  ///< Those that have been needed, by their keys, which are literals.
};

}  // namespace wendomarix
