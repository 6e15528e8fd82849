#pragma once

namespace wendomarix {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

/// A point of the projection plane; y grows upwards.
struct PlanePoint {
  float x = 0;
  float y = 0;
};

/// A pinhole camera that looks along its z axis. Angles are radians.
class CEnhanced3DViewCamera {
 public:
  /// The part of the projection plane that the camera sees.
  struct PlaneWindow {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
  };

  /// In world coordinates.
  struct Axes {
    Vector3 x{1, 0, 0};
    Vector3 y{0, 1, 0};
    Vector3 z{0, 0, 1};
  };

  /// Of the projection plane.
  void SetDistance(float distance) { distance_ = distance; }
  void SetHalfAngleX(float angle) { half_angle_x_ = angle; }
  void SetHalfAngleY(float angle) { half_angle_y_ = angle; }
  void SetPosition(Vector3 position) { position_ = position; }
  void SetAxes(const Axes& axes) { axes_ = axes; }

  PlaneWindow GetWindow() const;
  Vector3 ToCameraSpace(Vector3 world) const;
  PlanePoint Project(Vector3 in_camera_space) const;

 private:
  static constexpr float kFirstDistance = 1000;
  static constexpr float kFirstHalfAngle = 0.175F;

  float distance_ = kFirstDistance;
  float half_angle_x_ = kFirstHalfAngle;
  float half_angle_y_ = kFirstHalfAngle;
  Axes axes_;
  Vector3 position_;
};

}  // namespace wendomarix
