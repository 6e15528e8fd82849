#pragma once

#include <span>
#include <vector>

#include "mapdb/dots.h"
#include "mapdb/map_page.h"
#include "mapdb/map_style.h"
#include "records/route_records.h"

namespace wendomarix {

/// Where a route starts on its first link and ends on its last, so that the two are drawn only in part.
struct RouteEnds {
  bool present = false;
  int start_percent = 0;
  int end_percent = 0;
  Direction start_direction = Direction::kForward;
  Direction end_direction = Direction::kForward;

  bool operator==(const RouteEnds&) const = default;
};

/// A highlight set: map objects that the display draws over the map in one style. It starts empty and hidden. Its
/// members point into an open map, so clear it before that map closes.
class MarkedCollections {
 public:
  static constexpr int kMaxCount = 20000;

  MarkedCollections();

  /// Keeps room for `kMaxCount` members across `Clear`, for a set that is refilled often.
  void SetFixedCapacity() { fixed_capacity_ = true; }
  /// Whether `Add` reports a refused member; it does at first.
  void SetShowMessages(bool show) { show_messages_ = show; }

  /// Leaves the style, the visibility and the route ends as they are.
  void Clear();
  /// Widens the box by a point, line or area. For a link the caller does, with `WidenBox`.
  void Add(const MapObject& object);
  /// Adds a link and widens the box by its limits.
  void AddLink(const MapObject& link);
  void WidenBox(const DotBox& box) { box_.Widen(box); }

  int GetCount() const { return static_cast<int>(members_.size()); }
  /// In the order of adding.
  std::span<const MapObject> Members() const { return members_; }
  const DotBox& Box() const { return box_; }

  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool IsVisible() const { return visible_; }

  /// Restores the default style, a blue line with a white core, and forgets the route ends.
  void InitStyle();
  void SetStyle(const DrawStyle& style);
  const DrawStyle& GetStyle() const { return style_; }

  /// Clamps the percents to 0..100 and the directions to -1..1.
  void SetRouteEnds(const RouteEnds& ends);
  const RouteEnds& GetRouteEnds() const { return route_ends_; }
  bool HasRouteEnds() const { return route_ends_.present; }

  /// Whether the set looks different than at the last `BeginDraw`.
  bool IsChanged() const { return changed_; }
  /// Whether the set is in the display's current picture.
  bool IsDrawn() const { return drawn_; }
  void ClearDrawn() { drawn_ = false; }
  /// True when the caller is to draw the set now: it is visible, has members and is not drawn yet.
  bool BeginDraw();

 private:
  void SetVisible(bool visible);
  void Report(TextView problem) const;
  void NoteChangedLook();

  std::vector<MapObject> members_;
  DotBox box_;
  DrawStyle style_;
  RouteEnds route_ends_;
  bool fixed_capacity_ = false;
  bool show_messages_ = true;
  bool visible_ = false;
  bool changed_ = false;
  bool drawn_ = false;
};

}  // namespace wendomarix
