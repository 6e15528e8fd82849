/*
 * Checks drawing and text layout on surfaces in memory, without a window. The drawing tests
 * compare small surfaces as rows of characters or whole surfaces with each other. The layout tests
 * take their widths from the font itself, by measuring a sample text, so they do not depend on the
 * exact size of its letters. Several use huge coordinates or texts of a million characters, where
 * overflow or repeated measuring would show.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "platform/gfx/draw_context.h"

namespace wendomarix {
namespace {

using ::testing::ElementsAre;

constexpr Color kRed = Color::FromRgb(0xFF0000);

/// "#" for black, "." for white and "o" for all else.
std::vector<std::string> Picture(const Surface& surface) {
  std::vector<std::string> rows(surface.Height());
  for (int y = 0; y < surface.Height(); ++y) {
    for (const Pixel pixel : surface.Row(y)) rows[y] += pixel == 0 ? '#' : pixel == kWhite.ToPixel() ? '.' : 'o';
  }
  return rows;
}

// The line from 6 to 2 paints columns 6 to 3 and leaves out 2. The rectangle to {4, 4} has its
// last border in column 3 and row 3. The pen of width 2 covers columns 5 and 6 and begins one row
// above its start, in row 2; its far end lies billions of rows below the surface.
TEST(Drawing, LeavesOutTheLastPixelOfALineAndTheFarEdgesOfARectangle) {
  Surface surface({7, 5}, kWhite);
  DrawContext context(surface);
  context.SetBrush({kRed});
  context.DrawLine({6, 0}, {2, 0});
  context.DrawRectangle({0, 1, 4, 4});
  context.SetPen({.width = 2});
  context.DrawLine({6, 3}, {6, 2'000'000'000});
  EXPECT_THAT(Picture(surface), ElementsAre("...####", "####...", "#oo#.##", "####.##", ".....##"));
}

TEST(Drawing, FillsPolygonsEvenOddWithCornersFarAway) {
  Surface surface({6, 4}, kWhite);
  DrawContext context(surface);
  context.SetPen(Pen::None());
  context.SetBrush({kBlack});
  // The distance between two such corners is 4'000'000'000, more than a 32-bit int holds.
  constexpr int kFar = 2'000'000'000;
  // The outer square and the inner one are a single outline. The way from one to the other is
  // walked there and back, so it adds no edge of its own, and the inner square is enclosed twice,
  // which even-odd filling leaves empty.
  context.DrawPolygon(std::vector<Point>{{-kFar, -kFar},
                                         {kFar, -kFar},
                                         {kFar, kFar},
                                         {-kFar, kFar},
                                         {-kFar, -kFar},
                                         {1, 1},
                                         {4, 1},
                                         {4, 3},
                                         {1, 3},
                                         {1, 1}});
  EXPECT_THAT(Picture(surface), ElementsAre("######", "#...##", "#...##", "######"));
}

TEST(Drawing, BlitsWithKeysInRgb565StretchesAndScrollsInPlace) {
  Surface source({2, 1}, kRed);
  source.SetPixel({1, 0}, kBlack);
  Surface surface({4, 3}, kWhite);
  DrawContext context(surface);
  // The key differs from the red of the source in 24 bits, but both are 31, 0, 0 in RGB565. The
  // red pixel therefore counts as transparent and only the black one is copied.
  context.Blit({0, 0}, source, Color::FromRgb(0xF90102));
  context.StretchBlit({0, 1, 4, 2}, source, source.Bounds());
  // Source and target overlap. Row 1 is "oo##" before this and has to reach row 2 as "oo#"; copied
  // from the top down, row 1 would already hold the pixels of row 0.
  context.Blit({1, 1}, surface);
  EXPECT_THAT(Picture(surface), ElementsAre(".#..", "o.#.", ".oo#"));
}

TEST(Drawing, NeverLeavesItsClipWhateverTheCoordinates) {
  std::mt19937 random(1);
  // The random shift gives numbers of every magnitude, from a few pixels to the whole range of an
  // int. The fixed seed makes each run the same.
  const auto number = [&] { return static_cast<int>(random()) >> random() % 32; };
  const auto point = [&] { return Point{number(), number()}; };
  const auto rect = [&] { return Rect{number(), number(), number(), number()}; };
  const Rect clip{4, 4, 28, 28};
  Surface surface({32, 32}, kWhite);
  const Surface source({8, 8}, kRed);
  DrawContext context(surface);
  context.SetClip(clip);
  context.SetBrush({kRed});
  for (int i = 0; i < 2000; ++i) {
    context.SetPen({.width = i % 7, .style = i % 2 == 0 ? PenStyle::kSolid : PenStyle::kDashed});
    context.SetFont(Font({.upward = i % 3 == 0}));
    context.DrawPolygon(std::vector{point(), point(), point()});
    context.DrawRoundRect(rect(), {number(), number()});
    context.Blit(point(), source, rect());
    context.StretchBlit(rect(), source, rect());
    context.DrawText(u"Some text", rect(), {.align = Align::kCentre, .clip = false});
  }
  // Wipes what was drawn inside the clip, so any pixel that still differs from white lies outside
  // it.
  context.FillRect(clip, kWhite);
  EXPECT_EQ(surface, Surface({32, 32}, kWhite));
}

// A limit of 1 is narrower than any word, so lines become as wide as "roundabout", and "to a" and
// "& on" each fit on one. A carriage return with a line feed is one break, and the empty line is
// kept.
TEST(TextLayout, WrapsBetweenWordsAndWidensToTheLongest) {
  const Font font({.height = 15});
  EXPECT_THAT(BreakLines(font, u"to a roundabout & on\nB\r\n\nC", Lines::kWrapped, 1),
              ElementsAre(u"to a", u"roundabout", u"& on", u"B", u"", u"C"));
  EXPECT_EQ(MeasureText(font, u"Keep right", Lines::kWrapped, 0).height, 30);
  // On a single line a line break takes the width of a space.
  EXPECT_EQ(MeasureText(font, u"a\nb", Lines::kSingle), (Size{font.Width(u"a b"), 15}));

  // The longest word widens the line so far that all the rest fits on one, which is measured a word at a time.
  const Text wide(1'000'000, u'W');
  Text rest;
  for (int i = 0; i < 500'000; ++i) rest += u"a ";
  rest.pop_back();
  // The rest must fit beside nothing wider than the long word, or it would wrap and the test would
  // prove nothing.
  ASSERT_LT(font.Width(rest), font.Width(wide));
  EXPECT_THAT(BreakLines(font, wide + u" " + rest, Lines::kWrapped, 1), ElementsAre(wide, rest));
}

TEST(TextLayout, ShortensToTheLongestBeginningThatFits) {
  const Font font({.height = 15});
  // A text of any length is measured only as far as it can fit.
  const Text endless = Text(1'000'000, u'm');
  // The middle text stands for the room: its width is the width allowed. In "O.." not even one
  // letter and three dots fit, so nothing is left.
  for (const auto& [text, room, shortened] : {std::array<TextView, 3>{u"Orchard Lane", u"Orch...", u"Orch..."},
                                              {u"Orchard Lane", u"Orchard Lane", u"Orchard Lane"},
                                              {u"Orchard Lane...", u"Orchard...", u"Orchard..."},
                                              {u"Orchard Lane", u"O..", u""},
                                              {endless, u"mmm...", u"mmm..."}}) {
    EXPECT_EQ(ShortenToWidth(font, text, font.Width(room)), shortened) << ToUtf8(room);
  }
}

TEST(TextLayout, SplitsAWordWiderThanALineAfterASlashWhereOneFits) {
  const Font font({.height = 15});
  const int width = font.Width(u"wendomarix/");
  // The word is cut after the last slash that still fits: "/home/" with the next part would be too
  // wide, while "Empty/m" fits whole.
  EXPECT_THAT(BreakLines(font, u"data: /home/wendomarix/Empty/m", Lines::kWrappedSplittingWords, width),
              ElementsAre(u"data:", u"/home/", u"wendomarix/", u"Empty/m"));
  // A word of any length, even one of marks that take no room, is measured only as far as each line goes.
  for (const Text& unbroken : {Text(2'000'000, u'm'), Text(1'000'000, u'\u0301') + Text(40, u'm')}) {
    Text joined;
    for (const TextView line : BreakLines(font, unbroken, Lines::kWrappedSplittingWords, width)) {
      ASSERT_LE(font.Width(line), width) << ToUtf8(line.substr(0, 20));
      joined += line;
    }
    EXPECT_EQ(joined, unbroken);
  }
  // Even where nothing fits, each line takes one character, and the two UTF-16 units of the car
  // stay together.
  EXPECT_THAT(BreakLines(font, u"m\U0001F697\U0001F697", Lines::kWrappedSplittingWords, 1),
              ElementsAre(u"m", u"\U0001F697", u"\U0001F697"));
}

TEST(TextLayout, AnUpwardTextIsTheSameTextTurned) {
  Surface flat({60, 20}, kWhite);
  Surface upward({20, 60}, kWhite);
  DrawContext(flat).DrawText(u"Mill Road", Point{2, 3});
  DrawContext context(upward);
  context.SetFont(Font({.upward = true}));
  // The start is 58 and not 57, as the point lies on the edge of the pixels. Column 2 of the flat
  // text becomes row 59 - 2 = 57, the one just above that edge.
  context.DrawText(u"Mill Road", Point{3, 58});
  // Two blank surfaces would also match when turned, so the text must have left some pixels.
  EXPECT_NE(flat, Surface({60, 20}, kWhite));
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 60; ++x) ASSERT_EQ(flat.GetPixel({x, y}), upward.GetPixel({y, 59 - x}));
  }
}

}  // namespace
}  // namespace wendomarix
