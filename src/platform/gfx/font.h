#pragma once

#include <compare>
#include <vector>

#include "platform/os/text.h"

namespace wendomarix {

class GlyphCache;

/// The name under which the built-in face is listed. Any other name is drawn in that face too.
inline constexpr TextView kDefaultFace = u"Tahoma";
inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;

/// What a font is made from.
struct FontStyle {
  Text face{kDefaultFace};
  int height = 0;              ///< Pixels. Positive: of a line; negative: of the em square; 0: the default.
  int weight = kNormalWeight;  ///< Bold from 600.
  bool italic = false;
  bool underline = false;
  bool upward = false;  ///< Turned 90 degrees to the left, so that the text runs up the screen.

  auto operator<=>(const FontStyle&) const = default;
};

/// The fonts that the program has, one entry for each face.
std::vector<FontStyle> ListFonts();

/// A font, cheap to copy. Only for the user-interface thread.
class Font {
 public:
  /// The default font.
  Font() : Font(FontStyle{}) {}
  explicit Font(FontStyle style);

  const FontStyle& Style() const { return style_; }
  /// Of one line.
  int Height() const;
  /// From the top of a line to its baseline.
  int Ascent() const;
  int AverageCharWidth() const;
  /// Of the text as one line.
  int Width(TextView text) const;

  GlyphCache& Glyphs() const { return *glyphs_; }

  bool operator==(const Font& other) const { return style_ == other.style_; }

 private:
  FontStyle style_;
  GlyphCache* glyphs_;  ///< Shared by all fonts of this size and weight, and kept until the program ends.
};

}  // namespace wendomarix
