/*
 * Checks how avoided roads survive on disk: the byte layout of the group and road files, what
 * loading does with damaged ones, and how an interrupted save is completed or dropped. The fixture
 * saves one group and two roads, which gives a sound pair of files to start from. Tests then
 * replace files with altered bytes, load them through the same manager and compare its contents
 * with what is left in the folder. The file of toll links has its own class and is tested last.
 */
#include <gmock/gmock.h>

#include "foundation/util/damaged_files.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "route/avoid/avoid_roads_manager.h"
#include "route/avoid/toll_format.h"
#include "test_graph.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AvoidFiles : public testing::Test {
 protected:
  AvoidFiles() {
    const int group = manager_.AddGroup(u"Roadworks");
    manager_.AddRoad(group, 3, 41, u"Mill Lane");
    // The road file has room for 64 units per name, the last of them a terminator, so these 100
    // letters come back as 63.
    manager_.AddRoad(group, 4, 42, Text(100, u'x'));
    manager_.SetRoadEnabled(0, false);
    EXPECT_TRUE(manager_.Save());
  }

  TempFolder folder_;
  const Path group_file_ = folder_ / "ForLinks/Town.v2.cos";
  const Path road_file_ = folder_ / "ForLinks/Town.v2.los";
  CAvoidRoadsManager manager_{{.list_folder = folder_ / "ForLinks", .map_name = u"Town.v2"}};
};

TEST_F(AvoidFiles, HaveTheirFixedLayout) {
  // The header takes 53 bytes: two numbers (0 to 7), a mark of 31 bytes (8 to 38), two single
  // bytes (39 and 40), then the record size at 41, the record count at 45 and the byte total at
  // 49. The offsets in the next test count on this.
  const auto header = [](int record_size, int count) {
    ByteWriter out;
    out.I32(100).I32(31).Utf16(u"Wendomarix. Avo").U8('i').U8(1).U8(1);
    return out.I32(record_size).I32(count).I32(record_size * count);
  };
  EXPECT_EQ(ReadWholeFile(group_file_), header(136, 1).I32(1).U16(1).Utf16Field(u"Roadworks", 65).Take());
  // A road record is 4 + 4 + 16 + 4 + 4 + 64 * 2 + 4 + 4 = 168 bytes, so two roads give a byte
  // total of 336.
  ByteWriter roads = header(168, 2);
  roads.I32(0).I32(0).Zeros(16).I32(3).I32(41).Utf16Field(u"Mill Lane", 64).I32(1).I32(0);
  roads.I32(1).I32(1).Zeros(16).I32(4).I32(42).Utf16Field(Text(63, u'x'), 64).I32(1).I32(0);
  EXPECT_EQ(ReadWholeFile(road_file_), roads.Take());

  manager_.RemoveGroup(1);
  ASSERT_TRUE(manager_.Load());
  EXPECT_EQ(manager_.GetGroupName(1), u"Roadworks");
  EXPECT_EQ(manager_.GetRoadEnabled(0), false);
  EXPECT_EQ(manager_.GetRoadCityId(1), 4);
  EXPECT_EQ(manager_.GetRoadStreetId(1), 42);
  EXPECT_EQ(manager_.GetRoadGroup(1), 1);
}

TEST_F(AvoidFiles, AreJudgedByMarkVersionAndByteTotal) {
  const Bytes sound = *ReadWholeFile(road_file_);
  // A wrong record size (41) or count (45) does no harm, because the byte total still gives 336 /
  // 168 = 2 roads. Offset 50 is the second byte of that total, so a 2 there turns 336 into 592,
  // more than the file holds; both roads are still read, but the file counts as damaged.
  const struct {
    std::size_t offset;
    std::uint8_t value;
    int roads;
    std::string_view kept_as;  ///< Empty when the file loads whole.
  } kCases[] = {{0, 7, 2, ""},  {0, 0, 0, ".damaged"},  {40, 2, 0, ".other-version"},   {41, 100, 2, ""},
                {45, 9, 2, ""}, {50, 2, 2, ".damaged"}, {sound.size() - 10, 'y', 2, ""}};
  for (const auto& [offset, value, roads, kept_as] : kCases) {
    SCOPED_TRACE(offset);
    const Bytes changed = ByteWriter(sound).At(offset).U8(value).Take();
    WriteWholeFile(road_file_, changed);
    EXPECT_EQ(manager_.Load(), kept_as.empty());
    EXPECT_EQ(manager_.GetRoadCount(), roads);
    if (kept_as.empty()) continue;
    const Path copy = Path(road_file_) += kept_as;
    EXPECT_EQ(ReadWholeFile(copy), changed);
    RemoveFile(copy);
    // No save stands between the two loads: the failed one has already written a sound file with
    // the roads it could read.
    EXPECT_TRUE(manager_.Load()) << "what could be read is saved whole";
    EXPECT_EQ(manager_.GetRoadCount(), roads);
  }
  EXPECT_EQ(manager_.GetRoadName(1), Text(63, u'x')) << "the last case overwrites the terminator";
}

TEST_F(AvoidFiles, AGroupFileThatDidNotLoadWholeNeverWipesTheRoads) {
  const Bytes sound = *ReadWholeFile(group_file_), sound_roads = *ReadWholeFile(road_file_);
  std::vector<std::pair<Path, Path>> reports;
  // The callback refers to a local vector, so the previous one has to be put back before the test
  // ends.
  const DamagedFileReport previous =
      SetDamagedFileReport([&](const Path& file, const Path& copy, UnreadFile) { reports.emplace_back(file, copy); });
  for (const auto& [changed, kept_as] : {std::pair{Bytes(sound.begin(), sound.end() - 7), ".damaged"},
                                         {ByteWriter(sound).At(40).U8(2).Take(), ".other-version"}}) {
    SCOPED_TRACE(kept_as);
    WriteWholeFile(group_file_, changed);
    ASSERT_FALSE(manager_.Load());
    EXPECT_EQ(manager_.GetRoadCount(), 2);
    EXPECT_EQ(manager_.GetGroupName(1), u"Default") << "the roads' group, whose name is lost";
    manager_.AddRoad(manager_.AddGroup(u"New"), 5, 43, u"New Road");
    ASSERT_TRUE(manager_.Save());

    const Path copy = Path(group_file_) += kept_as;
    // Taking the list out with exchange empties it for the second pass. One report per pass is
    // expected, although the manager has both loaded and saved by now.
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(std::pair(group_file_, copy)));
    EXPECT_EQ(ReadWholeFile(copy), changed);
    ASSERT_TRUE(manager_.Load());
    EXPECT_EQ(manager_.GetRoadCount(), 3);
    EXPECT_EQ(manager_.GetRoadName(2), u"New Road");
    WriteWholeFile(group_file_, sound);
    WriteWholeFile(road_file_, sound_roads);
  }
  SetDamagedFileReport(previous);
}

TEST_F(AvoidFiles, ASaveCutShortLeavesTheOldPairOrTheNew) {
  const Bytes old_groups = *ReadWholeFile(group_file_), old_roads = *ReadWholeFile(road_file_);
  manager_.AddRoad(manager_.AddGroup(u"Bridges"), 7, 44, u"Long Bridge");
  ASSERT_TRUE(manager_.Save());
  const Bytes new_groups = *ReadWholeFile(group_file_), new_roads = *ReadWholeFile(road_file_);
  const auto beside = [](const Path& path, std::string_view ending) { return Path(path) += ending; };

  // What a kill leaves at each step of a save: the files written so far, by their names.
  const struct {
    std::string_view step;
    std::vector<std::pair<Path, const Bytes*>> files;
    // Turns true once the new road file is called .saved: by then both new files are complete, so
    // the load carries the save through. Before that, the .new files are dropped and the old pair
    // stays.
    bool is_new;
  } kSteps[] = {
      {"the new group file written", {{beside(group_file_, ".new"), &new_groups}}, false},
      {"both written", {{beside(group_file_, ".new"), &new_groups}, {beside(road_file_, ".new"), &new_roads}}, false},
      {"the road file's last name given",
       {{beside(group_file_, ".new"), &new_groups}, {beside(road_file_, ".saved"), &new_roads}},
       true},
      {"the group file in place", {{group_file_, &new_groups}, {beside(road_file_, ".saved"), &new_roads}}, true},
  };
  for (const auto& [step, files, is_new] : kSteps) {
    SCOPED_TRACE(step);
    WriteWholeFile(group_file_, old_groups);
    WriteWholeFile(road_file_, old_roads);
    for (const auto& [path, bytes] : files) WriteWholeFile(path, *bytes);
    ASSERT_TRUE(manager_.Load());
    EXPECT_EQ(manager_.GetRoadCount(), is_new ? 3 : 2);
    EXPECT_EQ(manager_.GetGroupCount(), is_new ? 2 : 1);
    EXPECT_EQ(ReadWholeFile(group_file_), is_new ? new_groups : old_groups);
    EXPECT_EQ(ReadWholeFile(road_file_), is_new ? new_roads : old_roads);
    EXPECT_THAT(*ListFolder(group_file_.parent_path()), testing::SizeIs(2)) << "nothing is left over";
  }
}

TEST_F(AvoidFiles, AreNotSavedBelowAMissingFolder) {
  EXPECT_FALSE(CAvoidRoadsManager({.list_folder = folder_ / "missing/ForLinks", .map_name = u"Town"}).Save());
}

TEST_F(AvoidFiles, GroupsOwnTheirRoads) {
  const int second = manager_.AddDefaultGroup();
  const int third = manager_.AddGroup(u"Third");
  const int road = manager_.AddRoad(third, 1, 1, u"Elm Street");
  EXPECT_TRUE(manager_.SetGroupEnabled(third, false));
  EXPECT_EQ(manager_.GetRoadEnabled(road), false);
  EXPECT_EQ(manager_.GetRoadEnabled(1), true);
  // Switching a group sets the flag of each of its roads, so road 0, switched off alone in the
  // fixture, is on again.
  EXPECT_TRUE(manager_.SetGroupEnabled(1, true));
  EXPECT_EQ(manager_.GetRoadEnabled(0), true);

  EXPECT_TRUE(manager_.RemoveGroup(1));
  EXPECT_EQ(manager_.GetRoadCount(), 1);
  // Ids stay with their roads while positions close up: the road with id 2 is now at position 0.
  EXPECT_EQ(manager_.GetRoadIdAt(0), road);
  EXPECT_EQ(manager_.GetFirstUserGroupId(), second);
  EXPECT_EQ(manager_.AddGroup(u"Fourth"), 4);
  EXPECT_FALSE(manager_.RenameGroup(1, u"Gone"));
  EXPECT_EQ(manager_.GetRoadName(0), std::nullopt);
}

TEST_F(AvoidFiles, TollFileKeepsOnlyWhatItHolds) {
  const Path path = folder_ / "WCE_A.TRL";
  CTollRoadFile file;
  const auto load = [&](ByteView bytes) { return WriteWholeFile(path, bytes) && file.Load(path); };
  ASSERT_TRUE(load(*EncodeTollFile(std::vector{0, 70'000, 12})));
  EXPECT_THAT(file.Links(), ElementsAre(0, 70'000, 12));
  EXPECT_FALSE(EncodeTollFile(std::vector{1 << 24}));

  // Three numbers are followed by 12-bit entries, lowest bits first. The claimed 1000 entries are
  // cut to what 7 bytes hold: 56 / 12 = 4, with 8 bits left over. They read 5, 0, 10 and 0xFFF. An
  // entry is a link number plus one and 0 stands for none, which gives the links 4, 9 and 0xFFE.
  ASSERT_TRUE(load(ByteWriter().I32(0).I32(1000).I32(12).U24(0x000005).U24(0xFFF00A).U8(0xFF).View()));
  EXPECT_EQ(file.GetCount(), 4);
  EXPECT_THAT(file.Links(), ElementsAre(4, 9, 0xFFE));
  EXPECT_EQ(file.GetEntry(4), 0);

  EXPECT_FALSE(load(ByteWriter().I32(0).I32(-1).I32(8).U32(1).View()));
  EXPECT_FALSE(load(ByteWriter().I32(0).I32(1).I32(25).U32(1).View()));
  EXPECT_FALSE(load(ByteWriter().I32(0).I32(0).View()));
  EXPECT_THAT(file.Links(), IsEmpty());
}

}  // namespace
}  // namespace wendomarix
