/*
 * Keeps a highlight set: its members, the box around them, the style, the route ends and the flags
 * that steer redrawing. Changes to the set raise changed_, and BeginDraw lowers it and hands out
 * the set for drawing once, until ClearDrawn is called. An empty set shows nothing, so a new style
 * or visibility alone does not mark it as changed.
 */
#include "mapdb/marked_collections.h"

#include <algorithm>

#include "mapdb/links/link_geometry.h"
#include "mapdb/map_host.h"

namespace wendomarix {
namespace {

constexpr DrawStyle kDefaultStyle = {
    .shape = 6,
    .size_a = 8,
    .size_b = 8,
    .passes = {{{true, {Color::FromRgb(0x0000FF), 6}}, {true, {kWhite, 2}}, {}}},
};

// Gives nothing for a page with link geometry, whose limits AddLink gets elsewhere. A point yields
// a box with both corners on the same dot; for lines and areas the box stored in the record is
// read.
std::optional<DotBox> ObjectBox(const MapObject& object) {
  using namespace map_format;
  const PageDesc& page = *object.page;
  if (page.HasLinkGeometry()) return std::nullopt;
  if (page.object_type == ObjectType::kPoints) {
    const DotPoint point = ReadPointRecord(page.data, object.index * point_record::kSize);
    return DotBox::Spanning(point, point);
  }
  if (page.object_type == ObjectType::kLines || page.object_type == ObjectType::kAreas) {
    return ReadCoarseBox(page.object_records, object.index * poly_record::kSize + poly_record::kBox);
  }
  return std::nullopt;
}

Direction ClampDirection(Direction direction) {
  return std::clamp(direction, Direction::kBackward, Direction::kForward);
}

}  // namespace

MarkedCollections::MarkedCollections() { InitStyle(); }

void MarkedCollections::Clear() {
  // Must come before the members are cleared: NoteChangedLook ignores an empty set, and the change
  // would be lost.
  NoteChangedLook();
  members_.clear();
  if (!fixed_capacity_) members_.shrink_to_fit();
  box_ = {};
}

void MarkedCollections::Add(const MapObject& object) try {
  changed_ = true;
  if (GetCount() == kMaxCount) return Report(u"Too much objects in collection!");
  // Takes the full room at once. Later calls find it already there, because Clear does not shrink
  // a set of fixed capacity.
  if (fixed_capacity_) members_.reserve(kMaxCount);
  members_.push_back(object);
  if (const std::optional<DotBox> box = ObjectBox(object)) WidenBox(*box);
} catch (const std::bad_alloc&) {
  // Drops the members added earlier as well, so the caller finds an empty set and not a partial
  // one.
  Clear();
  Report(u"No memory!");
}

void MarkedCollections::AddLink(const MapObject& link) {
  Add(link);
  if (const std::optional<DotBox> limits = GetLimitsForLink(link)) WidenBox(*limits);
}

void MarkedCollections::InitStyle() {
  style_ = kDefaultStyle;
  route_ends_ = {};
}

void MarkedCollections::SetStyle(const DrawStyle& style) {
  style_ = style;
  NoteChangedLook();
}

void MarkedCollections::SetRouteEnds(const RouteEnds& ends) {
  route_ends_ = {ends.present, ClampPercent(ends.start_percent), ClampPercent(ends.end_percent),
                 ClampDirection(ends.start_direction), ClampDirection(ends.end_direction)};
  NoteChangedLook();
}

bool MarkedCollections::BeginDraw() {
  // Lowered before the test, so a hidden or empty set also counts as seen by the display.
  changed_ = false;
  if (drawn_ || members_.empty() || !visible_) return false;
  drawn_ = true;
  return true;
}

void MarkedCollections::SetVisible(bool visible) {
  // Compares before assigning, so showing a set that is already visible does not cause a redraw.
  if (visible != visible_) NoteChangedLook();
  visible_ = visible;
}

void MarkedCollections::Report(TextView problem) const {
  if (show_messages_) ShowMapMessage(problem, u"MarkedCollections:", MapMessage::Icon::kError);
}

void MarkedCollections::NoteChangedLook() {
  if (!members_.empty()) changed_ = true;
}

}  // namespace wendomarix
