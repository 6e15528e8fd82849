/*
 * Builds the standard 256-colour table once, at the first request, and cuts smaller palettes from
 * copies of it. The order of the table matters: the short palettes are taken from its two ends,
 * where the system's colours stand.
 */
#include "foundation/drawing/palette.h"

#include <array>
#include <cstdint>

namespace wendomarix {
namespace {

constexpr std::array<std::uint32_t, 10> kFirstColors = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000,
                                                        0x800080, 0x808000, 0xC0C0C0, 0xC0DCC0, 0xF0CAA6};
constexpr std::array<std::uint8_t, 6> kCubeLevels = {0, 44, 86, 135, 192, 255};
constexpr std::array<std::uint8_t, 23> kGreys = {17,  24,  30,  37,  44,  52,  60,  68,  77,  86,  95, 105,
                                                 114, 125, 146, 157, 168, 180, 204, 216, 229, 242, 255};
constexpr std::array<std::uint32_t, 10> kLastColors = {0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF, 0x00FF00,
                                                       0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

/// Black, silver and yellow stand among the system's colours instead.
bool IsLeftOutOfCube(Color color) {
  return color == kBlack || color == Color::FromRgb(0xC0C0C0) || color == Color::FromRgb(0xFFFF00);
}

// The parts add up to 256: 10 first colours, 6 x 6 x 6 - 3 = 213 of the cube, 23 greys and 10 last
// colours. Changing one list means adjusting another.
Palette MakeStdColorTable() {
  Palette table;
  for (const std::uint32_t rgb : kFirstColors) table.push_back(Color::FromRgb(rgb));
  for (const std::uint8_t red : kCubeLevels) {
    for (const std::uint8_t green : kCubeLevels) {
      for (const std::uint8_t blue : kCubeLevels) {
        if (!IsLeftOutOfCube({red, green, blue})) table.push_back({red, green, blue});
      }
    }
  }
  for (const std::uint8_t grey : kGreys) table.push_back({grey, grey, grey});
  for (const std::uint32_t rgb : kLastColors) table.push_back(Color::FromRgb(rgb));
  return table;
}

}  // namespace

const Palette& StdColorTable() {
  static const Palette table = MakeStdColorTable();
  return table;
}

Palette CreateStdPalette(int color_count) {
  Palette palette = StdColorTable();
  // A count of 0 or less also gives the whole table, which `CDibBitmap::BuildPalette` relies on
  // for bitmaps without entries.
  if (color_count < 1 || color_count > 16) return palette;
  const int kept_at_each_end = color_count <= 2 ? 1 : 8;
  // Removes the middle, so the result has 2 or 16 colours whatever the exact count: 1 gives 2, and
  // 3 gives 16.
  palette.erase(palette.begin() + kept_at_each_end, palette.end() - kept_at_each_end);
  return palette;
}

}  // namespace wendomarix
