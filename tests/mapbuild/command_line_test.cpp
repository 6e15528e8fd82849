/*
 * Runs the map builder through its command entry point and checks exit codes, messages and the
 * files it leaves in the map folder. Run writes a small OSM text to a temporary folder and calls
 * the builder, and Files takes a snapshot of the output folder, so tests can compare whole folders
 * before and after. The later tests concern rebuilding over an existing map: user files survive,
 * stale files vanish, and a failed run changes nothing.
 */
#include "mapbuild/command_line.h"

#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "mapbuild/opened_map.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"

namespace wendomarix {
namespace {

using testing::HasSubstr;
using testing::Key;
using testing::UnorderedElementsAre;

/// A road through two nodes, a third that is missing, and the last node again.
std::string Osm(std::string_view tags, std::string_view first = R"(lon="10" lat="50")",
                std::string_view second = R"(lon="10.01" lat="50")") {
  // Node 2 stands before node 1, so the builder cannot rely on nodes being sorted by their ids.
  return R"(<osm version="0.6"><node id="2" )" + std::string(second) + R"(/><node id="1" )" + std::string(first) +
         R"(/><way id="1"><nd ref="1"/><nd ref="2"/><nd ref="3"/><nd ref="2"/>)" + std::string(tags) + "</way></osm>";
}

const std::string kRoad = R"(<tag k="highway" v="primary"/><tag k="name" v="Łąka"/>)";
// The toll tag makes the builder write WCE_A.TRL, a file that a build from kRoad does not have.
// Tests use this to tell the two maps apart.
const std::string kTollRoad = kRoad + R"(<tag k="toll" v="yes"/>)";

class MapBuildCommand : public testing::Test {
 protected:
  int Run(std::string_view input, std::vector<std::string> options = {}, const char* file_name = "village.osm") {
    // Empty input writes nothing, which lets a test name a file that does not exist.
    if (!input.empty()) WriteWholeFile(temp_ / file_name, ByteView(input));
    options.insert(options.begin(), {temp_ / file_name, folder_});
    // Both streams are emptied so that the checks see the messages of this run alone.
    out_.str("");
    errors_.str("");
    return mapbuild::RunMapBuild(options, out_, errors_);
  }

  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      // An entry that cannot be read is listed with empty contents, so its name still takes part
      // in comparisons.
      files[entry.path().filename()] = ByteView(ReadWholeFile(entry).value_or(Bytes())).Chars();
    }
    return files;
  }

  TempFolder temp_;
  Path folder_ = temp_ / "maps" / "village";
  std::ostringstream out_, errors_;
};

TEST_F(MapBuildCommand, BuildsWithDefaultsOrOptions) {
  ASSERT_EQ(Run(Osm(kRoad)), 0) << errors_.str();
  EXPECT_THAT(out_.str(), HasSubstr("parts of 1 ways"));
  const auto plain = Files();
  // Without --title the map is named after the input file, less its extension.
  EXPECT_EQ(plain.at("WCE.TXT"), "village");
  EXPECT_EQ(OpenedMap(folder_).map.GetGraphOption(), 1);
  // The default code page has no Ł or ą, so the name is stored and found as "Laka". With code page
  // 1250 below, the accents stay.
  EXPECT_EQ(OpenedMap(folder_).Street(u"Laka"), 1);

  ASSERT_EQ(Run(Osm(kRoad), {"--title", "Wieś", "--left-hand", "--code-page", "1250"}), 0) << errors_.str();
  EXPECT_EQ(Files().at("WCE.TXT"), "Wie\x9C");
  EXPECT_EQ(OpenedMap(folder_).map.GetGraphOption(), 0);
  EXPECT_EQ(OpenedMap(folder_).Street(u"Łąka"), 1);
  EXPECT_NE(Files().at("WCE_A.POI").substr(0, 128), plain.at("WCE_A.POI").substr(0, 128)) << "the identity";
  ASSERT_EQ(Run(Osm(kRoad), {"--address-order", "number-first"}), 0) << errors_.str();
  EXPECT_NE(Files().at("WCE_A.POI").substr(0, 128), plain.at("WCE_A.POI").substr(0, 128)) << "the identity";

  // The same input and options must give the same bytes, even after builds with other options in
  // the same folder.
  ASSERT_EQ(Run(Osm(kRoad)), 0);
  EXPECT_EQ(Files(), plain);
}

TEST_F(MapBuildCommand, ARebuildKeepsTheUsersFilesAndDropsItsOwnStaleOnes) {
  ASSERT_EQ(Run(Osm(kTollRoad), {"--backbone"}), 0);
  EXPECT_THAT(Files(), testing::IsSupersetOf({Key("WCE_A.TRL"), Key("wce_b1.dat"), Key("wce_b2.dat")}));
  // The replacement has the size of the default file but other contents. A rebuild keeps a POI.INI
  // of that size and, as the last step shows, puts the defaults back when it is one byte longer.
  const std::string defaults = Files().at("POI.INI"), chosen(defaults.size(), 1), old_map = Files().at("WCE_A.MAP");
  WriteWholeFile(folder_ / "POI.INI", ByteView(chosen));
  WriteWholeFile(folder_ / "PREVIOUS.DAT", ByteView(chosen));
  // The old map stays open across the rebuild. Its view must still show the old bytes, so the
  // builder has to put a new file in place rather than overwrite the mapped one.
  const MappedFile in_use = MappedFile::Open(folder_ / "WCE_A.MAP").value();

  ASSERT_EQ(Run(Osm(kRoad)), 0);
  // The toll and backbone files of the first build are gone, while PREVIOUS.DAT, which the builder
  // did not write, remains.
  EXPECT_THAT(Files(), UnorderedElementsAre(Key("WCE_A.MAP"), Key("WCE_A.TAB"), Key("WCE_A.DAT"), Key("WCE_A.POI"),
                                            Key("WCE.TXT"), Key("POI.INI"), Key("PREVIOUS.DAT")));
  EXPECT_EQ(Files().at("POI.INI"), chosen);
  EXPECT_EQ(in_use.View().Chars(), old_map);

  WriteWholeFile(folder_ / "POI.INI", ByteView(chosen + '\1'));
  ASSERT_EQ(Run(Osm(kRoad)), 0);
  EXPECT_EQ(Files().at("POI.INI"), defaults);
}

TEST_F(MapBuildCommand, ANamedRoadShorterThanADotIsLeftOut) {
  // Node 3 lies where node 2 does, and node 4 a fifth of a metre north of it.
  const std::string nodes = R"(<node id="1" lon="10" lat="50"/><node id="2" lon="10.01" lat="50"/>
      <node id="3" lon="10.01" lat="50"/><node id="4" lon="10.01" lat="50.0000018"/>
      <node id="5" lon="10.0098" lat="50.0002"><tag k="addr:housenumber" v="1"/><tag k="addr:street" v="Tiny Lane"/>
      </node><way id="1"><nd ref="1"/><nd ref="2"/><tag k="highway" v="residential"/><tag k="name" v="Long Road"/>
      </way>)";
  const std::string tiny = R"(<tag k="highway" v="residential"/><tag k="name" v="Tiny Lane"/>)";
  // The four roads are one node twice, two nodes at the same spot, two nodes a fifth of a metre
  // apart, and a way there and back.
  for (const char* tiny_nodes : {R"(<nd ref="2"/><nd ref="2"/>)", R"(<nd ref="2"/><nd ref="3"/>)",
                                 R"(<nd ref="2"/><nd ref="4"/>)", R"(<nd ref="3"/><nd ref="4"/><nd ref="3"/>)"}) {
    ASSERT_EQ(Run(R"(<osm version="0.6">)" + nodes + R"(<way id="2">)" + tiny_nodes + tiny + "</way></osm>"), 0)
        << errors_.str();
    EXPECT_THAT(out_.str(), HasSubstr("1 streets, 0 house numbers")) << tiny_nodes;
    // Node 5 is addressed to Tiny Lane, which gets no street, so the house is counted among those
    // left out.
    EXPECT_THAT(out_.str(), HasSubstr("1 house numbers that are not numeric or far from their street"));
    const OpenedMap opened(folder_);
    EXPECT_EQ(opened.Street(u"Tiny Lane"), 0) << tiny_nodes;
    EXPECT_EQ(opened.Street(u"Long Road"), 1) << tiny_nodes;
  }
}

TEST_F(MapBuildCommand, BadInputGivesOneErrorAndLeavesTheMapAlone) {
  // The first map has tolls and the cases mostly use kRoad, so a build that went ahead by mistake
  // would change the set of files.
  ASSERT_EQ(Run(Osm(kTollRoad)), 0);
  const auto before = Files();
  const struct {
    std::string input;
    const char* error;
    std::vector<std::string> options = {};
    const char* file_name = "village.osm";
  } cases[] = {
      {"", "cannot read", {}, "missing.osm"},
      {Osm(kRoad).substr(0, 100), "cannot read"},
      {"no map data", "cannot read", {}, "village.osm.pbf"},
      {"\x1F\x8B\x08 cut short", "cannot read", {}, "village.osm.gz"},
      {Osm(kRoad, R"(lon="10" lat="95")"), "node 1 lies off the Earth"},
      {Osm(""), "no roads"},
      {Osm(R"(<tag k="highway" v="footway"/>)"), "no roads"},
      {Osm(kRoad, R"(lon="179.9" lat="50")", R"(lon="-179.9" lat="50")"), "longitude 180"},
      {Osm(kRoad, R"(lon="10" lat="45")"), "too large"},
      {Osm(kRoad), "title", {"--title", std::string(513, 'x')}},
      {Osm(kRoad), "needs a value", {"--title"}},
      {Osm(kRoad), "unknown code page", {"--code-page", "65001"}},
      {Osm(kRoad), "unknown option", {"--fast"}},
      {Osm(kRoad), "unknown address order", {"--address-order", "first"}},
  };
  // Each case must fail with a single line of error text. Two of them turn on distance: 179.9 to
  // -179.9 crosses longitude 180, and a road from latitude 45 to 50 makes the map too large.
  for (const auto& [input, error, options, file_name] : cases) {
    EXPECT_NE(Run(input, options, file_name), 0) << error;
    EXPECT_THAT(errors_.str(), HasSubstr(error));
    EXPECT_EQ(std::ranges::count(errors_.str(), '\n'), 1) << error;
    EXPECT_EQ(Files(), before) << error;
  }
  // Run always supplies both paths, so empty ones are passed to the builder directly.
  for (const std::vector<std::string>& paths : {std::vector<std::string>{"", folder_}, {temp_ / "village.osm", ""}}) {
    errors_.str("");
    EXPECT_NE(mapbuild::RunMapBuild(paths, out_, errors_), 0);
    EXPECT_THAT(errors_.str(), HasSubstr("expected an input file and a map folder"));
  }
}

TEST_F(MapBuildCommand, AFailedWriteLeavesTheMapAlone) {
  ASSERT_EQ(Run(Osm(kTollRoad)), 0);
  // A folder with this name blocks the new data file from being written. The snapshot is taken
  // afterwards and so includes it. No other file may be replaced before the failure shows.
  MakeFolder(folder_ / "WCE_A.DAT.new");
  const auto before = Files();
  EXPECT_NE(Run(Osm(kRoad)), 0);
  EXPECT_THAT(errors_.str(), HasSubstr("cannot write"));
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace wendomarix
