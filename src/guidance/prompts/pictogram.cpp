/*
 * Draws maneuver symbols out of polygons, polylines and ellipses. DrawManeuverPictogram saves the
 * context's state, builds a Pictogram for the box and calls the one figure that belongs to the
 * code. The figures take their coordinates from fractions of the box's width, computed once in the
 * constructor, and paint through Fill, Stroke and Ring, each of which selects its own pen. Left
 * and right variants share one figure, mirrored by a side of -1 or 1.
 */
#include "guidance/prompts/pictogram.h"

#include <cmath>

#include "foundation/drawing/gdi_cache.h"
#include "foundation/interface/fonts.h"

namespace wendomarix {
namespace {

// Exits are drawn at multiples of 45 degrees; these are the angles between them.
constexpr double kStraightBelow = 0.393;
// 67.5 degrees in radians. Exit angles from 22.5 degrees up to here are drawn at 45.
constexpr double kHalfTurnBelow = 1.178;
// 112.5 degrees. Below it an exit is drawn at 90 degrees, and from here on at 135, pointing
// backwards.
constexpr double kSquareTurnBelow = 1.963;

// The sign of x on the side that a figure points to.
constexpr int kLeft = -1;
constexpr int kRight = 1;

/// The figures are built from whole sixteenths, eighths and quarters of the square's side.
class Pictogram {
 public:
  // All fractions come from the width, so the box must be square. They are cut to whole pixels: a
  // side of 64 gives 32, 16, 8 and 4, and a side below 16 makes the sixteenth 0.
  Pictogram(DrawContext& context, const Rect& box, Color foreground, Color background)
      : context_(context),
        box_(box),
        foreground_(foreground),
        background_(background),
        half_(box.Width() / 2),
        quarter_(box.Width() / 4),
        eighth_(box.Width() / 8),
        sixteenth_(box.Width() / 16),
        centre_(box.TopLeft() + Point{half_, half_}),
        top_(box.top + sixteenth_),
        bottom_(box.bottom - sixteenth_) {}

  void Straight() {
    const int x = centre_.x;
    const int neck = top_ + quarter_;
    Fill({{x, top_},
          {x + quarter_, neck},
          {x + eighth_, neck},
          {x + eighth_, bottom_},
          {x - eighth_, bottom_},
          {x - eighth_, neck},
          {x - quarter_, neck}});
  }

  // Each horizontal offset is multiplied by `side`, which mirrors the arrow. In a box from 0 to 64
  // a right turn has its shaft from 8 to 24 and its tip at 60; a left turn has them from 56 to 40
  // and at 4. A side of 0 is not allowed for.
  void Turn(int side) {
    const int outer = Edge(-side) + side * eighth_;
    const int inner = outer + side * quarter_;
    const int tip = Edge(side) - side * sixteenth_;
    const int neck = tip - side * quarter_;
    const int y = centre_.y;
    Fill({{outer, bottom_},
          {outer, y - eighth_},
          {neck, y - eighth_},
          {neck, y - 2 * eighth_},
          {tip, y},
          {neck, y + quarter_},
          {neck, y + quarter_ - eighth_},
          {inner, y + quarter_ - eighth_},
          {inner, bottom_}});
  }

  // The line climbs on the right, bends over the top and comes down on the left, where the
  // triangle forms the arrow's head.
  void UTurn() {
    const Point start{box_.right - quarter_ + sixteenth_, bottom_ - eighth_};
    const int y = start.y - half_;
    const Point end{start.x - 2 * quarter_, y + quarter_};
    Stroke({start, {start.x, y}, {start.x - quarter_, y - eighth_}, {end.x, y}, end}, quarter_);
    Fill({{end.x - quarter_, end.y}, {end.x, end.y + quarter_}, {end.x + quarter_, end.y}});
  }

  void Fork(int side) {
    const int outer = Edge(-side) + side * eighth_;
    const int inner = outer + side * quarter_;
    Fill({{outer, bottom_}, {outer, top_}, {inner, top_}, {inner, bottom_}});
    const Point start{outer + side * eighth_, bottom_ - eighth_ - sixteenth_};
    const Point end = start + Point{side * (half_ - sixteenth_), sixteenth_ - half_};
    Stroke({start, end}, quarter_);
    Arrowhead(end, {side, -1}, quarter_ - sixteenth_);
  }

  void RoundaboutBack() {
    const Point ring = HighRing();
    // By Pythagoras, the height at which a vertical line an eighth beside the centre meets the
    // circle, whose radius is a quarter. With 16 and 8 that is 13 below the centre, so both legs
    // end on the ring.
    const int rim = ring.y + static_cast<int>(std::sqrt(quarter_ * quarter_ - eighth_ * eighth_));
    const Point end{ring.x - eighth_, rim + eighth_ + sixteenth_};
    Stroke({{ring.x + eighth_, box_.bottom - eighth_}, {ring.x + eighth_, rim}}, eighth_);
    Stroke({end, {end.x, rim}}, eighth_);
    Fill({{end.x - eighth_, end.y}, {end.x, end.y + quarter_}, {end.x + eighth_, end.y}});
  }

  void RoundaboutEntry() {
    const Point ring = HighRing();
    const int neck = bottom_ - eighth_;
    Stroke({{ring.x, bottom_}, {ring.x, neck}}, eighth_);
    // The tip stops where the outer edge of the ring's pen begins, a quarter plus half the pen's
    // width below the centre.
    Fill({{ring.x, ring.y + quarter_ + sixteenth_}, {ring.x - eighth_, neck}, {ring.x + eighth_, neck}});
  }

  /// The ring moves away from `side`, or stays in the middle for 0, to make room for the exit.
  void Roundabout(int side, double exit_angle) {
    // An exit that points backwards needs room below it too, so the ring also rises by an eighth.
    // bar_top rises with it, while the foot of the bar stays at the bottom, so the bar still
    // reaches the ring.
    const Point shift{-side * eighth_, side != 0 && std::abs(exit_angle) >= kSquareTurnBelow ? -eighth_ : 0};
    const int half_bar = eighth_ - sixteenth_;
    const Point ring = centre_ + Point{0, half_bar} + shift;
    const int bar_top = bottom_ - eighth_ + shift.y;
    Fill({{ring.x - half_bar, bottom_},
          {ring.x - half_bar, bar_top},
          {ring.x + half_bar, bar_top},
          {ring.x + half_bar, bottom_}});
    Ring(Rect::At(ring, {}).Inset(-quarter_, -quarter_), eighth_);
    // The angle alone chooses the exit's direction; `side` only makes room. The two must therefore
    // agree: left goes with a positive angle.
    if (std::abs(exit_angle) >= kStraightBelow) return ExitLeg(ring, exit_angle);

    const int x = centre_.x;
    const int rim = ring.y - quarter_;
    const int neck = rim - half_bar;
    Fill({{x - half_bar, rim},
          {x - half_bar, neck},
          {x - half_bar - eighth_, neck},
          {x, top_},
          {x + half_bar + eighth_, neck},
          {x + half_bar, neck},
          {x + half_bar, rim}});
  }

  void StopSign() {
    const Rect sign = box_.Inset(1, 1);
    // The middle half of the sign in both directions. Its edges mark where the octagon's straight
    // sides begin and end: a sign from 1 to 63 has its top side from 16 to 47.
    const Rect flat =
        Rect::At(sign.TopLeft() + Point{sign.Width() / 4, sign.Height() / 4}, {sign.Width() / 2, sign.Height() / 2});
    Stroke({{flat.left, sign.top},
            {flat.right, sign.top},
            {sign.right, flat.top},
            {sign.right, flat.bottom},
            {flat.right, sign.bottom},
            {flat.left, sign.bottom},
            {sign.left, flat.bottom},
            {sign.left, flat.top},
            {flat.left, sign.top}},
           sixteenth_ + 1);
    context_.SetFont(GetManeuverSmallFont());
    context_.DrawText(u"Stop", sign, {.align = Align::kCentre, .centre_vertically = true, .clip = false});
  }

  void DestinationRing() {
    constexpr int kDotRadius = 4;
    // The outer ring must come first, because Ring fills its inside with the background and would
    // cover the dot.
    Ring(box_.Inset(1, 1), sixteenth_ + 1);
    Ring(Rect::At(box_.Centre(), {}).Inset(-kDotRadius, -kDotRadius), sixteenth_ + 1);
  }

 private:
  int Edge(int side) const { return side == kLeft ? box_.left : box_.right; }

  // The pen is set as well, because a polygon's outline is drawn with it. After a Stroke the
  // outline would otherwise have that line's width.
  void Fill(std::initializer_list<Point> points) {
    context_.SetPen(Rk_CreatePen(PenStyle::kSolid, 1, foreground_));
    context_.SetBrush(Rk_CreateSolidBrush(foreground_));
    context_.DrawPolygon(points);
  }

  void Stroke(std::initializer_list<Point> points, int width) {
    context_.SetPen(Rk_CreatePen(PenStyle::kSolid, width, foreground_));
    context_.DrawPolyline(points);
  }

  void Ring(const Rect& bounds, int width) {
    context_.SetPen(Rk_CreatePen(PenStyle::kSolid, width, foreground_));
    context_.SetBrush(Rk_CreateSolidBrush(background_));
    context_.DrawEllipse(bounds);
  }

  /// A ring with room below it. Gives its centre.
  Point HighRing() {
    const Point ring{centre_.x, centre_.y - eighth_ - sixteenth_};
    Ring(Rect::At(ring, {}).Inset(-quarter_, -quarter_), eighth_);
    return ring;
  }

  /// `way` has the components -1, 0 or 1.
  void Arrowhead(Point base, Point way, int size) {
    // `way` turned by a right angle, which gives the two corners of the base on either side of the
    // line.
    const Point across{-way.y * size, way.x * size};
    Fill({base + Point{way.x * size, way.y * size}, base + across, base - across});
  }

  void ExitLeg(Point ring, double exit_angle) {
    const double size = std::abs(exit_angle);
    const Point way{exit_angle >= 0 ? kLeft : kRight, size < kHalfTurnBelow ? -1 : size < kSquareTurnBelow ? 0 : 1};
    // A diagonal leg moves along both axes, so each part is shortened to about 0.77 of the radius.
    // A quarter of 16 gives 12 each way, about 17 from the centre, which lies within the ring's
    // thick line.
    const int reach = way.y == 0 ? quarter_ : quarter_ * 784 / 1024;
    const Point start = ring + Point{way.x * reach, way.y * reach};
    const Point end = start + Point{way.x * eighth_, way.y * eighth_};
    Stroke({start, end}, eighth_);
    // A diagonal head also reaches out along both axes, so it gets a smaller size to look about as
    // large: 8 instead of 12 in a box of 64.
    Arrowhead(end, way, quarter_ - (way.y == 0 ? sixteenth_ : eighth_));
  }

  DrawContext& context_;
  Rect box_;
  Color foreground_;
  Color background_;
  // Members are initialised in the order of declaration, so these must stay above centre_, top_
  // and bottom_, which are computed from them.
  int half_;
  int quarter_;
  int eighth_;
  int sixteenth_;
  Point centre_;
  int top_;
  int bottom_;
};

}  // namespace

void DrawManeuverPictogram(DrawContext& context, ManeuverCode code, double exit_angle, const Rect& box,
                           Color foreground, Color background) {
  const ScopedDrawState saved(context);
  Pictogram pictogram(context, box, foreground, background);
  // The ring's code has no case in the switch, so it is caught beforehand.
  if (code == kDestinationRingCode) return pictogram.DestinationRing();
  switch (code) {
    case ManeuverCode::kContinue:
    case ManeuverCode::kMiddleOfFork:
      return pictogram.Straight();
    case ManeuverCode::kTurnLeft:
      return pictogram.Turn(kLeft);
    case ManeuverCode::kTurnRight:
      return pictogram.Turn(kRight);
    case ManeuverCode::kUTurn:
      return pictogram.UTurn();
    case ManeuverCode::kRoundaboutBack:
      return pictogram.RoundaboutBack();
    case ManeuverCode::kRoundaboutLeft:
      return pictogram.Roundabout(kLeft, exit_angle);
    case ManeuverCode::kRoundaboutRight:
      return pictogram.Roundabout(kRight, exit_angle);
    case ManeuverCode::kRoundaboutStraight:
      return pictogram.Roundabout(0, exit_angle);
    case ManeuverCode::kKeepLeft:
      return pictogram.Fork(kLeft);
    case ManeuverCode::kKeepRight:
      return pictogram.Fork(kRight);
    case ManeuverCode::kRoundaboutDestination:
      return pictogram.RoundaboutEntry();
    case ManeuverCode::kDestination:
      return pictogram.StopSign();
    case ManeuverCode::kNone:
      return;
  }
}

}  // namespace wendomarix
