/*
 * Checks what opening a map accepts, refuses and reads from its header, styles, pictures and side
 * files. Many tests change a few bytes of the sound files with Patch, call Reopen, and compare the
 * outcome and the exact messages. Because the fixture has opened the map before a test starts,
 * that open map counts where mappings are shared or limited in number. The last test needs no map
 * and checks bit-packed tables on their own.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "foundation/map_code_page.h"
#include "hand_map.h"
#include "mapdb/map_pictures.h"
#include "platform/gfx/draw_context.h"
#include "platform/os/file.h"

namespace wendomarix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

constexpr Color kRed = Color::FromRgb(0xFF0000);
constexpr Color kGreen = Color::FromRgb(0x00FF00);
constexpr Color kBlue = Color::FromRgb(0x0000FF);

using MapOpen = HandMapTest;

TEST_F(MapOpen, SharesOneMappingUntilTheLastUserCloses) {
  MapList second;
  // The lower-case names must lead to the same mapping, which the equal data addresses show.
  ASSERT_TRUE(second.Open(folder_ / "wce_a.map", folder_ / "wce_a.tab"));
  EXPECT_EQ(second.GetMapData().Span().data(), map_.GetMapData().Span().data());
  // Taken from the first map, and still valid after that map closes because the second one keeps
  // the mapping alive.
  const MapObject link = Link(kOakLink);
  map_.MapClose();
  EXPECT_EQ(second.GetGlobalLinkNumber(link), kOakLink);
  EXPECT_EQ(GetLineForLink(link), files_.links[kOakLink]);
}

TEST_F(MapOpen, HoldsThirtyTwoPairs) {
  std::array<MapList, 32> maps;
  for (int i = 0; i < 32; ++i) {
    const Path copy = folder_ / std::to_string(i);
    WriteWholeFile(copy, files_.tab);
    // The fixture's map holds one of the 32 places, so 31 more pairs fit. The copies have equal
    // contents, so it is their paths that make them different pairs.
    EXPECT_EQ(maps[i].Open(map_path_, copy), i < 31);
  }
  EXPECT_THAT(messages_.Take(), ElementsAre("MapOpen Error: Too many maps!"));
  map_.MapClose();
  // Closing the fixture's map frees the place that was lacking.
  EXPECT_TRUE(maps[31].Open(map_path_, folder_ / "31"));
}

TEST_F(MapOpen, NamesWhatIsWrongWithAFile) {
  struct Case {
    Bytes HandMap::*file;
    std::function<void(ByteWriter&)> damage;
    std::string start;
    std::string end = "!";
  };
  const auto word = [](std::size_t at, std::uint32_t value) { return [=](ByteWriter& out) { out.At(at).U32(value); }; };
  const auto real = [](std::size_t at, double value) { return [=](ByteWriter& out) { out.At(at).F64(value); }; };
  // Shortens a file but corrects its size field and end mark, so that the length is the one thing
  // left to object to.
  const auto cut = [](std::size_t size, std::size_t size_field, const char* magic) {
    return [=](ByteWriter& out) {
      out = ByteWriter(Bytes(out.View().Span().begin(), out.View().Span().begin() + size));
      out.At(size_field).U32(size).At(size - 4).Chars(magic);
    };
  };
  constexpr auto kMap = &HandMap::map;
  constexpr auto kTab = &HandMap::tab;
  const std::string corrupted = " is corrupted!";
  const std::size_t scales = files_.scales_block;
  // One change per case. Offsets such as 0xFFFFFFF0 lie so near the top of 32 bits that adding a
  // length to them can wrap, and 11.01 is just east of the map's limit of 11.
  const Case cases[] = {
      {kMap, cut(511, 248, "RKMP"), "Map file", corrupted},
      {kMap, word(248, 600), "Map file", corrupted},
      {kMap, word(264, 0xFFFFFFF0), "Map file", corrupted},
      {kMap, word(240, 0), "Scales number is 0"},
      {kMap, word(244, 0), "Pages number is 0"},
      {kMap, word(4, 0x20002), "Unknown map file format"},
      {kMap, real(192, 11.01), "Bad map clip limits"},
      {kMap, real(168, NAN), "Bad map clip limits"},
      {kMap, real(224, 0), "Map file", corrupted},
      {kMap, real(224, 1001), "Map file", corrupted},
      {kMap, real(224, 1e-300), "Map file", corrupted},
      {kMap, real(216, NAN), "Map file", corrupted},
      {kMap, word(240, 100000), "Map file", corrupted},
      {kMap, word(scales + 52 + 12, 0xFFFFFFF0), "Map file", corrupted},
      {kMap, word(scales + kPatternStyle + 100, 100000), "Map file", corrupted},
      {kTab, cut(300, 148, "RKTB"), "Tab file", corrupted},
      {kTab, word(136, 1), "Unknown tab file format"},
      {kTab, word(124, 1), "Map/tab files", "WCE_A.TAB - correspondence error!"},
      {kTab, word(536, 1 << 20), "Tab file", corrupted},
      {kTab, word(304 + 4, 1 << 20), "Tab file", corrupted},
      {kTab, word(692 + 8, 25), "Tab file", corrupted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Put back at the end of the pass, so that each case starts from sound files.
    const Bytes sound = files_.*c.file;
    Patch(files_.*c.file, c.damage);
    EXPECT_FALSE(Reopen());
    EXPECT_FALSE(map_.IsOpen());
    // Exactly one message per failure: the first fault found ends the opening.
    EXPECT_THAT(messages_.Take(), ElementsAre(AllOf(StartsWith("MapOpen Error: " + c.start), EndsWith(c.end))));
    files_.*c.file = sound;
  }
  EXPECT_FALSE(map_.Open(map_path_, folder_ / "missing"));
  EXPECT_THAT(messages_.Take(), ElementsAre(EndsWith("missing isn't open!")));
}

TEST_F(MapOpen, SetsTheCodePageEvenWhenTheLimitsAreBad) {
  EXPECT_EQ(map_.Names().GetStreetName(kAccentedStreet), u"Äà");
  // Offset 160 selects the code page. It was zero until now, which gave 1252, and the same two
  // name bytes now read as Cyrillic.
  Patch(files_.tab, [](ByteWriter& out) { out.At(160).U32(1251); });
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(map_.Names().GetStreetName(kAccentedStreet), u"Да");

  Patch(files_.tab, [](ByteWriter& out) { out.At(160).U32(0); });
  // An east limit of 181 degrees makes the opening fail. The code page must still have gone from
  // 1251 back to 1252 by then.
  Patch(files_.map, [](ByteWriter& out) { out.At(152).F64(181); });
  EXPECT_FALSE(Reopen());
  EXPECT_EQ(GetMapCodePage(), 1252);
  messages_.Take();
}

TEST_F(MapOpen, ReportsMissingPagesAndWorksWithoutThem) {
  Patch(files_.map, [&](ByteWriter& out) {
    // Byte 7 of a 56-byte page record is cleared in the first and the third record: the city page,
    // and the larger page of scattered routable roads.
    out.At(files_.pages_block + 32 + 7).U8(0).At(files_.pages_block + 32 + 2 * 56 + 7).U8(0);
  });
  // Doubles the bit width of the house table, whose size then no longer fits.
  Patch(files_.tab, [](ByteWriter& out) { out.At(728 + 8).U32(2); });
  ASSERT_TRUE(Reopen());
  EXPECT_THAT(messages_.Take(), ElementsAre("MakeProjectionSettings: Bad city page # is found!",
                                            "MakeProjectionSettings: Bad house array size!",
                                            "MakeProjectionSettings: Bad link page # is found!"));
  EXPECT_FALSE(map_.FindLinkPage(kTownLinkCount));
  // The point lies among the scattered roads, but their routable page is gone and the other one is
  // filtered out, so a town link is nearest.
  EXPECT_LT(map_.FindGraphLineAtPoint(Degrees({3000, 3000}), LinkFilter::kRoutableOnly).value().line, kTownLinkCount);
  // The middle of kMainWest, which lies in Springfield, and neither of the two centres that
  // WriteMap stores.
  EXPECT_EQ(Dots(map_.Addresses().GetCityLocation(kSpringfield).value()), InTown(100, 0));
}

TEST_F(MapOpen, ClosedMapAnswersNothingAndConvertsNothing) {
  map_.MapClose();
  EXPECT_FALSE(map_.GetMapInfo());
  EXPECT_FALSE(map_.IsLinkPresent(0));
  EXPECT_FALSE(map_.FindGraphLineAtPoint({}, LinkFilter::kAll));
  EXPECT_EQ(map_.Names().GetStreetCount(), 0);
  EXPECT_EQ(map_.GetMetersPerDot(), 1);
  // The five calls above leave a single message between them.
  EXPECT_THAT(messages_.Take(), ElementsAre("MapList Method Call Error: Map is not open!"));
  // A conversion has no neutral answer to give and ends the process instead. The macro runs it in
  // a child process, so the test goes on.
  EXPECT_EXIT(map_.DegToDot({}), testing::ExitedWithCode(32), "Map is not open!");
}

TEST_F(MapOpen, ProjectsFromTheSouthWestLimitAndFallsBackOutside) {
  const Projection& projection = map_.GetProjection();
  EXPECT_EQ(projection.Extent(), (DotPoint{55597, 55597}));  // At 60 degrees, a degree east is half a degree north.
  EXPECT_EQ(Dots({10, 59.75}), DotPoint());
  EXPECT_TRUE(map_.DegToDot({11, 60.25}).inside);
  // A billionth of a degree beyond the limit already counts as outside, and the answer is then the
  // fallback point at (10.25, 60).
  EXPECT_FALSE(map_.DegToDot({10 - 1e-9, 60}).inside);
  EXPECT_EQ(Dots({10 - 1e-9, 60}), Dots({10.25, 60}));
  EXPECT_EQ(Degrees({55598, 0}), (GeoPoint{10.25, 60}));
  EXPECT_EQ(projection.DegToDotInf({9, 59.75}).point.x, -55596);
  EXPECT_EQ(projection.ClipBox(), (DotBox{0, 55597, 0, 55597}));

  // Limits at 272 take the place of those at 184 once they are filled in. Their middle is (10.875,
  // 60.125).
  Patch(files_.map, [](ByteWriter& out) { out.At(272).F64(10.5).F64(11.25).F64(60).F64(60.25).At(132).U32(7); });
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(map_.GetMapInfo()->centre, (GeoPoint{10.875, 60.125}));
  // 10.5 and 60 lie halfway along the map's sides, at dot 27799, and the east limit of 11.25 is
  // cut back to the map's edge.
  EXPECT_EQ(map_.GetProjection().ClipBox(), (DotBox{27799, 55597, 27799, 55597}));
  EXPECT_EQ(map_.GetGraphOption(), 0);
}

TEST_F(MapOpen, ReadsScalesStylesAndPages) {
  const ScaleRecord& scale = map_.Scales()[0];
  // Colours are stored with red in the lowest byte, so the 0x445566 in the file is 0x665544 here.
  EXPECT_EQ(scale.background.night, Color::FromRgb(0x665544));
  const PageRef& ref = scale.page_refs.at(0);
  const DrawStyle expected{
      3, 4, 5, 6, {{{true}, {}, {true, {kRed, 7, PenStyle::kDashed}}}}, kBlue, StylePicture{kPatternStyle, true}};
  EXPECT_EQ(ref.draw_style->day, expected);
  EXPECT_EQ(ref.draw_style->night, DrawStyle());
  const LabelStyle& label = ref.label_style->day;
  EXPECT_EQ(std::tie(label.font_height, label.font_weight, label.text_color), std::tuple(13, 700, kGreen));

  // Index 0 is the city page, so the first link page is 1. An unknown code also gives 0, but with
  // a message.
  EXPECT_EQ(map_.FindPageByCode(ref.page_code), 1);
  EXPECT_EQ(map_.FindPageByCode(99), 0);
  EXPECT_THAT(messages_.Take(), ElementsAre("Draw Map Error: Page code not found!"));
}

TEST_F(MapOpen, DrawsPicturesCentredAndKeyed) {
  const MapPictures& pictures = *map_.GetPictures();
  EXPECT_EQ(pictures.Count(), 2);
  Surface surface({3, 2}, kBlack);
  DrawContext context(surface);
  EXPECT_TRUE(pictures.DrawMapBitmap(kPatternStyle, context, {1, 1}));
  // Centred on (1, 1), the 3 x 2 picture covers the surface exactly. Its white pixels are left out
  // and the black below them stays.
  EXPECT_THAT(surface.Pixels(), ElementsAre(0, kRed.ToPixel(), 0, kBlue.ToPixel(), 0, kGreen.ToPixel()));
  EXPECT_TRUE(pictures.DrawMapBitmap(kLabelStyle, context, {0, 0}));
  // White is drawn here, unlike in the first picture.
  EXPECT_EQ(surface.GetPixel({0, 0}), kWhite);
  EXPECT_EQ(pictures.GetMapBitmapBrush(kPatternStyle)->tile->Width(), 3);
  // The style at 300 has no picture, so its offset is refused.
  EXPECT_FALSE(pictures.DrawMapBitmap(300, context, {}));
  EXPECT_THAT(messages_.Take(), ElementsAre("MapOpen Error: Error in bitmap address!"));
}

TEST_F(MapOpen, RefusesPicturesOutOfOrderOnlyWhenTheyAreWanted) {
  Patch(files_.map, [&](ByteWriter& out) {
    // Swaps the two styles and gives the one at 300 a picture, so that picture 300 is met before
    // picture 100.
    out.At(files_.scales_block + 52 + 8).U32(300).U32(kPatternStyle).At(files_.scales_block + 300 + 88).U32(1);
  });
  ASSERT_TRUE(Reopen());
  // Reopen above succeeds with the same files. The order matters only when the pictures are loaded
  // at once.
  EXPECT_FALSE(map_.MapOpen(map_path_, tab_path_, MapList::Pictures::kAtOnce));
  EXPECT_FALSE(map_.IsOpen());
  EXPECT_THAT(messages_.Take(), ElementsAre("MapOpen Error: Bad Bitmaps order!"));
}

TEST_F(MapOpen, KeepsOutlineAndCutFilesThatAreWhole) {
  const Path path = folder_ / "side file";
  const auto outline_size = [&](double last, int size) {
    // Eight bytes and three points of 16 bytes make 56. An outline that does not end where it
    // began gets a closing point, so it grows from 3 to 4; with 55 bytes the last point is
    // incomplete and nothing is kept.
    Bytes bytes = ByteWriter(8).AtEnd().F64(1).F64(2).F64(3).F64(4).F64(1).F64(last).Take();
    bytes.resize(size);
    WriteWholeFile(path, bytes);
    map_.LoadMapOutline(path);
    return map_.Outline().size();
  };
  EXPECT_EQ(outline_size(2, 60), 3);
  EXPECT_EQ(outline_size(5, 56), 4);
  EXPECT_EQ(outline_size(5, 55), 0);

  const auto cut = [&](int long_count) {
    // Two long records of 16 bytes from 56 end at 88, where the short one begins, and the second
    // starts at 72 with the 9. A third would run past the 96 bytes, and then the short record is
    // dropped as well.
    WriteWholeFile(path, ByteWriter(96).At(4).U32(1).U32(88).U32(77).U32(long_count).U32(56).At(72).U8(9).View());
    map_.LoadCutFile(path);
    return map_.Cut();
  };
  EXPECT_EQ(cut(2).long_records.at(1)[0], 9);
  EXPECT_EQ(cut(2).value, 77);
  EXPECT_TRUE(cut(3).short_records.empty());
}

TEST(PackedTable, PacksFromTheLeastSignificantBit) {
  // Together 0x1B5, or 110 110 101 in binary: read from the right, 5, 6 and 6. At counts from one,
  // and answers 0 before the first and after the last value.
  const Bytes bytes = {0xB5, 0x01};
  const PackedTable table = PackedTable::Over(bytes, 3, 3).value();
  EXPECT_THAT((std::array{table.At(0), table.At(1), table.At(2), table.At(3), table.At(4)}),
              ElementsAre(0, 5, 6, 6, 0));
  EXPECT_EQ(CountSetBits(9, bytes), 6);

  Rk_BitArrayWriter writer(3);
  // 14 is 1110 in binary, and cut to three bits it becomes 6.
  for (const int value : {5, 6, 14}) writer.Append(value);
  Bytes written = writer.Finish();
  EXPECT_THAT(written, ElementsAre(0xB5, 0x01, 0, 0, 0, 0, 0, 0));
  // Unlike At, this counts from zero: value 1 of width 24 takes bytes 3 to 5, lowest byte first.
  // Clearing bit 8 then empties byte 1.
  PutPackedValue(1, 24, 0xABCDEF, written);
  SetBit(8, false, written);
  EXPECT_THAT(written, ElementsAre(0xB5, 0, 0, 0xEF, 0xCD, 0xAB, 0, 0));

  // The size is four bytes for each full 32 bits and four more: 32 bits give 8, as do 33, and an
  // empty table still takes 4.
  for (const auto& [count, width, size] : {std::array{1, 1, 4}, {32, 1, 8}, {11, 3, 8}, {0, 7, 4}}) {
    EXPECT_EQ(GetPackedArraySize(count, width), size);
  }
}

}  // namespace
}  // namespace wendomarix
