/*
 * Reads the peak section in its two layouts: one degree and one offset for each peak, or peaks
 * grouped by degree. The tables keep views of the section instead of copies, so its bytes must
 * outlive them. Each run is checked against the section while reading, and a lookup then only
 * computes where the run starts.
 */
#include "route/graph/peak_table.h"

#include <cstdlib>

namespace wendomarix {

using namespace graph_format;

std::optional<CDegreeGroupTable> CDegreeGroupTable::Read(ByteView section, int peak_count) {
  const int group_count = section.I32(0);
  if (group_count < 0 || group_count > kMaxDegree) return std::nullopt;
  std::size_t offset = kWordSize + kWordSize * group_count;
  if (!section.Contains(0, offset)) return std::nullopt;

  CDegreeGroupTable table;
  int first_peak = 0;
  for (int group = 0; group < group_count; ++group) {
    // Group ends may repeat but not fall. With 3 groups and ends 2, 2 and 5, peaks 0 and 1 have
    // degree 3, none has degree 2, and peaks 2 to 4 have degree 1. The entries take 18, 0 and 9
    // bytes.
    const int end_peak = section.I32(kWordSize + kWordSize * group);
    if (end_peak < first_peak || end_peak > peak_count) return std::nullopt;
    const int degree = group_count - group;
    const std::size_t size = kPackedEntrySize * degree * (end_peak - first_peak);
    if (!section.Contains(offset, size)) return std::nullopt;
    // The degree is at least 1 here, so a size of 0 means a group without peaks. Leaving it out
    // makes no gap between its neighbours.
    if (size != 0) table.groups_.push_back({first_peak, end_peak, degree, section.Sub(offset, size)});
    offset += size;
    first_peak = end_peak;
  }
  return table;
}

PeakLines CDegreeGroupTable::GetPeakLines(int peak) const {
  for (const Group& group : groups_) {
    // Groups ascend without gaps, so the first one that ends above the peak holds it. Peaks behind
    // the last group fall through to an empty run. The peak must not be negative.
    if (peak >= group.end_peak) continue;
    return {group.entries.From(kPackedEntrySize * group.degree * (peak - group.first_peak)), group.degree,
            kPackedEntrySize};
  }
  return {};
}

std::optional<PeakTable> PeakTable::ReadPlain(ByteView section) {
  // Held in 64 bits, as the lowest 32-bit number has no positive counterpart in 32 bits.
  const std::int64_t stored_count = section.I32(0);
  const bool has_offsets = stored_count < 1;
  const auto count = static_cast<std::size_t>(std::abs(stored_count));
  const std::size_t offsets = kWordSize + PaddedSize(count);
  // A stored -5 puts the degrees at 4, the offsets at 12 and the entries at 32; with a stored 5,
  // the entries start at 12.
  const std::size_t entries = offsets + (has_offsets ? count * kWordSize : 0);
  if (!section.Contains(0, entries)) return std::nullopt;

  PeakTable table;
  table.peak_count_ = static_cast<int>(count);
  table.degrees_ = section.Sub(kWordSize, count);
  table.stored_offsets_ = section.Sub(offsets, entries - offsets);
  table.entries_ = section.From(entries);
  std::uint32_t next_entry = 0;
  for (std::size_t peak = 0; peak < count; ++peak) {
    const std::uint8_t degree = table.degrees_.U8(peak);
    // Without stored offsets the runs lie back to back: degrees 3, 1, 0 and 2 give 0, 3, 4 and 4.
    // The offset is added before the check below asks for it.
    if (!has_offsets) table.built_offsets_.push_back(next_entry);
    next_entry += degree;
    // An empty run is never read, so its stored offset may be anything.
    if (degree != 0 && !table.entries_.Contains(table.RunOffset(peak), degree * kWordSize)) return std::nullopt;
  }
  return table;
}

std::optional<PeakTable> PeakTable::ReadPacked(ByteView section) {
  PeakTable table;
  table.peak_count_ = section.I32(0);
  if (table.peak_count_ < 0) return std::nullopt;
  table.degree_groups_ = CDegreeGroupTable::Read(section.From(kWordSize), table.peak_count_);
  if (!table.degree_groups_) return std::nullopt;
  return table;
}

}  // namespace wendomarix
