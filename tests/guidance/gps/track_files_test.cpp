/*
 * Checks that listing a folder of GPS tracks also repairs it. A track with a torn end is cut back
 * to its whole records after a copy has been put aside, and a file without a single whole record
 * is deleted. The listing runs twice, to show that a repaired folder stays as it is and that the
 * damage is reported once.
 */
#include "guidance/gps/dialogs/track_files.h"

#include <gmock/gmock.h>

#include "foundation/util/damaged_files.h"
#include "guidance/gps/gps_snapshot.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "support/scratch.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;

TEST(TrackFiles, ACutTrackKeepsItsWholeRecordsAndOnlyOneWithoutAnyGoes) {
  std::vector<std::pair<Path, Path>> reports;
  const DamagedFileReport previous =
      SetDamagedFileReport([&](const Path& file, const Path& copy, UnreadFile) { reports.emplace_back(file, copy); });
  const TempFolder folder;
  ByteWriter two_records;
  for (const double longitude : {9.5, 9.6})
    two_records.Raw(EncodeTrackRecord({.position = {longitude, 47.25}, .fix_mode = kGoodFixMode}));
  const Bytes whole = two_records.Take();
  Bytes cut = whole;
  // Two records of 152 bytes and 40 stray bytes make 344, which is no multiple of a record.
  cut.resize(cut.size() + 40, 0x55);
  ASSERT_TRUE(WriteWholeFile(folder / "GPSr0001.DAT", whole));
  ASSERT_TRUE(WriteWholeFile(folder / "GPSr0002.DAT", cut));
  // 100 bytes are less than one record, so there is nothing to keep.
  ASSERT_TRUE(WriteWholeFile(folder / "GPSr0003.DAT", ByteView(whole).Sub(0, 100)));
  ASSERT_TRUE(WriteWholeFile(folder / "GPSr0004.DAT", ByteView()));

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_THAT(ListTracks(folder.GetPath(), {}), ElementsAre(u"GPSr0001.DAT", u"GPSr0002.DAT"));
    EXPECT_EQ(ReadWholeFile(folder / "GPSr0002.DAT"), whole);
    EXPECT_EQ(ReadWholeFile(folder / "GPSr0002.DAT.damaged"), cut);
    EXPECT_FALSE(IsFile(folder / "GPSr0003.DAT"));
    EXPECT_FALSE(IsFile(folder / "GPSr0004.DAT"));
  }
  EXPECT_THAT(reports, ElementsAre(std::pair(folder / "GPSr0002.DAT", folder / "GPSr0002.DAT.damaged")));
  // The callback refers to the local `reports` and must not outlive it.
  SetDamagedFileReport(previous);
}

}  // namespace
}  // namespace wendomarix
