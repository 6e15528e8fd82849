#pragma once

#include <optional>
#include <string_view>

#include "display/view/picture_view.h"
#include "mapdb/address/name_index.h"

namespace wendomarix {

/// A name to write on the map.
struct LabelName {
  int pool_position = 0;  ///< The same for every object of this name.
  std::string_view text;  ///< 8-bit; it lies in the mapped file.
};

/// Finds the names behind the label anchors of one page.
class LabelNames {
 public:
  LabelNames(const MapList& map, const PageDesc& page, const PictureView& view);

  /// Takes a `LabelAnchor::index`. Gives nothing for an object without a name, and for entrances and exits of roads.
  std::optional<LabelName> Find(int index) const;

 private:
  int RoadNamePosition(int index) const;
  int ObjectNamePosition(int index) const;

  NameIndex names_;
  const PageDesc& page_;
  const PictureView& view_;
  int first_link_ = kNoLine;  ///< The global number of link 0 of a road page that is drawn in full.
};

}  // namespace wendomarix
