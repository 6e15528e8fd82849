#include "route/search/destination_area.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "route/search/map_queries.h"

namespace wendomarix {
namespace {

constexpr int kRingRadiusM = 5000;

// Sizes in lines. The area grows in steps until it holds a main road and a way on to the end line.
constexpr int kCoreSize = 200;
constexpr int kAreaSize = 2000;
constexpr int kCoreGrowth = 200;
constexpr int kAreaGrowth = 400;

constexpr std::size_t kMaxDeferredPeaks = 8;

struct MarkedLine {
  int line = kNoLine;
  AreaMark mark = AreaMark::kNone;
};

/// A breadth-first walk away from the end line, along the driving directions.
class AreaFlood {
 public:
  AreaFlood(const RoadNetwork& graph, int end_line)
      : graph_(graph), end_line_(end_line), reached_peaks_(graph.PeakCount()), met_lines_(graph.LineCount()) {}

  /// Gives nothing when the network runs out before the area is complete, or the area would swallow most of it.
  std::optional<std::vector<MarkedLine>> FloodDestinationArea() {
    for (const int peak : {graph_.StartPeak(end_line_), graph_.EndPeak(end_line_)}) {
      if (peak >= 0) Reach(peak);
    }
    leads_to_end_line_ = graph_.GetLineDirection(end_line_) == Direction::kEither;
    List(end_line_);
    counted_ = 1;

    const int max_listed = graph_.PeakCount() - graph_.PeakCount() / 4 - 2;
    for (std::size_t next = 0; !IsComplete(); ++next) {
      if (std::ssize(area_) > max_listed) return std::nullopt;
      if (next == queue_.size()) {
        if (deferred_peaks_.empty()) return std::nullopt;
        queue_.insert(queue_.end(), deferred_peaks_.begin(), deferred_peaks_.end());
        deferred_peaks_.clear();
        deferring_ = false;
      }
      if (Spread(queue_[next])) break;
    }
    return std::move(area_);
  }

 private:
  bool IsComplete() const { return counted_ >= area_size_ && leads_to_end_line_; }

  /// Gives whether that completed the area.
  bool Spread(int peak) {
    const PeakLines departures = graph_.GetPeakLines(peak);
    for (const auto [line, direction] : departures) {
      if (line == end_line_) leads_to_end_line_ = true;
      if (!MayFollow(line)) continue;
      if (!met_lines_[line]) {
        if (deferring_ && IsSlow(line)) {
          Defer(peak, line);
          continue;
        }
        // The only way on from a peak adds no choice, so it does not count towards the area's size.
        const bool counts = departures.size() > 1;
        if (counts && counted_ > area_size_ && leads_to_end_line_) return true;
        Grow();
        List(line);
        if (counts) ++counted_;
        if (IsComplete()) return true;
      }
      Reach(graph_.ExitPeak(line, direction));
    }
    return false;
  }

  /// Of the very long lines, such as ferries, only the first that is met is followed.
  bool MayFollow(int line) {
    if ((graph_.LineLength(line) & graph_format::kVeryLongLineBit) == 0) return true;
    if (followed_long_line_ == kNoLine) followed_long_line_ = line;
    return line == followed_long_line_;
  }

  bool IsSlow(int line) const { return graph_.LineLength(line) < std::max(graph_.LineTime(line), 1); }

  /// Puts a slow line aside until nothing else is left. It never joins the area itself.
  void Defer(int peak, int line) {
    if (deferred_peaks_.size() == kMaxDeferredPeaks) return;
    deferred_peaks_.push_back(peak);
    met_lines_[line] = true;
  }

  void Grow() {
    if (!growing_ || counted_ < core_size_) return;
    if (holds_upper_line_ && leads_to_end_line_) {
      growing_ = false;
    } else {
      core_size_ += kCoreGrowth;
      area_size_ += kAreaGrowth;
    }
  }

  void List(int line) {
    area_.push_back({line, counted_ >= core_size_ && leads_to_end_line_ ? AreaMark::kRing : AreaMark::kCore});
    met_lines_[line] = true;
    if (graph_.GetLineLevel(line) < graph_.LevelCount() - 1) holds_upper_line_ = true;
  }

  void Reach(int peak) {
    if (reached_peaks_[peak]) return;
    reached_peaks_[peak] = true;
    queue_.push_back(peak);
  }

  const RoadNetwork& graph_;
  const int end_line_;
  std::vector<bool> reached_peaks_;
  std::vector<bool> met_lines_;
  std::vector<int> queue_;
  std::vector<int> deferred_peaks_;
  std::vector<MarkedLine> area_;
  int counted_ = 0;
  int core_size_ = kCoreSize;
  int area_size_ = kAreaSize;
  int followed_long_line_ = kNoLine;
  bool leads_to_end_line_ = false;  ///< The area holds a way on to the end line.
  bool holds_upper_line_ = false;
  bool growing_ = true;
  bool deferring_ = true;
};

}  // namespace

bool MarkDestinationArea(const RoadNetwork& graph, const RoutePosition& end, const MapList* map,
                         CLineFlagArray& flags) {
  if (const std::optional<DotPoint> end_point = map ? PointOf(*map, end) : std::nullopt) {
    for (const int line : LinesNear(*map, *end_point, kRingRadiusM, {.capacity = graph.PeakCount()})) {
      flags.SetAreaMark(line, AreaMark::kRing);
    }
  }
  const std::optional<std::vector<MarkedLine>> area = AreaFlood(graph, end.line).FloodDestinationArea();
  if (!area) return false;
  for (const auto& [line, mark] : *area) flags.SetAreaMark(line, mark);
  return true;
}

}  // namespace wendomarix
