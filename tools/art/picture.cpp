/*
 * Paints shapes on a grid of pixels by measuring how much of each pixel a shape covers. Fill walks
 * the rows that the shape's bounds touch, RowCoverage cuts each row with 16 scan lines, and
 * CrossingsAt finds where the edges meet such a line. Cover then blends the colour into the cell
 * by the share found. Colours are stored multiplied by the coverage, and At divides by it again.
 */
#include "art/picture.h"

#include <algorithm>
#include <cmath>

namespace wendomarix::art {
namespace {

/// Coverage is exact along a scan line, and sampled from one to the next.
constexpr int kScanLinesPerRow = 16;

struct Crossing {
  double x = 0;
  int winding = 0;
};

std::vector<Crossing> CrossingsAt(const Shape& shape, double y) {
  std::vector<Crossing> crossings;
  for (const Contour& contour : shape.Contours()) {
    if (contour.empty()) continue;
    Spot from = contour.back();
    for (const Spot& to : contour) {
      // A corner exactly on the line counts as above it, so an outline that passes through there
      // is crossed once, not twice. Level edges never pass the test, so the division is never by
      // zero.
      if ((from.y <= y) != (to.y <= y)) {
        crossings.push_back({std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)), from.y < to.y ? 1 : -1});
      }
      from = to;
    }
  }
  std::ranges::sort(crossings, {}, &Crossing::x);
  return crossings;
}

/// The share of each pixel of a row that the shape covers.
std::vector<double> RowCoverage(const Shape& shape, int row, int width) {
  std::vector<double> shares(width);
  for (int line = 0; line < kScanLinesPerRow; ++line) {
    int winding = 0;
    double left = 0;
    for (const Crossing& crossing : CrossingsAt(shape, row + (line + 0.5) / kScanLinesPerRow)) {
      const double right = std::clamp<double>(crossing.x, 0, width);
      // Between two crossings the winding is constant, and any value but 0 is inside. A span from
      // 2.25 to 4.5 adds 0.75, 1 and 0.5 sixteenths to pixels 2, 3 and 4. Clamping `right` to the
      // width keeps the index in range.
      for (int x = static_cast<int>(left); winding != 0 && x < right; ++x) {
        shares[x] += (std::min<double>(right, x + 1) - std::max<double>(left, x)) / kScanLinesPerRow;
      }
      winding += crossing.winding;
      left = right;
    }
  }
  return shares;
}

}  // namespace

Picture::Picture(Size size, std::optional<Color> background) : size_(size), cells_(size.width * size.height) {
  if (background) Fill(Shape::Rectangle({0, 0, 1.0 * size.width, 1.0 * size.height}), *background);
}

void Picture::Fill(const Shape& shape, Color color, double opacity) {
  const Box bounds = shape.Bounds();
  const double bottom = std::min<double>(size_.height, bounds.top + bounds.height);
  for (int y = std::max(0, static_cast<int>(bounds.top)); y < bottom; ++y) {
    const std::vector<double> shares = RowCoverage(shape, y, size_.width);
    for (int x = 0; x < size_.width; ++x) Cover({x, y}, color, shares[x] * opacity);
  }
}

void Picture::Paste(Point top_left, const Picture& other) {
  for (int y = 0; y < other.size_.height; ++y) {
    // Coverage is copied too, so clear pixels of the other picture clear what was here.
    for (int x = 0; x < other.size_.width; ++x) Cell(top_left + Point{x, y}) = other.Cell({x, y});
  }
}

Color Picture::At(Point pixel) const {
  const Paint& paint = Cell(pixel);
  if (paint.coverage <= 0) return kBlack;
  const auto plain = [&](double channel) { return static_cast<std::uint8_t>(std::lround(channel / paint.coverage)); };
  return {plain(paint.red), plain(paint.green), plain(paint.blue)};
}

void Picture::Set(Point pixel, Color color) { Cover(pixel, color, 1); }

void Picture::Cover(Point pixel, Color color, double share) {
  if (share <= 0) return;
  Paint& paint = Cell(pixel);
  // Colour and coverage move by the same share. Red 200 at a share of 0.5 on a clear pixel stores
  // red 100 and coverage 0.5, from which At gets 200 back.
  const auto mix = [share](double under, double over) { return under + (over - under) * share; };
  paint = {mix(paint.red, color.red), mix(paint.green, color.green), mix(paint.blue, color.blue),
           mix(paint.coverage, 1)};
}

}  // namespace wendomarix::art
