/*
 * Turns font glyphs into shapes through FreeType. Icon looks up a character by name and Lettering
 * goes through its text byte by byte; both call Typeface::Load, which fetches the unscaled outline
 * and hands it to OutlineTracer. FreeType calls the tracer back for each piece of the outline, and
 * the collected contours become a Shape. Each of the two functions opens its font on its first
 * call and keeps it.
 */
#include "art/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace wendomarix::art {
namespace {

Spot Between(Spot from, Spot to, double share) {
  return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

/// Collects a glyph's outline as contours in pixels, with its curves cut into short edges.
class OutlineTracer {
 public:
  OutlineTracer(Spot origin, double pixels_per_unit) : origin_(origin), scale_(pixels_per_unit) {}

  Shape Trace(FT_Outline& outline) && {
    // FreeType hands `self` back to these functions, which capture nothing, and so they reach the
    // tracer. Returning 0 lets it go on; zero shift and delta leave the coordinates in font units.
    const FT_Outline_Funcs steps{.move_to = [](const FT_Vector* to, void* self) { return Of(self).Begin(*to); },
                                 .line_to = [](const FT_Vector* to, void* self) { return Of(self).Extend({*to}); },
                                 .conic_to =
                                     [](const FT_Vector* a, const FT_Vector* to, void* self) {
                                       return Of(self).Extend({*a, *to});
                                     },
                                 .cubic_to =
                                     [](const FT_Vector* a, const FT_Vector* b, const FT_Vector* to, void* self) {
                                       return Of(self).Extend({*a, *b, *to});
                                     },
                                 .shift = 0,
                                 .delta = 0};
    FT_Outline_Decompose(&outline, &steps, this);
    return Shape(std::move(contours_));
  }

 private:
  static constexpr int kEdgesPerCurve = 5;

  static OutlineTracer& Of(void* self) { return *static_cast<OutlineTracer*>(self); }

  Spot ToSpot(const FT_Vector& point) const {
    // Font units count upwards from the baseline and pixels downwards, hence the minus.
    return {origin_.x + scale_ * static_cast<double>(point.x), origin_.y - scale_ * static_cast<double>(point.y)};
  }

  int Begin(const FT_Vector& start) {
    contours_.push_back({ToSpot(start)});
    return 0;
  }

  /// Appends the Bezier curve from the last spot over the control points; with one point it is a straight edge.
  int Extend(std::initializer_list<FT_Vector> points) {
    Contour controls{contours_.back().back()};
    for (const FT_Vector& point : points) controls.push_back(ToSpot(point));
    const int edges = points.size() == 1 ? 1 : kEdgesPerCurve;
    for (int edge = 1; edge <= edges; ++edge) {
      Contour spots = controls;
      // De Casteljau's scheme: each pass replaces neighbours by the spot between them until one is
      // left. With x at 0, 10 and 10 and a share of 0.2, the first pass gives 2 and 10, the second
      // 3.6. The last share is 1, so the curve ends exactly on its end point, where the next call
      // starts.
      for (size_t count = spots.size() - 1; count > 0; --count) {
        for (size_t i = 0; i < count; ++i) spots[i] = Between(spots[i], spots[i + 1], 1.0 * edge / edges);
      }
      contours_.back().push_back(spots.front());
    }
    return 0;
  }

  Spot origin_;
  double scale_;
  std::vector<Contour> contours_;
};

class Typeface {
 public:
  struct Glyph {
    Shape shape;
    double advance = 0;
  };

  explicit Typeface(const std::string& path) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0) library_.reset(library);
    // When the face cannot be opened, library_ already owns the library, so the throw still frees
    // it.
    if (!library_ || FT_New_Face(library, path.c_str(), 0, &face) != 0) throw std::runtime_error("cannot read " + path);
    face_ = face;
  }

  Glyph Load(char32_t character, Spot baseline_start, double size) const {
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    // Index 0 stands for a character that the font lacks.
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) {
      throw std::runtime_error("the font has no character " + std::to_string(static_cast<unsigned>(character)));
    }
    // At 24 pixels and 960 units to the em the scale is 0.025, so 480 units become 12 pixels.
    const double scale = size / face_->units_per_EM;
    // The next load overwrites the face's glyph slot, so the outline is traced and the advance
    // read at once.
    return {OutlineTracer(baseline_start, scale).Trace(face_->glyph->outline),
            scale * static_cast<double>(face_->glyph->advance.x)};
  }

 private:
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, &FT_Done_FreeType};
  FT_Face face_ = nullptr;  ///< Freed with the library.
};

using IconCodes = std::map<std::string, char32_t, std::less<>>;

/// Reads the list that comes with the icon font. The lines that matter look like `"home": e88a,`.
IconCodes ReadIconCodes(const std::string& path) {
  constexpr std::string_view kNameEnd = "\": ";
  constexpr int kHexadecimal = 16;
  std::ifstream list(path);
  if (!list) throw std::runtime_error("cannot read " + path);
  IconCodes codes;
  for (std::string line; std::getline(list, line);) {
    // Without a quote, npos + 1 wraps to 0. kNameEnd begins with a quote, so the next search fails
    // too and the line is skipped.
    const size_t begin = line.find('"') + 1;
    const size_t end = line.find(kNameEnd, begin);
    if (end == std::string::npos) continue;
    // The conversion stops at the comma, so `e88a,` gives 0xE88A.
    const unsigned long code = std::stoul(line.substr(end + kNameEnd.size()), nullptr, kHexadecimal);
    codes[line.substr(begin, end - begin)] = static_cast<char32_t>(code);
  }
  return codes;
}

}  // namespace

Shape Icon(std::string_view name, Spot top_left, double size) {
  static const Typeface font(WENDOMARIX_ICON_FONT);
  static const IconCodes codes = ReadIconCodes(WENDOMARIX_ICON_NAMES);
  const auto found = codes.find(name);
  if (found == codes.end()) throw std::runtime_error("there is no icon named " + std::string(name));
  return font.Load(found->second, {top_left.x, top_left.y + size}, size).shape;
}

Shape Lettering(std::string_view text, Spot start, double size) {
  static const Typeface font(WENDOMARIX_LETTERING_FONT);
  Shape line;
  for (const char character : text) {
    // A plain char may be signed; without the cast a byte above 127 could become a huge character
    // code.
    const Typeface::Glyph glyph = font.Load(static_cast<unsigned char>(character), start, size);
    line.Add(glyph.shape);
    start.x += glyph.advance;
  }
  return line;
}

}  // namespace wendomarix::art
