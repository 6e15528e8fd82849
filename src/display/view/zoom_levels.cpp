/*
 * Converts zoom values, of which smaller ones are closer in, to scale levels, key steps and slider
 * positions. Levels double from one to the next, and a factor covers the values between them. The
 * slider is logarithmic, so equal distances on it are equal ratios of zoom.
 */
#include "display/view/zoom_levels.h"

#include <algorithm>
#include <cmath>

#include "foundation/settings/ini_settings.h"

namespace wendomarix {
namespace {

constexpr double kLowestLevelScale = 1.3125;
constexpr double kStepFactor = 1.122462048309;  ///< The sixth root of 2.

double LevelScale(int level) { return std::ldexp(kLowestLevelScale, level); }

}  // namespace

// Each level gets the index of the nearest map scale, the first one on a tie.
ZoomLevels::ZoomLevels(std::uint32_t minimum, std::uint32_t maximum, std::span<const std::uint32_t> scale_zooms)
    : minimum_(minimum), maximum_(maximum) {
  for (int level = 0; level < kLevelCount; ++level) {
    const auto distance = [level](std::uint32_t zoom) { return std::abs(LevelScale(level) - zoom); };
    level_map_scale_[level] =
        static_cast<int>(std::ranges::min_element(scale_zooms, {}, distance) - scale_zooms.begin());
  }
}

// The fixed smallest and largest zoom have the last word, even over the map's own limits.
std::uint32_t ZoomLevels::Clamp(std::uint32_t zoom) const {
  // A map whose limits are the wrong way round gets its minimum.
  return std::clamp(std::max(std::min(zoom, maximum_), minimum_), kSmallestZoom, kLargestZoom);
}

ScaleLevel ZoomLevels::SelectScaleLevel(std::uint32_t zoom) const {
  zoom = Clamp(zoom);
  const int level = std::ilogb(zoom / kLowestLevelScale);
  const bool exact = zoom == LevelScale(level);
  // Between two levels the next coarser one is magnified: zoom 84 is level 6 exactly, with factor
  // 1 and shift 8, while 100 gets 168 / 100 = 1.68 and shift 9.
  return {.factor = exact ? 1.0 : LevelScale(level + 1) / zoom,
          .shift = level + (exact ? 2 : 3),
          .level_number = level + 2,
          .map_scale_index = level_map_scale_[level]};
}

std::uint32_t ZoomLevels::StepIn(std::uint32_t zoom) const {
  // Rounding alone would get stuck at small values: 4 / 1.12 + 0.5 is cut to 4 again, so `zoom -
  // 1` forces a step to 3.
  return Clamp(std::min(static_cast<std::uint32_t>(zoom / kStepFactor + 0.5), zoom - 1));
}

std::uint32_t ZoomLevels::StepOut(std::uint32_t zoom) const {
  return Clamp(std::max(static_cast<std::uint32_t>(zoom * kStepFactor + 0.5), zoom + 1));
}

int ZoomLevels::SliderPosition(std::uint32_t zoom, int range) const {
  if (!HasRange() || range <= 0 || zoom < minimum_) return 0;
  // With limits of 100 and 1600 and a range of 100, zoom 400 sits at 50.
  const double position = range * std::log(static_cast<double>(zoom) / minimum_) / LogRange() + 0.5;
  return static_cast<int>(std::min<double>(position, range));
}

std::uint32_t ZoomLevels::ZoomAtSlider(int position, int range, std::uint32_t present) const {
  if (!HasRange() || range <= 0) return present;
  const double zoom = minimum_ * std::exp(LogRange() * position / range) + 0.5;
  // Stays one inside either limit: with 100 and 1600 the ends of the slider give 101 and 1599.
  return static_cast<std::uint32_t>(std::min(std::max(zoom, minimum_ + 1.0), maximum_ - 1.0));
}

double ZoomLevels::LogRange() const { return std::log(static_cast<double>(maximum_) / minimum_); }

}  // namespace wendomarix
