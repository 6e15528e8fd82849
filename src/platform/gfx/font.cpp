/*
 * Turns a FontStyle into line metrics and access to glyphs. KeyOf reduces the style to sizes, bold
 * and italic, and the cache found under that key supplies the measurements. Face, underline and
 * direction are not part of the key, so fonts that differ only in these share glyphs.
 */
#include "platform/gfx/font.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/glyph_cache.h"

namespace wendomarix {
namespace {

constexpr int kDefaultHeight = 14;
constexpr int kLargestHeight = 512;
constexpr int kLightestBoldWeight = 600;
constexpr double kLineHeightPerEm = 1.21;
constexpr double kDescentShare = 0.2;

int Round(double value) { return static_cast<int>(std::lround(value)); }

GlyphCache::Key KeyOf(const FontStyle& style) {
  const int height = style.height == 0 ? kDefaultHeight : std::clamp(style.height, -kLargestHeight, kLargestHeight);
  // A height of 14 gives an em size of 14 / 1.21, rounded to 12. A height of -12 gives an em size
  // of 12 and a line height of 15.
  return {.line_height = height > 0 ? height : Round(-height * kLineHeightPerEm),
          .em_size = height > 0 ? Round(height / kLineHeightPerEm) : -height,
          .bold = style.weight >= kLightestBoldWeight,
          .italic = style.italic};
}

}  // namespace

std::vector<FontStyle> ListFonts() { return {FontStyle{.height = kDefaultHeight}}; }

Font::Font(FontStyle style) : style_(std::move(style)), glyphs_(&GlyphCache::For(KeyOf(style_))) {}

int Font::Height() const { return glyphs_->LineHeight(); }

int Font::Ascent() const { return Height() - Round(Height() * kDescentShare); }

int Font::AverageCharWidth() const {
  constexpr TextView kAlphabet = u"abcdefghijklmnopqrstuvwxyz";
  return std::max(1, Round(static_cast<double>(Width(kAlphabet)) / kAlphabet.size()));
}

int Font::Width(TextView text) const {
  int width = 0;
  for (const char16_t character : text) width += glyphs_->Get(character).advance;
  return width;
}

}  // namespace wendomarix
