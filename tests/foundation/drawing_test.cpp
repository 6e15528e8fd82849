/*
 * Tests the drawing helpers: reading and writing BMP files, the cache of pens, fonts and contexts,
 * and the font list. BMP files are put together byte by byte in memory, written to a temporary
 * folder, loaded, and compared as colours. The cache tests compare addresses, since sharing one
 * object is what they are about. The cache outlives a single test, so the one that depends on
 * which context is lent empties it first.
 */
#include <gmock/gmock.h>

#include "foundation/drawing/bitmaps.h"
#include "foundation/drawing/dib_bitmap.h"
#include "foundation/drawing/font_table.h"
#include "foundation/drawing/gdi_cache.h"
#include "platform/os/file.h"
#include "support/scratch.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;

constexpr Color kRed = Color::FromRgb(0xFF0000);
constexpr Color kBlue = Color::FromRgb(0x0000FF);

/// Two by two pixels. Two spare bytes stand before the bits.
Bytes BmpFile(int bit_count, const std::vector<std::uint32_t>& table, const Bytes& bits, int compression = 0) {
  const int offset = 54 + 4 * table.size() + 2;
  ByteWriter file;
  file.Chars("BM").U32(offset + bits.size()).U32(0).U32(offset);
  file.U32(40).I32(2).I32(2).U16(1).U16(bit_count).U32(compression).Zeros(12).U32(table.size()).U32(0);
  for (const std::uint32_t entry : table) file.U32(entry);
  return file.Zeros(2).Raw(bits).Take();
}

/// Red and blue above, blue and red below.
Bytes Checker24() { return BmpFile(24, {}, {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0}); }

class Dib : public testing::Test {
 protected:
  bool Load(const Bytes& content) { return WriteWholeFile(path, content) && bitmap.LoadBmp(path); }
  std::vector<Color> Colors() const {
    std::vector<Color> colors;
    // Reads the picture as it would be drawn, not the bits as they are stored.
    for (const Pixel pixel : bitmap.GetMemoryDC()->Pixels()) colors.push_back(Color::FromPixel(pixel));
    return colors;
  }

  TempFolder folder;
  Path path = folder / "picture.bmp";
  CDibBitmap bitmap;
};

TEST_F(Dib, ReadsAndRewritesEveryDepth) {
  const std::vector<std::uint32_t> red_blue = {0xFF0000, 0x0000FF};
  // The files all show the same four colours. With one bit per pixel, for example, the lower row
  // 0x80 holds the indices 1 and 0, blue and red, and 0x40 above it holds 0 and 1.
  for (const Bytes& file :
       {BmpFile(1, red_blue, {0x80, 0, 0, 0, 0x40, 0, 0, 0}), BmpFile(4, red_blue, {0x10, 0, 0, 0, 0x01, 0, 0, 0}),
        BmpFile(8, red_blue, {1, 0, 0, 0, 0, 1, 0, 0}), BmpFile(16, {0, 0, 0}, {0x1F, 0, 0, 0x7C, 0, 0x7C, 0x1F, 0}),
        BmpFile(16, {0xF800, 0x7E0, 0x1F}, {0x1F, 0, 0, 0xF8, 0, 0xF8, 0x1F, 0}, 3), Checker24(),
        BmpFile(32, {0xFF, 0xFF00, 0xFF0000}, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0}, 3)}) {
    SCOPED_TRACE(ByteView(file).U16(28));
    ASSERT_TRUE(Load(file));
    EXPECT_THAT(Colors(), ElementsAre(kRed, kBlue, kBlue, kRed));
    CDibBitmap copy;
    ASSERT_TRUE(bitmap.SaveBmp(path) && copy.LoadBmp(path));
    EXPECT_EQ(copy.GetBitmapInfo(), bitmap.GetBitmapInfo());
    EXPECT_EQ(copy.GetBits().Chars(), bitmap.GetBits().Chars());
  }
}

TEST_F(Dib, RefusesDamagedFilesAndKeepsItsPicture) {
  const Bytes good = Checker24();
  ASSERT_TRUE(Load(good));
  // Each pair overwrites four bytes at an offset in the headers. Some sizes are chosen to
  // overflow: a width of 0x55555556 times 3 bytes wraps round to 2 in 32 bits, and 8-byte rows
  // times a height of 0x40000000 wrap to 0.
  constexpr std::pair<int, std::uint32_t> kDamage[] = {
      {0, 0x4142}, {2, 0},    {10, 0xFFFFFFF0}, {14, 12},        {14, 108}, {14, 124}, {18, 0x55555556},
      {18, -2u},   {22, -2u}, {22, 0x40000000}, {22, 0x1000000}, {28, 7},   {30, 1}};
  for (const auto& [offset, value] : kDamage) {
    EXPECT_FALSE(Load(ByteWriter(good).At(offset).U32(value).Take())) << offset << " " << value;
  }
  for (std::size_t size = 0; size < good.size(); ++size)
    EXPECT_FALSE(Load({good.begin(), good.begin() + size})) << size;
  // A failed load must leave the earlier picture untouched.
  EXPECT_THAT(Colors(), ElementsAre(kRed, kBlue, kBlue, kRed));
  EXPECT_FALSE(bitmap.SaveBmp(folder / "missing/picture.bmp"));
}

TEST_F(Dib, LoadsOnlyAsManyBitsAsTheFileSizeSays) {
  // The bits begin at 56, so a stated size of 64 covers just the lower row. The upper one stays
  // black although its bytes are in the file.
  ASSERT_TRUE(Load(ByteWriter(Checker24()).At(2).U32(56 + 8).Take()));
  EXPECT_THAT(Colors(), ElementsAre(kBlack, kBlack, kBlue, kRed));
}

TEST_F(Dib, IconKeepsItsColoursToFiveBitsThroughAFile) {
  Surface icon({15, 16});
  // 240 pixels in steps of 271 reach 64,769, so the values are all different and fit into 16 bits.
  for (int i = 0; Pixel & pixel : icon.Pixels()) pixel = 271 * i++;
  ASSERT_TRUE(bitmap.CreateFromHBitmap(icon) && bitmap.SaveBmp(path));
  const Surface loaded = LoadBmpFile(path, {16, 16}).value();
  // Clears bit 5, the lowest of the six green bits, which does not survive being stored with five
  // bits per colour.
  constexpr Pixel kWithoutSixthGreenBit = 0xFFDF;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 15; ++x) {
      ASSERT_EQ(loaded.Row(y)[x] & kWithoutSixthGreenBit, icon.Row(y)[x] & kWithoutSixthGreenBit);
    }
  }
}

TEST_F(Dib, NewPaletteIsSavedButDoesNotRecolourThePicture) {
  ASSERT_TRUE(Load(BmpFile(8, {0xFF0000, 0x0000FF}, {1, 0, 0, 0, 0, 1, 0, 0})));
  EXPECT_THAT(bitmap.GetPalette(), ElementsAre(kRed, kBlue));
  EXPECT_TRUE(bitmap.SetPalette(CreateStdPalette(2)));
  EXPECT_THAT(bitmap.GetColorTable(), ElementsAre(0x000000, 0xFFFFFF));
  EXPECT_THAT(Colors(), ElementsAre(kRed, kBlue, kBlue, kRed));
  // The size is rounded up to one that a bit depth can use, here 16, and zero stands for the full
  // 256.
  EXPECT_EQ(CreateStdPalette(3).size(), 16u);
  EXPECT_EQ(CreateStdPalette(0).size(), 256u);
}

TEST(GdiCache, SharesObjectsAndKeepsThemWhileItGrows) {
  const Pen& pen = Rk_CreatePen(PenStyle::kSolid, 2, kRed);
  const Font& font = Rk_CreateFontIndirect({.height = 14});
  // Adds 197 pens. The references taken before must still be good, so growing may not move the
  // objects.
  for (int width = 3; width < 200; ++width) Rk_CreatePen(PenStyle::kSolid, width, kRed);
  EXPECT_EQ(&Rk_CreatePenIndirect({kRed, 2}), &pen);
  EXPECT_NE(&Rk_CreatePen(PenStyle::kSolid, 2, kBlue), &pen);
  EXPECT_EQ(&Rk_CreateFontIndirect({.height = 14}), &font);
}

TEST(GdiCache, LendsContextsThatKeepTheirStateButNotTheirTarget) {
  FreeGdiCache();
  Surface surface({1, 1});
  // The loan ends with this statement, so the next request gets the same context again, with its
  // text colour but without the surface.
  LentContext(surface)->SetTextColor(kRed);
  DrawContext& first = Rk_CreateCompatibleDC();
  EXPECT_EQ(first.GetState().text_color, kRed);
  EXPECT_EQ(first.Target(), nullptr);
  EXPECT_NE(&*LentContext(surface), &first);
  Rk_DeleteDC(&first);

  DrawContext stranger;
  // Giving back a context the cache did not create ends the program, so the check runs in a child
  // process.
  EXPECT_EXIT(Rk_DeleteDC(&stranger), testing::ExitedWithCode(1), "Attempt to delete illegal DC");
}

TEST(FontTable, AnswersWithTheFaceAsItIsListed) {
  EXPECT_EQ(ReturnLogfont(u"TAHOMA")->face, u"Tahoma");
  EXPECT_EQ(FindFontByFace(u"Nowhere"), std::nullopt);
  // The face is unknown, but this function still answers with some font, unlike the plain search
  // above.
  EXPECT_TRUE(ReturnLogfont(u"Nowhere"));
}

}  // namespace
}  // namespace wendomarix
