/*
 * Writes OpenStreetMap files into a temporary folder and reads them back with `ReadOsmFile`,
 * checking what is read and how failures are worded. Small functions put the XML together, and
 * `TwelveStreets` makes a whole town whose objects can be written in different orders. The
 * fixture's `Read` gives the data, while its `ErrorOf` turns a thrown `BuildError` into text to
 * compare. One test carries the data on through `BuildMap` and opens the result.
 */
#include "mapbuild/source/osm_reader.h"

#include <gmock/gmock.h>

#include "mapbuild/build_error.h"
#include "mapbuild/map_builder.h"
#include "mapbuild/map_folder.h"
#include "mapbuild/opened_map.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "support/scratch.h"

namespace wendomarix::mapbuild {
namespace {

std::string Osm(std::string_view objects) { return R"(<osm version="0.6">)" + std::string(objects) + "</osm>"; }

// `std::to_string` writes six decimals, which is enough to keep the grid's steps of 0.002 degrees
// apart.
std::string Node(int id, double longitude, double latitude) {
  return R"(<node id=")" + std::to_string(id) + R"(" lon=")" + std::to_string(longitude) + R"(" lat=")" +
         std::to_string(latitude) + R"("/>)";
}

std::string Way(int id, const std::vector<int>& nodes, std::string_view tags = {}) {
  std::string way = R"(<way id=")" + std::to_string(id) + R"(">)";
  for (const int node : nodes) way += R"(<nd ref=")" + std::to_string(node) + R"("/>)";
  return way + std::string(tags) + "</way>";
}

std::string Road(std::string_view name) {
  return R"(<tag k="highway" v="residential"/><tag k="name" v=")" + std::string(name) + R"("/>)";
}

/// Twelve streets on a grid of six by six nodes, and a park whose outline is a way of its own.
struct TwelveStreets {
  static constexpr int kSide = 6;
  static constexpr double kStepDegrees = 0.002;
  // Ids count along the rows from 1: row 1, column 2 is 1 + 1 * 6 + 2 = 9, and the last node is
  // 36.
  static int NodeAt(int row, int column) { return 1 + row * kSide + column; }

  TwelveStreets() {
    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) {
        nodes.push_back(Node(NodeAt(row, column), 10 + column * kStepDegrees, 50 + row * kStepDegrees));
      }
    }
    // Each round adds one row and one column, so the way ids run 100, 200, 101, 201 and so on, not
    // in rising order even when the ways are written as they stand.
    for (int line = 0; line < kSide; ++line) {
      std::vector<int> across, along;
      for (int step = 0; step < kSide; ++step)
        across.push_back(NodeAt(line, step)), along.push_back(NodeAt(step, line));
      ways.push_back(Way(100 + line, across, Road("Row " + std::to_string(line))));
      ways.push_back(Way(200 + line, along, Road("Column " + std::to_string(line))));
    }
    // The outline runs through nodes 8, 9, 15, 14 and back to 8. It has no tags of its own; only
    // the relation says that it is a park.
    ways.push_back(Way(300, {NodeAt(1, 1), NodeAt(1, 2), NodeAt(2, 2), NodeAt(2, 1), NodeAt(1, 1)}));
    relation = R"(<relation id="1"><member type="way" ref="300" role="outer"/>)"
               R"(<tag k="type" v="multipolygon"/><tag k="leisure" v="park"/></relation>)";
  }

  /// The objects in this order: 'n' all nodes, 'N' all nodes by falling id, 'a' and 'b' the first and the second half
  /// of them, 'w' the ways, 'r' the relation.
  std::string File(std::string_view order) const {
    std::string objects;
    // Takes its iterators as `auto` because 'N' passes reverse ones.
    const auto add = [&](auto first, auto last) {
      for (auto object = first; object != last; ++object) objects += *object;
    };
    for (const char part : order) {
      if (part == 'n') add(nodes.begin(), nodes.end());
      if (part == 'N') add(nodes.rbegin(), nodes.rend());
      if (part == 'a') add(nodes.begin(), nodes.begin() + nodes.size() / 2);
      if (part == 'b') add(nodes.begin() + nodes.size() / 2, nodes.end());
      if (part == 'w') add(ways.begin(), ways.end());
      if (part == 'r') objects += relation;
    }
    return Osm(objects);
  }

  std::vector<std::string> nodes;
  std::vector<std::string> ways;
  std::string relation;
};

/// The ways and areas as positions and tags, whichever order the nodes were numbered in.
std::vector<std::string> Contents(const SourceData& data) {
  const auto way = [&](int index) {
    std::string text(data.ways[index].tags.Bytes());
    for (const int node : data.ways[index].nodes) {
      text += " " + std::to_string(data.nodes[node].longitude) + "," + std::to_string(data.nodes[node].latitude);
    }
    return text;
  };
  std::vector<std::string> contents;
  for (size_t index = 0; index < data.ways.size(); ++index) contents.push_back(way(static_cast<int>(index)));
  for (const SourceData::Multipolygon& area : data.multipolygons) {
    std::string text(area.tags.Bytes());
    for (const int outer : area.outer_ways) text += " outer " + way(outer);
    for (const int inner : area.inner_ways) text += " inner " + way(inner);
    contents.push_back(text);
  }
  return contents;
}

class OsmReader : public testing::Test {
 protected:
  SourceData Read(std::string_view content, const char* file_name = "town.osm") const {
    WriteWholeFile(temp_ / file_name, ByteView(content));
    return ReadOsmFile(temp_ / file_name);
  }

  /// The error that reading the file gives, after its name.
  std::string ErrorOf(const char* file_name) const {
    // The message is expected to name the file. If it starts otherwise it is returned whole, so
    // that the comparison fails and shows it.
    const std::string path = temp_ / file_name;
    try {
      ReadOsmFile(path);
    } catch (const BuildError& error) {
      const std::string text = error.what(), start = "cannot read " + path + ": ";
      return text.starts_with(start) ? text.substr(start.size()) : text;
    }
    return "no error";
  }
  // A lone string literal picks the overload above, which takes it as the name of a file and
  // writes nothing. A `std::string` comes here and is taken as content.
  std::string ErrorOf(std::string_view content, const char* file_name = "town.osm") const {
    WriteWholeFile(temp_ / file_name, ByteView(content));
    return ErrorOf(file_name);
  }

  TempFolder temp_;
};

// Reading with the nodes first, then the ways and the relation, gives the yardstick. The other
// orders put ways before their nodes, the relation before its way, ways between the two halves of
// the nodes, or nodes by falling id.
TEST_F(OsmReader, ReadsAFileInAnyOrderWhole) {
  const TwelveStreets town;
  const SourceData sorted = Read(town.File("nwr"));
  // Six rows, six columns and the outline of the park.
  ASSERT_EQ(sorted.ways.size(), 13);
  ASSERT_EQ(sorted.multipolygons.size(), 1);
  for (const char* order : {"wnr", "rwn", "nrw", "awbr", "Nwr"}) {
    const SourceData read = Read(town.File(order));
    EXPECT_EQ(Contents(read), Contents(sorted)) << order;
    // A way that comes before its nodes must wait for them and not be cut as if they were missing.
    EXPECT_EQ(read.cut_ways, 0) << order;
  }

  const BuiltMap map = BuildMap(Read(town.File("wnr")), {.title = "Town"});
  WriteMapFolder(temp_ / "map", map.files);
  // The temporary `OpenedMap` lives to the end of this statement, and its destructor then checks
  // for messages. The park has no name and adds no street.
  EXPECT_EQ(OpenedMap(temp_ / "map").map.Names().GetStreetCount(), 12);
}

TEST_F(OsmReader, RefusesAnObjectThatComesTwice) {
  const std::string road = Road("Mill Lane");
  const std::string nodes = Node(1, 10, 50) + Node(2, 10.01, 50);
  const std::string park =
      R"(<relation id="5"><member type="way" ref="1"/><tag k="type" v="multipolygon"/></relation>)";
  // The copies come side by side in some cases and with another object between them in others. The
  // second node 1 has a different position and the second way 3 runs the other way, so it is the
  // id alone that makes a duplicate.
  const std::pair<std::string, std::string> cases[] = {
      {Node(1, 10, 50) + Node(1, 10.02, 50) + Node(2, 10.01, 50) + Way(1, {1, 2}, road), "node 1"},
      {Node(2, 10.01, 50) + Node(1, 10, 50) + Node(2, 10.02, 50) + Way(1, {1, 2}, road), "node 2"},
      {nodes + Way(1, {1, 2}, road) + Way(1, {1, 2}, road), "way 1"},
      {nodes + Way(3, {1, 2}, road) + Way(1, {1, 2}, road) + Way(3, {2, 1}, road), "way 3"},
      {nodes + Way(1, {1, 2, 1}) + park + park, "relation 5"},
  };
  for (const auto& [objects, object] : cases) {
    EXPECT_EQ(
        ErrorOf(Osm(objects)),
        "it holds " + object + " twice, but a map needs each object once (osmium merge joins overlapping extracts)");
  }
  // A way cut where its nodes are missing is still one way.
  const SourceData cut = Read(Osm(nodes + Node(3, 10.02, 50) + Way(1, {1, 2, 9, 2, 3}, road) + park));
  EXPECT_EQ(cut.ways.size(), 2);
  ASSERT_EQ(cut.multipolygons.size(), 1);
  EXPECT_THAT(cut.multipolygons[0].outer_ways, testing::ElementsAre(0, 1));
}

TEST_F(OsmReader, SaysInWordsWhyAFileCannotBeRead) {
  const std::string way = Way(1, {1, 2}, Road("Mill Lane"));
  const std::string osm = Osm(Node(1, 10, 50) + Node(2, 10.01, 50) + way);
  // Puts the given node 1 in front of a sound node 2 and a way that uses both, so the fault lies
  // in that node alone.
  const auto with_node = [&](std::string_view node) { return Osm(std::string(node) + Node(2, 10.01, 50) + way); };
  const struct {
    std::string content;
    const char* error;
    const char* file_name = "town.osm";
  } cases[] = {
      {"", "it is empty"},
      {"a town", "it is not well-formed XML at line 1, column 0"},
      {"<osm version=\"0.6\">\n<node id=\"1\"></way></osm>", "it is not well-formed XML at line 2, column 15"},
      {osm.substr(0, 60), "it ends early, at line 1, column 19"},
      {"<html><body/></html>", "it is XML, but not OpenStreetMap data"},
      {R"(<osm version="0.5"/>)", "its OpenStreetMap XML is of another version than 0.6"},
      {R"(<osm/>)", "its OpenStreetMap XML does not say its version"},
      {R"(<osmChange version="0.6"/>)",
       "it holds changes or history, but a map is made from an extract of the data as it is", "town.osc"},
      {with_node(R"(<node id="1"/>)"), "node 1 has no position"},
      {with_node(R"(<node id="1" lon="10" lat="95"/>)"), "node 1 lies off the Earth"},
      {with_node(R"(<node id="1" lon="-180.5" lat="50"/>)"), "node 1 lies off the Earth"},
      {with_node(R"(<node id="1" lon="nan" lat="50"/>)"),
       "it holds a position that is not a longitude and latitude in degrees"},
      {with_node(R"(<node id="1" lon="10" lat="5e9"/>)"),
       "it holds a position that is not a longitude and latitude in degrees"},
      {with_node(R"(<node id="one" lon="10" lat="50"/>)"), "it holds an id or a number that is not a valid integer"},
      {"no map data", "its .pbf data is damaged or cut short", "town.osm.pbf"},
      // A sound block header before compressed data that do not decompress.
      {std::string("\0\0\0\x0D\x0A\x09OSMHeader\x18\x07\x10\x05\x1A\x03xyz", 25),
       "its .pbf data is damaged or cut short", "town.osm.pbf"},
      {"\x1F\x8B\x08 cut short", "its gzip data is damaged or cut short", "town.osm.gz"},
      {osm, "its name must end in .osm, .osm.gz or .osm.pbf", "town.txt"},
      {osm, "its name must end in .osm, .osm.gz or .osm.pbf", "town.osm.bz2"},
      {osm, "its name must end in .osm, .osm.gz or .osm.pbf", "town.osm.pbf.gz"},
  };
  for (const auto& [content, error, file_name] : cases) EXPECT_EQ(ErrorOf(content, file_name), error) << content;

  EXPECT_EQ(ErrorOf("missing.osm"), "there is no such file");
  MakeFolder(temp_ / "folder.osm");
  EXPECT_EQ(ErrorOf("folder.osm"), "it is a folder");
}

}  // namespace
}  // namespace wendomarix::mapbuild
