#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "mapdb/map_page.h"
#include "platform/gfx/geometry.h"

namespace wendomarix {

/// Where the name of a drawn object would go.
struct LabelAnchor {
  Point position;  ///< In the raster.
  bool vertical = false;
  int index = 0;  ///< The object within its page; for a simplified road, its name's position in the name pool.
};

/// The middle point of a line, or halfway between its two middle points. The line must not be empty.
Point MiddleOf(std::span<const Point> points);

/// The label anchors of one picture, page by page. The page stage adds them and the label stage reads them.
class CERkMapLabels {
 public:
  /// A page is granted room for so many anchors at a time, and keeps it for as long as the store lives.
  static constexpr std::size_t kGrant = 20'000;
  static constexpr std::size_t kTotalCapacity = 500'000;

  /// `pages` ascend by code. Anchors must lie on a raster of that size, its far edges included.
  CERkMapLabels(std::span<const PageDesc> pages, Size raster_size);

  /// False, after a message, for an unknown code. There is no current page then.
  bool SetCurrentPage(std::uint32_t code);
  /// Adds to the current page. An anchor off the raster, or one for which no room is left, is dropped.
  void AddLabel(const LabelAnchor& anchor);
  /// Those of the current page, in the order of adding.
  std::span<const LabelAnchor> GetLabels() const;
  /// Empties all pages.
  void ResetCounts();

 private:
  struct Page {
    std::uint32_t code = 0;
    std::size_t capacity = 0;
    std::vector<LabelAnchor> anchors;
  };

  bool GrowCurrentPage();

  std::vector<Page> pages_;
  Page* current_ = nullptr;
  Rect raster_;
  std::size_t total_capacity_ = 0;
  bool reported_full_ = false;
};

}  // namespace wendomarix
