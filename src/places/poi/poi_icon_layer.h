#pragma once

#include <optional>
#include <span>
#include <vector>

#include "mapdb/poi/poi_database.h"
#include "platform/gfx/draw_context.h"

namespace wendomarix {

class CMapCanvas;

/// The icons of a search's results on the map, thinned out so that none covers another.
class PoiIconLayer {
 public:
  /// The selected result comes first, and then the others in their order.
  void Place(const CMapCanvas& canvas, const CPoiDatabase& pois, std::span<const PoiResult> results, int selected);
  /// The selected result gets a frame.
  void Draw(DrawContext& context, const Surface& icon) const;
  /// The number of the result whose icon lies there.
  std::optional<int> FindAt(Point point) const;

 private:
  struct PlacedIcon {
    int number = 0;
    Point centre;
  };

  std::optional<int> FindWithin(Point point, int reach) const;

  std::vector<PlacedIcon> icons_;
  int selected_ = 0;
};

}  // namespace wendomarix
