// Writes the first inputs of every fuzz target, one folder each, from what the program itself writes: a map from the
// real builder, records, lists and tracks from their own writers, and the built package.
//
// Usage: fuzz_seeds FOLDER

#include <fmt/core.h>

#include <cstdio>
#include <vector>

#include "drivesim/receiver.h"
#include "foundation/settings/settings_file.h"
#include "fuzz_input.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"
#include "records/record_files.h"
#include "records/record_format.h"
#include "route/avoid/avoid_roads_manager.h"
#include "route/graph/graph_format.h"
#include "support/build_folders.h"
#include "support/install_tree.h"
#include "support/navigator.h"
#include "support/test_map.h"

namespace wendomarix {
namespace {

// The inputs of one target. The constructor makes the folder, so adding an input only has to write
// a file.
class SeedFolder {
 public:
  SeedFolder(const Path& root, std::string_view target) : folder_(root / target) { MakeFolder(folder_); }

  void Add(std::string_view name, ByteView bytes) const { WriteWholeFile(folder_ / name, bytes); }
  // A file that cannot be read adds no seed and raises no error.
  void AddFile(std::string_view name, const Path& file) const {
    if (const std::optional<Bytes> bytes = ReadWholeFile(file)) Add(name, *bytes);
  }

 private:
  Path folder_;
};

// An unreadable file counts as empty, so it keeps its place among the joined parts and the parts
// after it do not shift.
Bytes Read(const Path& path) { return ReadWholeFile(path).value_or(Bytes()); }

AddressRecord Place(const TestMap& map, char letter, std::u16string_view name) {
  // The road position needs a link, which takes two different points: A is paired with B, the
  // other letters with A.
  const int line = map.LinkBetween(letter, letter == 'A' ? 'B' : 'A', 0);
  return {.kind = u"Address",
          .name = Text(name),
          .street = u"High Street",
          .city = u"Town",
          .country = u"Portugal",
          .point = {.located = true,
                    .point = map.At(letter),
                    .road_point = map.At(letter),
                    .position = {line, Direction::kEither, 40}}};
}

// The parts must be joined in the order in which the targets split them: map, table and points of
// interest for one, road graph, backbone graph and backbone table for the other.
void WriteMapSeeds(const Path& root, const TestMap& map) {
  const SeedFolder maps(root, "map_files_fuzz");
  maps.Add("town", JoinParts({Read(map.MapPath()), Read(map.TabPath()), Read(map.PoiPath())}));
  const SeedFolder graphs(root, "road_graph_fuzz");
  graphs.Add("town", JoinParts({Read(map.GraphPath()), Read(map.Folder() / backbone_format::kGraphFileName),
                                Read(map.Folder() / backbone_format::kTableFileName)}));
}

void WriteRecordSeeds(const Path& root, const TestMap& map) {
  const SeedFolder records(root, "record_files_fuzz");
  ByteWriter places;
  for (const char letter : {'A', 'B', 'C'}) WriteAddressRecord(places, Place(map, letter, u"Home"));
  records.Add("three_places", places.View());
  // A third of the bytes is one whole record only while the three records are equally long. They
  // share all their texts and differ just in point and line, so a name that varied in length would
  // break the cut.
  records.Add("one_place", ByteView(places.View()).Sub(0, places.Size() / 3));
  // The writer of name files needs a path, so the file is made in the scratch folder first and
  // copied from there.
  const Path names = FuzzFolder() / "FAVORITES.ini";
  const Text categories[] = {u"MY FAVORITES", u"Work"};
  WriteNameFile(names, categories);
  records.AddFile("favorites_ini", names);
}

// Lets the manager itself write the two list files, which take their names from map_name, and
// joins them behind the toll file in the order that the avoid target expects. Save has to come
// before the files are read back.
void WriteAvoidSeeds(const Path& root, const TestMap& map) {
  const Path folder = FuzzFolder() / "ForLinks";
  CAvoidRoadsManager manager({.list_folder = folder, .map_name = u"town", .toll_file = map.Folder() / kTollFileName});
  const int group = manager.AddDefaultGroup();
  manager.AddRoad(group, 1, 1, u"High Street");
  manager.AddRoad(manager.AddGroup(u"Bridges"), 1, 2, u"Low Road");
  manager.Save();
  const SeedFolder avoid(root, "avoid_files_fuzz");
  avoid.Add("town",
            JoinParts({Read(map.Folder() / kTollFileName), Read(folder / "town.cos"), Read(folder / "town.los")}));
}

void WriteReceiverSeeds(const Path& root, const TestMap& map) {
  const SeedFolder receiver(root, "receiver_fuzz");
  const SeedFolder tracks(root, "track_fuzz");
  std::vector<drivesim::Fix> fixes;
  for (int i = 0; i < 4; ++i) {
    // Four fixes, one second apart, at 0, 0.25, 0.5 and 0.75 of the way from A to B. The divisor
    // is 4.0 because whole-number division would put them all at A.
    fixes.push_back(
        {.utc_ms = 1'700'000'000'000 + i * 1000, .position = map.Between('A', 'B', i / 4.0), .east_mps = 10});
  }
  // The receiver target takes its protocol from the first byte: odd means NMEA, even means SiRF.
  // AtEnd puts what follows behind that byte instead of over it.
  ByteWriter nmea{Bytes{1}}, sirf{Bytes{0}};
  nmea.AtEnd(), sirf.AtEnd();
  for (const drivesim::Fix& fix : fixes) nmea.Chars(drivesim::ToNmea(fix)), sirf.Raw(drivesim::ToSirf(fix));
  receiver.Add("nmea", nmea.View());
  receiver.Add("sirf", sirf.View());
  tracks.Add("drive", drivesim::ToTrack(fixes));
}

void WriteInstallationSeeds(const Path& root) {
  const InstallTree installation;
  const SeedFolder package(root, "package_fuzz");
  // The leading number is the file's index in the package target's table: 0 for the texts, 1 for
  // the interface elements and 2, further down, for the voice's phrases. Reordering that table
  // means changing these numbers too.
  for (const auto& [which, name] : {std::pair{0, "WendomarixMSG.Inf"}, {1, "Wendomarix.Inf"}}) {
    package.Add(name, ByteWriter(Bytes{static_cast<std::uint8_t>(which)})
                          .AtEnd()
                          .Raw(Read(installation.VisualFolder() / name))
                          .View());
  }
  package.Add(
      "WendomarixVoiceManeuvers.Inf",
      ByteWriter(Bytes{2}).AtEnd().Raw(Read(installation.VoiceFolder() / "WendomarixVoiceManeuvers.Inf")).View());

  const SeedFolder bitmaps(root, "bitmap_fuzz");
  // If the folder cannot be listed, the loop runs over an empty vector and no bitmaps are added.
  for (const auto& entry : ListFolder(installation.VisualFolder(), u"*.bmp").value_or(std::vector<FileInfo>())) {
    // Only bitmaps below 65,536 bytes become seeds, which keeps the inputs small; one of exactly
    // that size is left out.
    if (entry.size < 64 * 1024) bitmaps.AddFile(ToUtf8(entry.name), installation.VisualFolder() / ToPath(entry.name));
  }

  // The settings are loaded before their file is copied and closed while the installation still
  // exists, since it is destroyed when this function returns.
  EnsureSettingsLoaded();
  SeedFolder(root, "settings_fuzz").AddFile("Wendomarix.ini", installation / "Wendomarix.ini");
  CloseIni();
}

/// A route that a run leaves behind when it ends on the way.
void WriteSavedRouteSeed(const Path& root) {
  Navigator user;
  user.LaunchAndAgree();
  user.Tap(Point{18, 170});  // West Road.
  user.Advance(1000);
  user.Choose({"Navigate"});
  // The run ends before the vehicle arrives, which is what leaves Path.DAT behind. It is copied
  // after the exit, while the user's folder still exists.
  user.Exit();
  SeedFolder(root, "saved_route_fuzz").AddFile("Path.DAT", user / "Millbrook/Path.DAT");
}

}  // namespace
}  // namespace wendomarix

int main(int argc, char** argv) {
  using namespace wendomarix;
  if (argc != 2) {
    std::fputs("Usage: fuzz_seeds FOLDER\n", stderr);
    return 2;
  }
  const Path root = argv[1];
  // The one map serves the first four writers, so it needs something for each: a toll road for the
  // toll file, a backbone for the files beside the road graph, and a house, a fuel station and a
  // town to be found. The last two writers set up installations of their own.
  const TestMap map(R"(
      A-------B-------C
      |  h    |   f
      D-------E )",
                    {{"ABC", Named(kPrimary, "High Street").With("toll", "yes")},
                     {"AD", Named(kResidential, "Low Road")},
                     {"DE", Named(kResidential, "Low Road")},
                     {"BE", kOneWay}},
                    {{'h', House(2, "High Street", "Town")}, {'f', Amenity("fuel", "Star")}, {'C', {Town("Town")}}},
                    {.backbone = true});
  WriteMapSeeds(root, map);
  WriteRecordSeeds(root, map);
  WriteAvoidSeeds(root, map);
  WriteReceiverSeeds(root, map);
  WriteInstallationSeeds(root);
  WriteSavedRouteSeed(root);
  SeedFolder(root, "vcard_fuzz").AddFile("millbrook.vcf", SourceFolder() / "assets/sample_town/millbrook.vcf");
  return 0;
}
