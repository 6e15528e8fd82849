#include "platform/gfx/glyph_cache.h"

#include <ft2build.h>
#include FT_DRIVER_H
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <map>
#include <memory>
#include <span>

namespace wendomarix {

// Built into the program, so that even a broken installation can show its message box.
std::span<const std::uint8_t> RegularFontFile();
std::span<const std::uint8_t> BoldFontFile();

namespace {

constexpr FT_Fixed kOne = 0x10000;
constexpr FT_Fixed kItalicShear = kOne / 5;
constexpr int kSubpixelBits = 6;

class Faces {
 public:
  Faces() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_.reset(library);
    // The older interpreter also fits stems and widths to whole pixels, which keeps small text crisp and even.
    const FT_UInt version = TT_INTERPRETER_VERSION_35;
    FT_Property_Set(library, "truetype", "interpreter-version", &version);
    regular_ = Load(RegularFontFile());
    bold_ = Load(BoldFontFile());
  }

  FT_Face Get(bool bold) const { return bold ? bold_ : regular_; }

 private:
  FT_Face Load(std::span<const std::uint8_t> file) {
    FT_Face face = nullptr;
    FT_New_Memory_Face(library_.get(), file.data(), std::ssize(file), 0, &face);
    return face;
  }

  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, &FT_Done_FreeType};
  FT_Face regular_ = nullptr;  ///< The library owns both faces.
  FT_Face bold_ = nullptr;
};

}  // namespace

GlyphCache& GlyphCache::For(const Key& key) {
  static std::map<Key, GlyphCache> caches;
  return caches.try_emplace(key, key).first->second;
}

const Glyph& GlyphCache::Get(char16_t character) {
  character = std::max(character, u' ');
  const auto found = glyphs_.find(character);
  return found != glyphs_.end() ? found->second : glyphs_.emplace(character, Render(character)).first->second;
}

Glyph GlyphCache::Render(char16_t character) const {
  static const Faces faces;
  FT_Face face = faces.Get(key_.bold);
  FT_Matrix slant{kOne, key_.italic ? kItalicShear : 0, 0, kOne};
  FT_Set_Transform(face, &slant, nullptr);
  if (FT_Set_Pixel_Sizes(face, 0, key_.em_size) != 0 || FT_Load_Char(face, character, FT_LOAD_RENDER) != 0) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Glyph glyph{.box = Rect::At(face->glyph->bitmap_left, -face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                              static_cast<int>(bitmap.rows)),
              .advance = static_cast<int>(face->glyph->advance.x >> kSubpixelBits)};
  for (int y = 0; y < glyph.box.Height(); ++y) {
    const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    glyph.coverage.insert(glyph.coverage.end(), row, row + bitmap.width);
  }
  return glyph;
}

}  // namespace wendomarix
