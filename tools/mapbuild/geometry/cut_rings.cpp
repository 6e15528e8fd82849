#include "mapbuild/geometry/cut_rings.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wendomarix::mapbuild {
namespace {

/// A place on the edge, as the distance from its south-west corner counter-clockwise round it.
class Perimeter {
 public:
  explicit Perimeter(const DotBox& box) : box_(box), width_(box.max_x - box.min_x), height_(box.max_y - box.min_y) {}

  double Length() const { return 2.0 * (width_ + height_); }

  /// Of the point of the edge nearest to `point`.
  double PlaceOf(DotPoint point) const {
    const double to_south = point.y - box_.min_y, to_east = box_.max_x - point.x;
    const double to_north = box_.max_y - point.y, to_west = point.x - box_.min_x;
    const double least = std::min({std::abs(to_south), std::abs(to_east), std::abs(to_north), std::abs(to_west)});
    if (least == std::abs(to_south)) return std::clamp<double>(point.x - box_.min_x, 0, width_);
    if (least == std::abs(to_east)) return width_ + std::clamp<double>(point.y - box_.min_y, 0, height_);
    if (least == std::abs(to_north)) return width_ + height_ + std::clamp<double>(box_.max_x - point.x, 0, width_);
    return 2.0 * width_ + height_ + std::clamp<double>(box_.max_y - point.y, 0, height_);
  }

  /// The corners passed on the way counter-clockwise from one point to another.
  std::vector<DotPoint> CornersBetween(DotPoint from, DotPoint to) const {
    const double start = PlaceOf(from);
    const double way = std::fmod(PlaceOf(to) - start + Length(), Length());
    const std::pair<double, DotPoint> corners[] = {{width_, {box_.max_x, box_.min_y}},
                                                   {width_ + height_, {box_.max_x, box_.max_y}},
                                                   {2.0 * width_ + height_, {box_.min_x, box_.max_y}},
                                                   {0, {box_.min_x, box_.min_y}}};
    std::vector<std::pair<double, DotPoint>> passed;
    for (const auto& [place, corner] : corners) {
      const double ahead = std::fmod(place - start + Length(), Length());
      if (ahead > 0 && ahead < way) passed.emplace_back(ahead, corner);
    }
    std::ranges::sort(passed, {}, &std::pair<double, DotPoint>::first);
    std::vector<DotPoint> points;
    for (const auto& [ahead, corner] : passed) points.push_back(corner);
    return points;
  }

 private:
  DotBox box_;
  double width_;
  double height_;
};

/// Open lines in the order in which a ring takes them, each in the ring's direction.
using Chain = std::vector<Polyline>;

Chain ChainFrom(std::vector<Polyline>& open) {
  Chain chain{std::move(open.back())};
  open.pop_back();
  for (;;) {
    const DotPoint end = chain.back().back();
    double least = Distance(end, chain.front().front());
    std::optional<std::pair<size_t, bool>> next;  // A line, and whether it joins by its last point.
    for (size_t i = 0; i < open.size(); ++i) {
      for (const bool reversed : {false, true}) {
        const double distance = Distance(end, reversed ? open[i].back() : open[i].front());
        if (distance < least) least = distance, next = std::pair(i, reversed);
      }
    }
    if (!next) return chain;
    Polyline& line = open[next->first];
    if (next->second) std::ranges::reverse(line);
    chain.push_back(std::move(line));
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(next->first));
  }
}

/// The ring of the chain with each gap closed counter-clockwise along the edge, from a line's end to the next start.
Polyline RingAlongEdge(const Chain& chain, const Perimeter& perimeter) {
  Polyline ring;
  for (size_t i = 0; i < chain.size(); ++i) {
    for (const DotPoint point : chain[i]) Extend(ring, point);
    const DotPoint next = chain[(i + 1) % chain.size()].front();
    for (const DotPoint corner : perimeter.CornersBetween(chain[i].back(), next)) Extend(ring, corner);
  }
  Extend(ring, ring.front());
  return ring;
}

Chain Reversed(Chain chain) {
  std::ranges::reverse(chain);
  for (Polyline& line : chain) std::ranges::reverse(line);
  return chain;
}

}  // namespace

std::array<Polygon, 2> CloseCutRings(std::vector<Polyline> lines, const DotBox& edge) {
  std::array<Polygon, 2> figures;
  std::vector<Polyline> open;
  for (Polyline& line : lines) {
    if (line.front() == line.back()) {
      for (Polygon& figure : figures) figure.push_back(line);
    } else {
      open.push_back(std::move(line));
    }
  }
  const Perimeter perimeter(edge);
  while (!open.empty()) {
    const Chain chain = ChainFrom(open);
    figures[0].push_back(RingAlongEdge(chain, perimeter));
    figures[1].push_back(RingAlongEdge(Reversed(chain), perimeter));
  }
  return figures;
}

}  // namespace wendomarix::mapbuild
