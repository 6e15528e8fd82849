/*
 * Checks helpers for searching, wide strings, folder listings and fixed-size records at their
 * edges: empty tables, a string cut off before its end, a missing folder, an index one past the
 * last. Tests that need files make a temporary folder of their own and declare it first, so that
 * an open file is destroyed before its folder.
 */
#include <gmock/gmock.h>

#include <compare>

#include "foundation/util/files.h"
#include "foundation/util/record_array.h"
#include "foundation/util/search.h"
#include "platform/os/file_system.h"
#include "support/scratch.h"

namespace wendomarix {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::FieldsAre;

File FileHolding(const TempFolder& folder, ByteView content) {
  WriteWholeFile(folder / "file", content);
  return File::Open(folder / "file", OpenMode::kReadWrite).value();
}

TEST(BinarySearch, FindsKeysInTablesSortedEitherWay) {
  for (const std::vector<int>& table : {std::vector{1, 3, 5, 7, 9, 11}, {11, 9, 7, 5, 3, 1}, {5}, {}}) {
    for (int i = 0; i < std::ssize(table); ++i) EXPECT_EQ(BinarySearch(table[i], table, std::compare_three_way()), i);
    // In the long tables 6 falls between 5 and 7, and 0 and 12 lie beyond the ends. The empty
    // table is tested by these misses alone.
    for (const int absent : {0, 6, 12}) EXPECT_FALSE(BinarySearch(absent, table, std::compare_three_way()));
  }
}

TEST(WideStrings, FollowOneAnotherUntilOneHasNoEnd) {
  const TempFolder folder;
  File file = FileHolding(folder, {});
  // Ā is U+0100, so one of its two bytes is zero; that byte must not pass for the end of the
  // string.
  const std::vector<Text> texts = {u"ab", u"", Text(127, u'Ā'), Text(128, u'x'), Text(300, u'y')};
  for (const Text& text : texts) ASSERT_TRUE(WriteWideString(text, file));
  // Three bytes make one 16-bit unit and half of the next, so this last string has no whole
  // terminator.
  file.Write(ByteView("c\0\0"sv));
  file.Seek(0);
  for (const Text& text : texts) EXPECT_EQ(ReadWideString(file), text);
  EXPECT_EQ(ReadWideString(file), std::nullopt);
}

TEST(FolderListings, LeaveOutAndReportTheExcluded) {
  const TempFolder folder;
  for (const char* name : {"all", "Tall"}) MakeFolder(folder / name);
  for (const char* name : {"none.dat", "anyone.dat", "Nonesuch.dat"}) WriteWholeFile(folder / name, {});
  // Case is ignored, but the whole name must match: Tall stays.
  EXPECT_THAT(ListSubfolders(folder.GetPath(), u"ALL"), FieldsAre(ElementsAre(u"Tall"), true));
  // Here a leading NONE is enough to drop both none.dat and Nonesuch.dat.
  EXPECT_THAT(ListFolderEntries(folder.GetPath(), u"NONE"),
              FieldsAre(ElementsAre(u"ALL", u"ANYONE.DAT", u"TALL"), true));
  EXPECT_THAT(ListSubfolders(folder / "missing", u"ALL"), FieldsAre(ElementsAre(), false));
}

TEST(RecordArray, GrowsAndClosesGaps) {
  CRecordArray array(2, 1);
  for (const std::string_view record : {"aa", "bb", "cc"}) array.Add(ByteView(record));
  EXPECT_EQ(array.Reserve(0), 33);
  EXPECT_TRUE(array.RemoveAt(0));
  EXPECT_EQ(array.View().Chars(), "bbcc");
  EXPECT_TRUE(array.RemoveAt(1));
  EXPECT_EQ(array.View().Chars(), "bb");
  // One record is left, so index 1 is already past the end.
  EXPECT_FALSE(array.RemoveAt(1) || array.GetAt(-1) || array.SetAt(ByteView("xx"sv), 1));
}

TEST(RecordArray, AppendsWholeRecordsAndRefusesACountBeyondTheFile) {
  const TempFolder folder;
  File file = FileHolding(folder, ByteView("bbbbccccddeeee"sv));
  CRecordArray array(4, 0);
  array.Add(ByteView("aaaa"sv));
  // The limit is in bytes: ten hold two whole records of four, and the odd "dd" is not added.
  EXPECT_TRUE(array.AppendFromFile(file, 10));
  EXPECT_FALSE(array.AppendFromFile(file, 0xFFFFFFF0));
  EXPECT_EQ(array.View().Chars(), "aaaabbbbcccc");
}

}  // namespace
}  // namespace wendomarix
