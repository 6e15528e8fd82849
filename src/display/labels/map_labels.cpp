/*
 * Collects label anchors page by page for one raster. `SetCurrentPage` selects the page that
 * `AddLabel` fills and `GetLabels` reads; without a selected page, adding does nothing and reading
 * gives an empty span. Room is granted to pages in fixed steps from one shared total.
 */
#include "display/labels/map_labels.h"

#include <algorithm>
#include <utility>

#include "mapdb/map_host.h"

namespace wendomarix {

Point MiddleOf(std::span<const Point> points) {
  // An odd count takes the same point twice, and an even one averages the middle two: indices 1
  // and 2 of four points. The span must not be empty, as the unsigned `size() - 1` would wrap
  // around.
  const Point sum = points[(points.size() - 1) / 2] + points[points.size() / 2];
  return {sum.x >> 1, sum.y >> 1};
}

CERkMapLabels::CERkMapLabels(std::span<const PageDesc> pages, Size raster_size)
    : raster_{0, 0, raster_size.width + 1, raster_size.height + 1} {
  for (const PageDesc& page : pages) pages_.push_back({.code = page.code});
}

bool CERkMapLabels::SetCurrentPage(std::uint32_t code) {
  // The binary search needs the pages in ascending order of code. The constructor keeps the order
  // it is given.
  const auto page = std::ranges::lower_bound(pages_, code, {}, &Page::code);
  current_ = page != pages_.end() && page->code == code ? &*page : nullptr;
  if (!current_) ShowMapMessage(u"Page code not found!", u"SetCurrentPage Error:");
  return current_ != nullptr;
}

void CERkMapLabels::AddLabel(const LabelAnchor& anchor) {
  if (!current_ || !raster_.Contains(anchor.position)) return;
  if (current_->anchors.size() < current_->capacity || GrowCurrentPage()) current_->anchors.push_back(anchor);
}

std::span<const LabelAnchor> CERkMapLabels::GetLabels() const {
  return current_ ? std::span(current_->anchors) : std::span<const LabelAnchor>();
}

// The granted capacity stays with each page, so the next picture can fill it again without new
// grants.
void CERkMapLabels::ResetCounts() {
  for (Page& page : pages_) page.anchors.clear();
}

bool CERkMapLabels::GrowCurrentPage() {
  if (total_capacity_ + kGrant > kTotalCapacity) {
    // A box for each dropped anchor of each picture would leave no way to use the program.
    if (!std::exchange(reported_full_, true)) ShowMapMessage(u"Too many labels!", u"RkMapLabels Error:");
    return false;
  }
  total_capacity_ += kGrant;
  current_->capacity += kGrant;
  return true;
}

}  // namespace wendomarix
