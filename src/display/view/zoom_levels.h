#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace wendomarix {

/// A zoom value is this many times the number of map dots in a pixel, so larger values show more of the map.
inline constexpr double kOneToOneZoom = 42.0;

/// How the integer view transform realises one zoom value: factor x 128 / 2^shift pixels for each dot.
struct ScaleLevel {
  double factor = 1.0;  ///< From 1 up to, but not including, 2.
  int shift = 3;
  int level_number = 2;     ///< Grows by one each time the zoom value doubles; 7 at kOneToOneZoom.
  int map_scale_index = 0;  ///< The map's scale record whose pages and styles serve this zoom value.
};

/// The zoom values that a map allows, and the steps between them.
class ZoomLevels {
 public:
  ZoomLevels() = default;
  /// Takes the limits of the map's header and the zoom value of each of its scale records.
  ZoomLevels(std::uint32_t minimum, std::uint32_t maximum, std::span<const std::uint32_t> scale_zooms);

  /// The nearest zoom value that both the map and the view transform allow.
  std::uint32_t Clamp(std::uint32_t zoom) const;
  ScaleLevel SelectScaleLevel(std::uint32_t zoom) const;

  /// One key press further in or out; six presses halve or double the zoom value.
  std::uint32_t StepIn(std::uint32_t zoom) const;
  std::uint32_t StepOut(std::uint32_t zoom) const;

  /// A slider runs from 0 at the map's smallest zoom value to `range` at its largest, on a logarithmic scale.
  int SliderPosition(std::uint32_t zoom, int range) const;
  /// Never gives the map's own limits, and gives `present` where the slider or the map has no range.
  std::uint32_t ZoomAtSlider(int position, int range, std::uint32_t present) const;

 private:
  static constexpr int kLevelCount = 20;

  bool HasRange() const { return minimum_ > 0 && maximum_ > minimum_; }
  double LogRange() const;

  std::uint32_t minimum_ = 0;
  std::uint32_t maximum_ = UINT32_MAX;
  std::array<int, kLevelCount> level_map_scale_{};
};

}  // namespace wendomarix
