#pragma once

#include <cstdint>
#include <optional>

#include "platform/os/clock.h"

namespace wendomarix {

/// Which direction the top of the map shows.
enum class Orientation { kNorthUp, kHeadingUp };

/// Turns jittering GPS velocities into a steady map angle and a zoom value that suits the speed.
///
/// Headings are radians counter-clockwise from north, so east is 3 pi / 2. Velocities are metres a second along the
/// map's axes, x east and y north.
class VehicleMotionFilter {
 public:
  struct ViewAdvice {
    double angle_deg = 0;
    std::uint32_t zoom = 0;
  };

  /// Takes in one velocity. `zoom` is the present zoom value; the advice keeps it where it fits the speed.
  ViewAdvice Update(double vx_mps, double vy_mps, Orientation orientation, std::uint32_t zoom);

  /// Notes that the user changed the view by hand: heading and zoom are left alone for the next four seconds.
  void StartManualHold();
  bool IsManualZoomHeld();

  /// Turn the map by a sixteenth of a circle and start the manual hold. They give the angle in use, in radians.
  double TurnLeft(Orientation orientation);
  double TurnRight(Orientation orientation);

  /// The unit vector of the last real movement; zero until the vehicle has moved.
  double GetVelocityX() const { return direction_x_; }
  double GetVelocityY() const { return direction_y_; }
  double GetHeading() const { return heading_; }

 private:
  void Smooth(double vx_mps, double vy_mps);
  double Turn(double radians, Orientation orientation);
  double AngleInUse(Orientation orientation) const;

  std::optional<Tick> manual_hold_tick_;
  double smooth_x_mps_ = 0;
  double smooth_y_mps_ = 0;
  double smooth_speed_mps_ = 0;
  double heading_ = 0;         ///< Of the smoothed velocity.
  double stable_heading_ = 0;  ///< Follows `heading_` only through real turns.
  double manual_angle_ = 0;    ///< How far the keys have turned a north-up map.
  double direction_x_ = 0;
  double direction_y_ = 0;
};

}  // namespace wendomarix
