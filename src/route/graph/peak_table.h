#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/os/bytes.h"
#include "records/route_records.h"
#include "route/graph/graph_format.h"

namespace wendomarix {

/// A line and the direction in which it is driven away from a peak.
struct Departure {
  int line = kNoLine;
  Direction direction = Direction::kForward;
};

/// The departures of one peak: a view of its run of adjacency entries.
class PeakLines {
 public:
  struct Iterator {
    Departure operator*() const { return (*run)[index]; }
    void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;

    const PeakLines* run;
    int index;
  };

  PeakLines() = default;
  PeakLines(ByteView entries, int count, std::size_t entry_size)
      : entries_(entries), count_(count), entry_size_(entry_size) {}

  int size() const { return count_; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, count_}; }

  Departure operator[](int index) const {
    const std::size_t offset = static_cast<std::size_t>(index) * entry_size_;
    if (entry_size_ == graph_format::kPackedEntrySize) {
      const std::uint32_t entry = entries_.U24(offset);
      return {static_cast<int>(entry & ~graph_format::kPackedBackwardBit),
              (entry & graph_format::kPackedBackwardBit) != 0 ? Direction::kBackward : Direction::kForward};
    }
    const std::int32_t entry = entries_.I32(offset);
    return entry < 0 ? Departure{~entry, Direction::kBackward} : Departure{entry, Direction::kForward};
  }

 private:
  ByteView entries_;
  int count_ = 0;
  std::size_t entry_size_ = 0;
};

/// Where the runs of a version-13 graph lie. Its peaks are sorted into groups of equal degree, the highest first.
class CDegreeGroupTable {
 public:
  /// `section` begins with the group count. Gives nothing when the groups do not fit the section or `peak_count`.
  static std::optional<CDegreeGroupTable> Read(ByteView section, int peak_count);

  int GetPeakDegreePacked(int peak) const { return GetPeakLines(peak).size(); }
  PeakLines GetPeakLines(int peak) const;

 private:
  struct Group {
    int first_peak = 0;
    int end_peak = 0;
    int degree = 0;
    ByteView entries;
  };

  std::vector<Group> groups_;  ///< The empty ones are left out.
};

/// The peak section of a graph file. Reading it makes sure that every run lies inside it.
class PeakTable {
 public:
  static std::optional<PeakTable> ReadPlain(ByteView section);
  static std::optional<PeakTable> ReadPacked(ByteView section);

  int PeakCount() const { return peak_count_; }

  PeakLines GetPeakLines(int peak) const {
    if (peak < 0 || peak >= peak_count_) return {};
    if (degree_groups_) return degree_groups_->GetPeakLines(peak);
    return {entries_.From(RunOffset(peak)), degrees_.U8(peak), graph_format::kWordSize};
  }

 private:
  std::size_t RunOffset(std::size_t peak) const {
    const std::size_t entry =
        built_offsets_.empty() ? stored_offsets_.U32(peak * sizeof(std::uint32_t)) : built_offsets_[peak];
    return entry * graph_format::kWordSize;
  }

  int peak_count_ = 0;
  ByteView degrees_;
  ByteView stored_offsets_;
  std::vector<std::uint32_t> built_offsets_;  ///< For a file that stores none.
  ByteView entries_;
  std::optional<CDegreeGroupTable> degree_groups_;
};

}  // namespace wendomarix
