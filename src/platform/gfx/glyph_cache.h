#pragma once

#include <compare>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/gfx/geometry.h"

namespace wendomarix {

struct Glyph {
  Rect box;  ///< Relative to the pen on the baseline.
  int advance = 0;
  std::vector<std::uint8_t> coverage;  ///< 0 to 255 for each pixel of the box, row by row.
};

/// The rendered glyphs of the built-in face at one size, weight and slant.
class GlyphCache {
 public:
  struct Key {
    int line_height = 0;
    int em_size = 0;
    bool bold = false;
    bool italic = false;

    auto operator<=>(const Key&) const = default;
  };

  static GlyphCache& For(const Key& key);

  explicit GlyphCache(const Key& key) : key_(key) {}

  int LineHeight() const { return key_.line_height; }
  /// Control characters show as blanks, and those that the face lacks as a box.
  const Glyph& Get(char16_t character);

 private:
  Glyph Render(char16_t character) const;

  Key key_;
  std::unordered_map<char16_t, Glyph> glyphs_;
};

}  // namespace wendomarix
