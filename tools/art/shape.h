#pragma once

#include <span>
#include <vector>

namespace wendomarix::art {

/// A place in a picture, in pixels from its top-left corner. Pixel (0, 0) spans from (0, 0) to (1, 1).
struct Spot {
  double x = 0;
  double y = 0;
};

struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  Spot Centre() const { return {left + width / 2, top + height / 2}; }
};

/// A closed chain of straight edges.
using Contour = std::vector<Spot>;

/// An area of the plane: all that its contours wind around. A contour that runs against the others cuts a hole.
class Shape {
 public:
  Shape() = default;
  explicit Shape(std::vector<Contour> contours);

  static Shape Rectangle(const Box& box, double corner_radius = 0);
  static Shape Ellipse(const Box& box);
  static Shape Circle(Spot centre, double radius);
  static Shape Polygon(Contour corners);
  /// An open line through the spots, with round ends and joints.
  static Shape Line(std::span<const Spot> spots, double width);

  const std::vector<Contour>& Contours() const { return contours_; }
  Box Bounds() const;

  /// Joins the other area to this one.
  void Add(const Shape& other);

  Shape Moved(double right, double down) const;
  /// Turned clockwise about the pivot.
  Shape Turned(double degrees, Spot pivot) const;
  /// A band of the given width along the edges.
  Shape Stroked(double width) const;
  /// This area and all within `margin` of it.
  Shape Grown(double margin) const;

 private:
  std::vector<Contour> contours_;  ///< Outer ones all run the same way round, so that joined shapes never cancel.
};

}  // namespace wendomarix::art
