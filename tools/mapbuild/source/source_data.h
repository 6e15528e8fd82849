#pragma once

#include <vector>

#include "mapbuild/source/tags.h"
#include "records/geo_point.h"

namespace wendomarix::mapbuild {

/// What a map is made from: OpenStreetMap's model, with indexes in place of its ids.
struct SourceData {
  struct TaggedNode {
    int node = 0;
    Tags tags;
  };
  struct Way {
    std::vector<int> nodes;  ///< At least two.
    Tags tags;
  };
  /// An area that is outlined by several ways.
  struct Multipolygon {
    std::vector<int> outer_ways;
    std::vector<int> inner_ways;
    Tags tags;
  };

  int AddNode(GeoPoint position, Tags tags = {}) {
    const int node = static_cast<int>(nodes.size());
    nodes.push_back(position);
    if (!tags.IsEmpty()) tagged_nodes.push_back({node, std::move(tags)});
    return node;
  }

  std::vector<GeoPoint> nodes;
  std::vector<TaggedNode> tagged_nodes;
  std::vector<Way> ways;
  std::vector<Multipolygon> multipolygons;
  int cut_ways = 0;  ///< How many ways of the input lacked some of their nodes.
};

}  // namespace wendomarix::mapbuild
