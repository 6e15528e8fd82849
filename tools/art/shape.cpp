/*
 * Builds areas out of closed polygons and derives new areas from them. Curves become short edges
 * in AppendArc, and thick lines become one capsule per segment. Overlaps stay as they are:
 * contours that run the same way add to the winding, so joining shapes needs no clipping and Add
 * merely appends. The constructor keeps the total signed area from being negative so that this
 * holds.
 */
#include "art/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace wendomarix::art {
namespace {

constexpr double kHalfTurn = std::numbers::pi;
constexpr double kQuarterTurn = kHalfTurn / 2;

/// Appends part of an ellipse, in steps small enough to look round.
void AppendArc(Contour& contour, Spot centre, double radius_x, double radius_y, double from, double sweep) {
  constexpr double kStepsPerRadian = 2.5;
  // Steps grow with the root of the radius, which keeps the edges within about a fiftieth of a
  // pixel of the true arc. A full circle of radius 16 takes 63 steps, 6.28 * 4 * 2.5 rounded up.
  // The floor of 1 gives even a radius of 0 some steps, so the division by `steps` holds for any
  // positive sweep.
  const double size = std::sqrt(std::max({radius_x, radius_y, 1.0}));
  const int steps = static_cast<int>(std::ceil(sweep * size * kStepsPerRadian));
  for (int step = 0; step <= steps; ++step) {
    const double angle = from + sweep * step / steps;
    contour.push_back({centre.x + radius_x * std::cos(angle), centre.y + radius_y * std::sin(angle)});
  }
}

Contour Capsule(Spot from, Spot to, double radius) {
  const double heading = std::atan2(to.y - from.y, to.x - from.x);
  Contour contour;
  // This cap ends on the side where the cap round `from` begins, so joining the two yields the
  // straight sides. Two equal spots have heading 0 and give a full circle.
  AppendArc(contour, to, radius, radius, heading - kQuarterTurn, kHalfTurn);
  AppendArc(contour, from, radius, radius, heading + kQuarterTurn, kHalfTurn);
  return contour;
}

/// Twice the area; negative when the contour runs anticlockwise on the screen.
double DoubledSignedArea(const Contour& contour) {
  double sum = 0;
  for (size_t i = 0; i < contour.size(); ++i) {
    const Spot& next = contour[(i + 1) % contour.size()];
    sum += contour[i].x * next.y - next.x * contour[i].y;
  }
  return sum;
}

template <typename Move>
Shape Transformed(std::vector<Contour> contours, Move move) {
  for (Contour& contour : contours) std::ranges::transform(contour, contour.begin(), move);
  return Shape(std::move(contours));
}

}  // namespace

Shape::Shape(std::vector<Contour> contours) : contours_(std::move(contours)) {
  double area = 0;
  for (const Contour& contour : contours_) area += DoubledSignedArea(contour);
  // Reversing all contours together keeps holes opposed to their outlines.
  if (area < 0) std::ranges::for_each(contours_, std::ranges::reverse);
}

Shape Shape::Rectangle(const Box& box, double corner_radius) {
  // A box of 10 by 6 with a corner radius of 5 gets 3, so the corners never overlap.
  const double radius = std::min({corner_radius, box.width / 2, box.height / 2});
  const double left = box.left + radius;
  const double top = box.top + radius;
  const double right = box.left + box.width - radius;
  const double bottom = box.top + box.height - radius;
  Contour contour;
  double angle = 0;
  // The order of the corners follows the rising angle: y points down, so 0 to 90 degrees belongs
  // to the bottom right one.
  for (const Spot corner : {Spot{right, bottom}, Spot{left, bottom}, Spot{left, top}, Spot{right, top}}) {
    AppendArc(contour, corner, radius, radius, angle, kQuarterTurn);
    angle += kQuarterTurn;
  }
  return Polygon(std::move(contour));
}

Shape Shape::Ellipse(const Box& box) {
  Contour contour;
  AppendArc(contour, box.Centre(), box.width / 2, box.height / 2, 0, 2 * kHalfTurn);
  return Polygon(std::move(contour));
}

Shape Shape::Circle(Spot centre, double radius) {
  return Ellipse({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
}

Shape Shape::Polygon(Contour corners) { return Shape(std::vector<Contour>{std::move(corners)}); }

Shape Shape::Line(std::span<const Spot> spots, double width) {
  std::vector<Contour> capsules;
  for (size_t i = 1; i < spots.size(); ++i) capsules.push_back(Capsule(spots[i - 1], spots[i], width / 2));
  return Shape(std::move(capsules));
}

Box Shape::Bounds() const {
  constexpr double kFar = std::numeric_limits<double>::infinity();
  Spot low{kFar, kFar};
  Spot high{-kFar, -kFar};
  for (const Contour& contour : contours_) {
    for (const Spot& spot : contour) {
      low = {std::min(low.x, spot.x), std::min(low.y, spot.y)};
      high = {std::max(high.x, spot.x), std::max(high.y, spot.y)};
    }
  }
  // No spot was seen, so the limits are still infinite. The empty box makes Picture::Fill paint no
  // rows.
  if (low.x > high.x) return {};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Shape::Add(const Shape& other) {
  contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
}

Shape Shape::Moved(double right, double down) const {
  return Transformed(contours_, [=](Spot spot) { return Spot{spot.x + right, spot.y + down}; });
}

Shape Shape::Turned(double degrees, Spot pivot) const {
  const double angle = degrees * kHalfTurn / 180;
  return Transformed(contours_, [pivot, cos = std::cos(angle), sin = std::sin(angle)](Spot spot) {
    const double x = spot.x - pivot.x;
    const double y = spot.y - pivot.y;
    return Spot{pivot.x + x * cos - y * sin, pivot.y + x * sin + y * cos};
  });
}

Shape Shape::Stroked(double width) const {
  Shape band;
  for (Contour ring : contours_) {
    if (ring.empty()) continue;
    // Line leaves its path open, so the first spot is repeated to get the closing edge.
    ring.push_back(ring.front());
    band.Add(Line(ring, width));
  }
  return band;
}

Shape Shape::Grown(double margin) const {
  // Half of the band lies on each side of an edge, hence twice the margin. The inner half falls on
  // the area itself, and holes shrink.
  Shape grown = Stroked(2 * margin);
  grown.Add(*this);
  return grown;
}

}  // namespace wendomarix::art
