/*
 * Keeps the set of markers that a preview shows and turns it into two things: highlighted streets
 * on the canvas, and pictures drawn at points of the request. Show and SetIntersection only change
 * the stored state; nothing appears until HighlightStreets and Draw are called. Pictures are
 * loaded when first drawn and kept for later draws.
 */
#include "places/common/preview_markers.h"

#include "display/map_canvas.h"
#include "display/overlay/map_marker.h"
#include "foundation/interface/skin.h"
#include "guidance/navigation_request.h"

namespace wendomarix {
namespace {

constexpr Color kStreetColor = Color::FromRgb(0xE716AD);
constexpr Color kCrossingStreetColor = Color::FromRgb(0x0315DE);
constexpr int kCasingWidth = 3;

void Highlight(MarkedCollections& set, Color color) {
  DrawStyle style;
  // The passes make a cased line: a white one, three wide, and then the street's colour over it.
  style.passes[0] = {.enabled = true, .pen = {kWhite, kCasingWidth}};
  style.passes[1] = {.enabled = true, .pen = {color}};
  // Setting a style has the whole map drawn anew.
  if (set.GetStyle() != style) set.SetStyle(style);
  set.Show();
}

}  // namespace

void PreviewMarkers::Show(Marker marker, bool shown) {
  if (shown) {
    shown_.insert(marker);
  } else {
    shown_.erase(marker);
  }
}

// The state and points are stored even when the marker is being hidden. DrawIntersection reads
// them only while it is shown.
void PreviewMarkers::SetIntersection(bool shown, std::optional<CrossingState> state, GeoPoint first, GeoPoint second) {
  Show(Marker::kIntersection, shown);
  crossing_ = state;
  first_point_ = first;
  second_point_ = second;
}

void PreviewMarkers::HighlightStreets(CMapCanvas& canvas) const {
  // A house or an intersection also lies on a street, so each of them marks the first street
  // without kStreet being set.
  if (IsShown(Marker::kStreet) || IsShown(Marker::kHouse) || IsShown(Marker::kIntersection))
    Highlight(canvas.HighlightSet(CMapCanvas::kStreetSet), kStreetColor);
  if (IsShown(Marker::kIntersection))
    Highlight(canvas.HighlightSet(CMapCanvas::kCrossingStreetSet), kCrossingStreetColor);
}

void PreviewMarkers::Draw(DrawContext& context, const NavigationRequest& request) {
  const auto draw = [&](Marker marker, TextView key) {
    if (IsShown(marker)) DrawPicture(context, *request.canvas, key, request.destination.point.point);
  };
  draw(Marker::kCity, u"CITY");
  draw(Marker::kZip, u"ZIP");
  // Both pictures would stand at the same point, so the house takes the place of the street.
  if (!IsShown(Marker::kHouse)) draw(Marker::kStreet, u"STREET");
  draw(Marker::kHouse, u"HOUSE");
  if (IsShown(Marker::kIntersection)) DrawIntersection(context, request);
  draw(Marker::kHand, u"HAND");
  draw(Marker::kFlag, u"FLAG");
}

void PreviewMarkers::DrawIntersection(DrawContext& context, const NavigationRequest& request) {
  const CMapCanvas& canvas = *request.canvas;
  // Drawn before the state is checked, so the origin is marked even when no crossing is known.
  DrawPicture(context, canvas, u"FLAG", request.origin.point);
  if (!crossing_) return;
  switch (*crossing_) {
    case CrossingState::kOneCrossing:
      return DrawPicture(context, canvas, u"CROSS", request.destination.point.point);
    case CrossingState::kWithin25Metres:
    case CrossingState::kWithin100Metres:
      return DrawPicture(context, canvas, u"UNCROSS", request.destination.point.point);
    // In the remaining states no single point stands for the crossing, so each street gets a pin
    // where it was found.
    default:
      DrawPicture(context, canvas, u"PIN", first_point_);
      DrawPicture(context, canvas, u"PIN", second_point_);
  }
}

void PreviewMarkers::DrawPicture(DrawContext& context, const CMapCanvas& canvas, TextView key, GeoPoint place) {
  // The map keeps only a view of the key, so the key's characters must outlive this object.
  if (!pictures_.contains(key)) pictures_[key] = LoadStdBitmap(key);
  DrawMarkerAtPoint(context, canvas, place, pictures_[key]);
}

}  // namespace wendomarix
