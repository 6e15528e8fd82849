/*
 * Builds skins, an atlas and voice files from small text sources and checks what comes out. Source
 * writes its text to a temporary folder and reads it back as lines, which lets an error name the
 * line at fault; Draw passes such lines on to the drawing code. A second source with the same name
 * replaces the first, which the voice test uses to build twice.
 */
#include "package/builder.h"

#include <gmock/gmock.h>

#include "package/drawing.h"
#include "package/skin.h"
#include "platform/os/file.h"
#include "support/scratch.h"

namespace wendomarix::package {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PackageBuilder : public testing::Test {
 protected:
  std::vector<SourceLine> Source(const char* name, std::string_view text) const {
    WriteWholeFile(folder / name, ByteView(text));
    return ReadSourceFile(folder / name);
  }
  Skin Draw(std::string_view text) const { return DrawSkin(Source("pieces.txt", text)); }

  TempFolder folder;
};

TEST_F(PackageBuilder, NeverMixesTheKeyColourIntoAnEdge) {
  const Skin skin = Draw(
      "style dot\n  size 9 9\n  circle #00C000 4.5 4.5 3.3\n"
      "piece HARD dot\n"
      "piece SOFT dot\n  matte #000000\n");
  for (const auto& [key, piece] : skin.pieces) {
    int blended = 0;
    for (int i = 0; i < 9 * 9; ++i) {
      const Color color = piece.picture.At({i % 9, i / 9});
      EXPECT_TRUE(color == kKeyColor || (color.red == 0 && color.blue == 0)) << key;
      // The fill is pure green at 0xC0, so blending it with the black matte only darkens it.
      // Pixels below 0xC0 are therefore the softened edge, which HARD, having no matte, must not
      // show.
      blended += color != kKeyColor && color.green < 0xC0;
    }
    EXPECT_EQ(piece.picture.At({0, 0}), kKeyColor);
    EXPECT_EQ(blended > 0, key == "SOFT");
  }
}

TEST_F(PackageBuilder, PacksStripsAndMarkersIntoTheAtlas) {
  // Each cell takes a colour as $1 and a width as $2, so BAR is 100 + 100 = 200 wide. A strip may
  // name a style that is defined further down.
  const Atlas atlas = PackAtlas(Draw("strip BAR cell #FF0000,100 #0000FF,100\n"
                                     "style cell\n  size $2 4\n  fill $1\n"
                                     "piece PIN\n  size 200 10\n  hotspot 3 9\n")
                                    .pieces);
  EXPECT_THAT(atlas.piece_lines, testing::ElementsAre("::P,PIN,0,0,200,10,3,9", "::P,BAR,0,10,200,4,0,0"));
  // Columns 99 and 100 lie on either side of the seam between the cells, and row 13 is BAR's last:
  // 10 + 4 - 1.
  EXPECT_EQ(atlas.picture.At({99, 10}), Color::FromRgb(0xFF0000));
  EXPECT_EQ(atlas.picture.At({100, 13}), Color::FromRgb(0x0000FF));
}

TEST_F(PackageBuilder, NamesTheLineOfAMistake) {
  for (const auto& [source, message] :
       {std::pair{"piece A\n  icon #000000 no_such 0 0 8", ":2: there is no icon named"},
        {"piece A\n  fill mauve", ":2: unknown colour"},
        {"piece A\n  size 1 1 1", ":2: unexpected word"},
        {"piece A\n  size 1 1\npiece A\n  size 1 1", ":3: A is already defined"},
        {"style s\n  use s\npiece A s", ":2: the style s uses itself"},
        {"piece A", ":1: A has no size"},
        {"piece \xC3\x84", ":1: only printable ASCII"}}) {
    EXPECT_THAT([&] { Draw(source); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
  EXPECT_THAT([&] { ParseDefinitions(Source("texts.txt", "A = x\nA = x\nA = y")); },
              ThrowsMessage<std::runtime_error>(HasSubstr(":3: A is already defined")));
}

TEST_F(PackageBuilder, SpeaksOnlyTheSoundsThatChanged) {
  const auto build = [&](std::string_view sounds) {
    Source("phrases.txt", "");
    Source("sounds.txt", sounds);
    BuildVoice(folder.GetPath(), folder / "out", folder / "spoken.txt");
  };
  build("kept = a\nchanged = a\ndropped = a");
  const Bytes marker = {7};
  // The marker stands in place of real audio, so a file that is spoken again gives itself away by
  // losing it.
  for (const char* file : {"out/kept.wav", "out/changed.wav"}) WriteWholeFile(folder / file, marker);
  build("kept = a\nchanged = b");
  EXPECT_EQ(ReadWholeFile(folder / "out/kept.wav"), marker);
  // value() throws when the file is missing, a case that a plain inequality would let pass.
  EXPECT_NE(ReadWholeFile(folder / "out/changed.wav").value(), marker);
  EXPECT_FALSE(exists(folder / "out/dropped.wav"));
}

}  // namespace
}  // namespace wendomarix::package
