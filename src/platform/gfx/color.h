#pragma once

#include <cstdint>

namespace wendomarix {

/// RGB565, red in the high bits.
using Pixel = std::uint16_t;

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  /// 0xRRGGBB, the way colours are written in the code.
  static constexpr Color FromRgb(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
  }
  /// 0x00BBGGRR, the way the files hold them.
  static constexpr Color FromBgr(std::uint32_t value) {
    const Color swapped = FromRgb(value);
    return {swapped.blue, swapped.green, swapped.red};
  }
  /// The high bits are repeated in the low ones, so white stays white.
  static constexpr Color FromPixel(Pixel pixel) {
    const int r = pixel >> 11;
    const int g = pixel >> 5 & 0x3F;
    const int b = pixel & 0x1F;
    return FromRgb((r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2));
  }

  constexpr std::uint32_t ToRgb() const { return red << 16 | green << 8 | blue; }
  constexpr std::uint32_t ToBgr() const { return blue << 16 | green << 8 | red; }
  constexpr Pixel ToPixel() const { return (red >> 3) << 11 | (green >> 2) << 5 | blue >> 3; }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack = Color::FromRgb(0x000000);
inline constexpr Color kWhite = Color::FromRgb(0xFFFFFF);

/// `over` laid on `under` with a coverage from 0 to 255.
constexpr Color Blend(Color under, Color over, int coverage) {
  const auto mix = [coverage](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * coverage / 255); };
  return {mix(under.red, over.red), mix(under.green, over.green), mix(under.blue, over.blue)};
}

}  // namespace wendomarix
