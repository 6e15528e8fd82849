/*
 * Tests how places are stored in record files, from the exact bytes of one record to the recovery
 * of damaged files. Most tests write through AppendAddressRecord or SaveAddressRecords, or put raw
 * bytes in place, and then load the file and compare the records. Reading can change the disk too:
 * it creates a missing file. The later tests cover the history, the small files that name the
 * current favourites category and trip, and the text that describes a record.
 */
#include "records/record_files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "foundation/settings/folders.h"
#include "foundation/settings/maps.h"
#include "foundation/util/damaged_files.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "platform/os/format.h"
#include "records/name_files.h"
#include "records/record_format.h"
#include "support/install_tree.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives a located place whose points and road data are fixed, so tests tell places apart by name
// or longitude.
AddressRecord Place(Text name, double longitude = 9.5) {
  return {.name = std::move(name),
          .point = {true, {longitude, -47.25}, {9.75, -47.5}, {1234, Direction::kBackward, 60}}};
}

/// The names and places. Bytes that came in before a record may become a text of its own that it lacks.
std::vector<std::pair<std::string, LocatedPoint>> NamedPoints(const std::vector<AddressRecord>& records) {
  std::vector<std::pair<std::string, LocatedPoint>> named;
  for (const AddressRecord& record : records) named.emplace_back(ToUtf8(record.name), record.point);
  return named;
}

class RecordFiles : public testing::Test {
 protected:
  Bytes Content() const { return ReadWholeFile(path_).value(); }

  const TempFolder folder_;
  const Path path_ = folder_ / "Trip.DAT";
};

TEST_F(RecordFiles, StoreNineTextsAndFiftySixBytes) {
  ASSERT_TRUE(AppendAddressRecord(Place(u"Home"), path_));
  ByteWriter expected;
  // The first text is empty, so it is just its zero. Eight more zeros follow "Home": the one that
  // ends it and those of the seven empty texts after it. That makes 26 bytes, and the flag of 8
  // puts the longitude at 34. The remaining 56 bytes hold the point, 82 in all.
  expected.U16(0).Utf16(u"Home").Zeros(2 * 8);
  expected.U64(1).F64(9.5).F64(-47.25).F64(9.75).F64(-47.5).I32(1234).I32(-1).I32(60).U32(0);
  EXPECT_EQ(Content(), expected.Take());
  EXPECT_EQ(Content().size(), 82);
  EXPECT_EQ(ByteView(Content()).F64(34), 9.5);
}

TEST_F(RecordFiles, KeepEveryTextAndDropWhatIsCutOrNotLocated) {
  // The status is not one of the nine stored texts, so it must have its default value for the
  // loaded record to be equal.
  const AddressRecord full{u"k",           u"Дом", u"n", u"12", u"s", u"c", u"st", u"z", u"co", AddressRecord().status,
                           Place({}).point};
  ByteWriter out;
  for (const AddressRecord& record : {full, AddressRecord{.name = u"Nowhere"}, Place(u"Cut")}) {
    WriteAddressRecord(out, record);
  }
  // One byte short, so the third record is cut at its very end.
  ASSERT_TRUE(WriteWholeFile(path_, out.View().Sub(0, out.Size() - 1)));
  EXPECT_THAT(LoadAddressRecords(path_).records, ElementsAre(full));

  EXPECT_FALSE(AppendAddressRecord({.name = u"Nowhere"}, path_));
  EXPECT_TRUE(AppendAddressRecord(Place(u"Last"), path_));
  // The record without a location and the cut one are gone from the list, and the new place
  // follows the whole one directly.
  EXPECT_THAT(LoadAddressRecords(path_).records, ElementsAre(full, Place(u"Last")));
}

TEST_F(RecordFiles, LoadingCreatesAMissingFileAndSavingDoesNot) {
  // Saving does not create a file. Loading first makes an empty one, after which the same save
  // works.
  EXPECT_FALSE(SaveAddressRecords({{Place(u"Home")}}, path_));
  EXPECT_FALSE(IsFile(path_));
  EXPECT_THAT(LoadAddressRecords(path_).records, IsEmpty());
  EXPECT_TRUE(SaveAddressRecords({{Place(u"Home")}}, path_));
}

TEST_F(RecordFiles, AFullFileLosesItsFirstPlaceOnlyToOneThatIsStored) {
  AddressRecordList list = LoadAddressRecords(path_);
  // Sixty-fourths are exact in binary, so each place has its own longitude and compares equal
  // after loading.
  for (std::size_t i = 0; i < kMaxAddressRecords; ++i) list.records.push_back(Place({}, i / 64.0));
  ASSERT_TRUE(SaveAddressRecords(list, path_));
  EXPECT_FALSE(AppendAddressRecord({}, path_));
  EXPECT_TRUE(AppendAddressRecord(Place(u"New"), path_));

  list = LoadAddressRecords(path_);
  ASSERT_EQ(list.records.size(), kMaxAddressRecords);
  EXPECT_EQ(list.records.front(), Place({}, 1 / 64.0));
  EXPECT_EQ(list.records.back(), Place(u"New"));
}

/// Ten places, and where each of them begins in their file.
struct TenPlaces {
  TenPlaces() {
    for (int i = 0; i < 10; ++i) {
      places.push_back(Place(FormatText("Place {}", i), i));
      // Taken before the record is written, so starts[i] is its first byte and starts[i + 1] the
      // byte after its last.
      starts.push_back(file.Size());
      WriteAddressRecord(file, places.back());
    }
  }
  std::vector<AddressRecord> Without(std::size_t lost) const {
    std::vector<AddressRecord> kept = places;
    // An index of 10 stands for no loss and gives all ten places.
    if (lost < kept.size()) kept.erase(kept.begin() + lost);
    return kept;
  }

  std::vector<AddressRecord> places;
  std::vector<std::size_t> starts;
  ByteWriter file;
};

TEST_F(RecordFiles, ADamagedFileKeepsItsBytesAndLosesOnlyTheDamagedPlace) {
  std::vector<std::pair<Path, Path>> reports;
  const DamagedFileReport previous =
      SetDamagedFileReport([&](const Path& file, const Path& copy, UnreadFile) { reports.emplace_back(file, copy); });
  const TenPlaces ten;
  // Skips the zero of the empty first text, then the name. std::size counts the closing zero, so
  // "Place 3" gives 8 units or 16 bytes, and taking 2 off lands on that zero itself. Overwriting
  // it makes the name run on into what follows.
  const std::size_t fourth_name_end = ten.starts[3] + 2 + 2 * std::size(u"Place 3") - 2;
  const struct {
    std::string what;
    std::function<void(Bytes&)> damage;
    std::size_t lost;
  } kCases[] = {
      {"the zero that ends the fourth name", [&](Bytes& bytes) { bytes[fourth_name_end] = 'x'; }, 3},
      {"the fourth place's located flag", [&](Bytes& bytes) { bytes[ten.starts[4] - kStoredPointSize] = 0; }, 3},
      {"the fourth place's latitude",
       [&](Bytes& bytes) {
         // The stored point is the last 56 bytes of a record, so 40 before the next one is 16 into
         // it, past the flag and the longitude. A latitude of 95 is beyond the pole.
         ByteWriter out(std::move(bytes));
         bytes = out.At(ten.starts[4] - 40).F64(95).Take();
       },
       3},
      {"three bytes that came in after the fifth place",
       [&](Bytes& bytes) {
         // Three is odd, so all text behind it is shifted by half a UTF-16 unit, yet no place may
         // be lost.
         bytes.insert(bytes.begin() + ten.starts[5], {1, 2, 3});
       },
       10},
      {"the end of the last place", [](Bytes& bytes) { bytes.resize(bytes.size() - 7); }, 9},
  };
  for (const auto& [what, damage, lost] : kCases) {
    SCOPED_TRACE(what);
    Bytes damaged(ten.file.View().Span().begin(), ten.file.View().Span().end());
    damage(damaged);
    // Without this the copy left by the case before could pass for the one this case should make.
    RemoveFile(Path(path_) += ".damaged");
    ASSERT_TRUE(WriteWholeFile(path_, damaged));

    ASSERT_TRUE(AppendAddressRecord(Place(u"New"), path_));
    std::vector<AddressRecord> expected = ten.Without(lost);
    expected.push_back(Place(u"New"));
    // Names and points are compared, not whole records, as stray bytes may be read as an extra
    // text.
    EXPECT_EQ(NamedPoints(LoadAddressRecords(path_).records), NamedPoints(expected));
    EXPECT_EQ(ReadWholeFile(Path(path_) += ".damaged"), damaged);
    // One report for each case: the append repairs the file, so the load after it finds nothing
    // damaged. The exchange also empties the list for the next case.
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(std::pair(path_, Path(path_) += ".damaged")));
  }
  SetDamagedFileReport(previous);
}

TEST_F(RecordFiles, ADamagedPlaceWithAVeryLongTextIsPassedOverInOneReading) {
  // Each offset inside the long text reads as a record that ends where the place does, so each is tried in turn.
  const DamagedFileReport previous = SetDamagedFileReport({});
  ByteWriter out;
  out.U8(1);
  // Scanning from each of a million units to the end of the text would take about 500'000'000'000
  // steps, so this test ends in reasonable time only if the text is not read anew for each start.
  WriteAddressRecord(out, {.kind = Text(1'000'000, u'k'), .point = Place(u"Long").point});
  out.U8(1).U8(2).U8(3);
  WriteAddressRecord(out, Place(u"After"));
  ASSERT_TRUE(WriteWholeFile(path_, out.View()));
  EXPECT_EQ(NamedPoints(LoadAddressRecords(path_).records), NamedPoints({Place(u"After")}));
  SetDamagedFileReport(previous);
}

TEST_F(RecordFiles, AListThatFailedToLoadIsNeverSaved) {
  // A folder under the file's name makes the load fail. The list remembers that, so it cannot
  // later overwrite a good file with nothing.
  ASSERT_TRUE(MakeFolder(path_));
  const AddressRecordList unread = LoadAddressRecords(path_);
  ASSERT_TRUE(RemoveEmptyFolder(path_));
  ASSERT_TRUE(AppendAddressRecord(Place(u"Home"), path_));

  EXPECT_FALSE(SaveAddressRecords(unread, path_));
  EXPECT_THAT(LoadAddressRecords(path_).records, ElementsAre(Place(u"Home")));
}

using RecordFilesDeathTest = RecordFiles;

TEST_F(RecordFilesDeathTest, ASaveThatFailsLeavesTheOldFileWhole) {
  ASSERT_TRUE(AppendAddressRecord(Place(u"Home"), path_));
  const Bytes before = Content();
  const auto append_to_full_storage = [&] {
    // Two records need 164 bytes and the limit is 92, so the new content cannot be written whole.
    const rlimit limit{before.size() + 10, before.size() + 10};
    // Ignoring the signal makes the write return an error; otherwise the signal would end the
    // process. Signal and limit are set in the child process of EXPECT_EXIT and do not reach other
    // tests.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(AppendAddressRecord(Place(u"Work"), path_) ? 1 : 0);
  };
  EXPECT_EXIT(append_to_full_storage(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(Content(), before);
}

TEST(History, HoldsTheNewestSixtyFourDistinctPlaces) {
  const InstallTree tree;
  SetCurrentMap(FromUtf8(InstallTree::kEmptyMapName));
  // Adds 65 places, so place 0 falls out and 64 comes first.
  for (int i = 0; i <= 64; ++i) AddToHistory(Place({}, i));
  // The place is already there, so its new name is not taken and it does not move to the front: it
  // stays at index 57, unnamed.
  AddToHistory(Place(u"Another name for an old place", 7));
  AddToHistory({});

  const auto history = LoadHistory().records;
  ASSERT_EQ(history.size(), 64);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(history[i], Place({}, 64 - i));
}

TEST(NameFiles, FallBackWhenTheNameIsMissingCutOrLeadsOutOfTheFolder) {
  const InstallTree tree;
  const auto set_both = [](const ByteWriter& content) {
    WriteWholeFile(GetFavoritesFolder() / "favorites.ini", content.View());
    WriteWholeFile(GetMprFolder() / "mpr.ini", content.View());
  };
  // Neither file has been written yet, so this is the case of the missing name.
  EXPECT_EQ(GetCurrentFavoritesCategory(), u"MY FAVORITES");
  // In turn: no closing zero, an empty name, a way to the parent folder and a separator in the
  // name. The lengths are given because a TextView made from the literal alone would stop at the
  // zero.
  for (const TextView bad : {TextView(u"Cut"), TextView(u"\0", 1), TextView(u"../x\0", 5), TextView(u"a\\b\0", 4)}) {
    set_both(ByteWriter().Utf16(bad));
    EXPECT_EQ(GetCurrentFavoritesCategory(), u"MY FAVORITES");
    EXPECT_EQ(GetCurrentTripName(), u"");
  }

  // The name ends at the first zero, and the text after it is ignored.
  set_both(ByteWriter().Utf16(u"Cafés").U16(0).Utf16(u"Other").U16(0));
  EXPECT_EQ(GetCurrentTripName(), u"Cafés");
  EXPECT_TRUE(AppendAddressRecord(Place(u"Corner")));
  EXPECT_TRUE(IsFile(GetFavoritesFolder() / "Cafés.DAT"));
}

TEST(AddressRecord, IsDescribedLineByLine) {
  const LoadedInstallTree tree;
  AddressRecord record{.name = u"Home", .note = u"Back door", .street = u"Mill Lane", .state = u"Kent", .zip = u"TN1"};
  // The point is not marked as located, which gives the first line of the text. Longitude 0 is
  // written as west, and 51.123456 is rounded to five places.
  record.point.point = {0, 51.123456};
  EXPECT_EQ(ToUtf8(FormatAddressRecord(record)),
            "No destination...Unknown reason...\r\nName: Home\r\nBack door\r\nStreet: Mill Lane\r\nPostcode: TN1\r\n"
            "State: Kent\r\n\r\nPosition:\r\nLon. 0.00000 W, \r\nLat. 51.12346 N\r\n\r\n\r\n");
}

}  // namespace
}  // namespace wendomarix
