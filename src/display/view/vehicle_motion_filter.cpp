/*
 * Blends GPS velocities into a smoothed one and derives the heading and the zoom from it. The map
 * angle follows the heading only after a large enough turn. The turn keys write the same heading
 * state and start a hold, during which Update keeps smoothing but leaves heading and zoom alone.
 */
#include "display/view/vehicle_motion_filter.h"

#include <cmath>
#include <numbers>

namespace wendomarix {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kKeyTurn = kFullTurn / 16;
constexpr Tick kManualHoldMs = 4000;

/// Below this speed a GPS velocity says nothing about the heading.
constexpr double kMovingSpeedMps = 3.0;
/// The weight of a new velocity against the smoothed one, whose weight is 1.
constexpr double kNewVelocityWeight = 0.5;
/// Smaller changes of heading do not turn the map, since each turn costs a whole new picture.
constexpr double kSmallestTurn = 0.13;

/// The change from one zoom value to the next. Within kSpeedSlackMps of the speed either value is kept.
struct ZoomSwitch {
  double speed_mps;
  std::uint32_t slower_zoom;
  std::uint32_t faster_zoom;
};
// 168 ends this switch and begins the next, so speeds from 15 up to 24 give that one value.
constexpr ZoomSwitch kTownSwitch{13, 84, 168};
constexpr ZoomSwitch kHighwaySwitch{26, 168, 328};
constexpr double kSpeedSlackMps = 2;

/// Never zero, so that it can be divided by.
double Speed(double vx_mps, double vy_mps) { return std::sqrt(vx_mps * vx_mps + vy_mps * vy_mps + 1e-10); }

// The second test catches headings on either side of north: 0.05 and 6.25 differ by 6.2, yet are
// only about 0.08 apart.
bool IsRealTurn(double difference) {
  return std::abs(difference) > kSmallestTurn && std::abs(std::abs(difference) - kFullTurn) > kSmallestTurn;
}

// Corrects by one turn at most, which is enough for a wrapped angle plus or minus one key turn.
double Wrapped(double radians) {
  if (radians > kFullTurn) return radians - kFullTurn;
  return radians < 0 ? radians + kFullTurn : radians;
}

std::uint32_t ZoomForSpeed(double speed_mps, std::uint32_t zoom) {
  const ZoomSwitch& change = speed_mps < kHighwaySwitch.speed_mps - kSpeedSlackMps ? kTownSwitch : kHighwaySwitch;
  const auto is_near = [zoom](std::uint32_t other) { return zoom + 1 >= other && zoom <= other + 1; };
  const bool undecided =
      speed_mps >= change.speed_mps - kSpeedSlackMps && speed_mps < change.speed_mps + kSpeedSlackMps;
  // At 12 m/s a zoom of 84 or 168 stays, while 300 belongs to neither side and becomes 84.
  if (undecided && (is_near(change.slower_zoom) || is_near(change.faster_zoom))) return zoom;
  return speed_mps < change.speed_mps ? change.slower_zoom : change.faster_zoom;
}

}  // namespace

VehicleMotionFilter::ViewAdvice VehicleMotionFilter::Update(double vx_mps, double vy_mps, Orientation orientation,
                                                            std::uint32_t zoom) {
  const double speed_mps = Speed(vx_mps, vy_mps);
  if (speed_mps > kMovingSpeedMps) {
    direction_x_ = vx_mps / speed_mps;
    direction_y_ = vy_mps / speed_mps;
    Smooth(vx_mps, vy_mps);
    if (!IsManualZoomHeld()) {
      // The arc cosine covers only half a circle, so the sign of x chooses the side: due east
      // gives pi / 2, which becomes 3 pi / 2.
      const double from_north = std::acos(smooth_y_mps_ / smooth_speed_mps_);
      heading_ = smooth_x_mps_ < 0 ? from_north : kFullTurn - from_north;
      // Once the hold is over, a moving vehicle brings a north-up map back to north.
      manual_angle_ = 0;
    }
  } else if (smooth_speed_mps_ > kMovingSpeedMps) {
    // Each slow update takes a third off the smoothed speed until it is no longer above the limit:
    // 9, 6, 4, 2.67. The heading stays as it was.
    Smooth(0, 0);
  }
  // Compared with the angle shown, not with the previous heading, so a long gentle bend adds up
  // until it counts.
  if (IsRealTurn(heading_ - stable_heading_)) stable_heading_ = heading_;

  return {.angle_deg = AngleInUse(orientation) * 180 / std::numbers::pi,
          .zoom = manual_hold_tick_ ? zoom : ZoomForSpeed(smooth_speed_mps_, zoom)};
}

void VehicleMotionFilter::StartManualHold() { manual_hold_tick_ = TickCount(); }

// Asking is what ends the hold, by clearing the tick. Update reads the tick itself for the zoom,
// and asks here only while the vehicle moves.
bool VehicleMotionFilter::IsManualZoomHeld() {
  if (manual_hold_tick_ && TicksSince(*manual_hold_tick_) > kManualHoldMs) manual_hold_tick_.reset();
  return manual_hold_tick_.has_value();
}

double VehicleMotionFilter::TurnLeft(Orientation orientation) { return Turn(kKeyTurn, orientation); }

double VehicleMotionFilter::TurnRight(Orientation orientation) { return Turn(-kKeyTurn, orientation); }

// A new velocity gets a third of the total weight: 9 followed by 12 gives 10.
void VehicleMotionFilter::Smooth(double vx_mps, double vy_mps) {
  smooth_x_mps_ = (smooth_x_mps_ + kNewVelocityWeight * vx_mps) / (1 + kNewVelocityWeight);
  smooth_y_mps_ = (smooth_y_mps_ + kNewVelocityWeight * vy_mps) / (1 + kNewVelocityWeight);
  smooth_speed_mps_ = Speed(smooth_x_mps_, smooth_y_mps_);
}

double VehicleMotionFilter::Turn(double radians, Orientation orientation) {
  StartManualHold();
  // Lines the smoothed velocity up with the heading from before this turn and keeps its speed. The
  // minus sign is there because headings run counter-clockwise.
  smooth_x_mps_ = -smooth_speed_mps_ * std::sin(stable_heading_);
  smooth_y_mps_ = smooth_speed_mps_ * std::cos(stable_heading_);
  stable_heading_ = Wrapped(stable_heading_ + radians);
  heading_ = stable_heading_;
  // Both angles turn, so the key works in either orientation.
  manual_angle_ = Wrapped(manual_angle_ + radians);
  return AngleInUse(orientation);
}

double VehicleMotionFilter::AngleInUse(Orientation orientation) const {
  return orientation == Orientation::kHeadingUp ? stable_heading_ : manual_angle_;
}

}  // namespace wendomarix
