/*
 * Turns the table file into two lookups that mirror each other: the main lines of all backbone
 * lines back to back, cut into runs by `run_starts_`, and the backbone line of each main line.
 * `Load` copies everything out of the mapping and checks it, so the getters work on memory alone.
 */
#include "route/graph/backbone_link_table.h"

#include "platform/os/file.h"
#include "records/route_records.h"
#include "route/graph/graph_format.h"

namespace wendomarix {

using graph_format::kWordSize;

std::optional<CBackboneLinkTable> CBackboneLinkTable::Load(const Path& path) {
  const std::optional<MappedFile> mapping = MappedFile::Open(path);
  if (!mapping) return std::nullopt;
  const ByteView file = mapping->View();
  const std::size_t line_count = file.U32(backbone_format::kLineCount);
  // With 5 backbone lines, the run lengths take bytes 4 to 8 and are padded to 12, the positions
  // end at 32, and the entries start there.
  const std::size_t positions = backbone_format::kRunLengths + graph_format::PaddedSize(line_count);
  const std::size_t header_size = positions + line_count * kWordSize;
  if (!file.Contains(0, header_size)) return std::nullopt;
  const ByteView entries = file.From(header_size);
  // No main line is in two runs, so a sound table has no more of them than entries; runs that share entries would
  // otherwise make the table many times larger than the file.
  const std::size_t entry_count = entries.Size() / kWordSize;

  CBackboneLinkTable table;
  for (std::size_t line = 0; line < line_count; ++line) {
    const std::size_t first = file.U32(positions + line * kWordSize);
    const std::size_t end = first + file.U8(backbone_format::kRunLengths + line);
    if (table.main_lines_.size() + (end - first) > entry_count) return std::nullopt;
    for (std::size_t entry = first; entry < end; ++entry) {
      if (!entries.Contains(entry * kWordSize, kWordSize)) return std::nullopt;
      table.main_lines_.push_back(entries.I32(entry * kWordSize));
    }
    // As `run_starts_` begins with a 0, runs of 2 and 3 lines give {0, 2, 5}, and the last run has
    // an end like the others.
    table.run_starts_.push_back(table.main_lines_.size());
  }

  table.backbone_lines_.assign(table.main_lines_.size(), kNoLine);
  for (int line = 0; line < table.BackboneLineCount(); ++line) {
    for (const int main_line : table.GetMainLines(line)) {
      const bool in_range = main_line >= 0 && main_line < table.MainLineCount();
      // N distinct numbers from 0 to N - 1 leave no gap, so these two checks prove that every main
      // line below N is listed once. Runs {2, 0} and {1} give {0, 1, 0}; {0, 3} and {1} fail,
      // since 3 is not below 3.
      if (!in_range || table.backbone_lines_[main_line] != kNoLine) return std::nullopt;
      table.backbone_lines_[main_line] = line;
    }
  }
  return table;
}

int CBackboneLinkTable::GetBackboneLine(int main_line) const {
  return main_line >= 0 && main_line < MainLineCount() ? backbone_lines_[main_line] : kNoLine;
}

// The number is not checked and must be below `BackboneLineCount()`. The span points into the
// table and must not outlive it.
std::span<const int> CBackboneLinkTable::GetMainLines(int backbone_line) const {
  const std::size_t first = run_starts_[backbone_line];
  return std::span(main_lines_).subspan(first, run_starts_[backbone_line + 1] - first);
}

}  // namespace wendomarix
