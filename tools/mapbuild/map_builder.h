#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mapbuild/content/address_order.h"
#include "mapbuild/roads/link_network.h"
#include "mapbuild/source/source_data.h"
#include "mapdb/projection.h"
#include "platform/os/bytes.h"
#include "platform/os/code_page.h"

namespace wendomarix::mapbuild {

struct BuildOptions {
  std::string title;  ///< UTF-8. Also the city of the streets for which no other is found.
  DrivingSide driving_side = DrivingSide::kRight;
  int code_page = kDefaultCodePage;
  bool with_backbone = false;
  AddressOrder address_order = AddressOrder::kOfRegion;  ///< Of the addresses of points of interest.
  /// For small drawings, which are seldom strongly connected: islands stay routable, levels stay as they are tagged,
  /// and ways are not joined.
  bool keep_as_drawn = false;
};

struct BuildCounts {
  int links = 0;
  int routable_links = 0;
  int roundabouts = 0;
  int mended_levels = 0;
  int cities = 0;
  int zips = 0;
  int streets = 0;
  int houses = 0;
  int exits = 0;
  int features = 0;
  int pois = 0;

  int island_links = 0;  ///< Drivable, but cut off and so not routable.
  int cut_ways = 0;
  int left_out_houses = 0;
};

struct MapFile {
  enum class Owner { kBuilder, kUser };

  std::string_view name;
  std::optional<Bytes> content;   ///< Nothing for a file that this map does without.
  Owner owner = Owner::kBuilder;  ///< The user's copy is kept for as long as its size fits.
};

struct BuiltMap {
  std::vector<MapFile> files;
  Projection projection;
  LinkNetwork network;  ///< A link's index is its number in the files.
  BuildCounts counts;
};

/// Is told of each stage as it begins.
using StageListener = std::function<void(std::string_view stage)>;

/// Makes the files of a map in memory. The same source and options give the same bytes. Throws `BuildError` when the
/// source has no roads or does not fit the formats.
BuiltMap BuildMap(
    const SourceData& source, const BuildOptions& options, const StageListener& on_stage = [](auto) {});

}  // namespace wendomarix::mapbuild
