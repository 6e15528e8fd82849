/*
 * Takes points from the world onto a projection plane. ToCameraSpace measures a point's offset
 * from the camera along each axis, and Project scales the result to the plane at `distance_`.
 * GetWindow gives its edges in the units of Project, so the two compare directly.
 */
#include "display/tilted/camera.h"

#include <cmath>

namespace wendomarix {
namespace {

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

CEnhanced3DViewCamera::PlaneWindow CEnhanced3DViewCamera::GetWindow() const {
  const auto half_width = static_cast<float>(distance_ * std::tan(double{half_angle_x_}));
  const auto half_height = static_cast<float>(distance_ * std::tan(double{half_angle_y_}));
  return {-half_width, half_width, half_height, -half_height};
}

Vector3 CEnhanced3DViewCamera::ToCameraSpace(Vector3 world) const {
  const Vector3 offset{world.x - position_.x, world.y - position_.y, world.z - position_.z};
  return {Dot(axes_.x, offset), Dot(axes_.y, offset), Dot(axes_.z, offset)};
}

// Divides by the depth, so z must not be zero.
PlanePoint CEnhanced3DViewCamera::Project(Vector3 in_camera_space) const {
  const auto [x, y, z] = in_camera_space;
  return {x * distance_ / z, y * distance_ / z};
}

}  // namespace wendomarix
