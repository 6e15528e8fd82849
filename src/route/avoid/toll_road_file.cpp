/*
 * Keeps the entries in stored form, with 0 for no link, so that indexes match the file, and drops
 * empty ones only when the links are asked for.
 */
#include "route/avoid/toll_road_file.h"

#include <algorithm>
#include <climits>

#include "mapdb/packed_table.h"
#include "platform/os/file.h"
#include "route/avoid/toll_format.h"

namespace wendomarix {

bool CTollRoadFile::Load(const Path& path) {
  entries_.clear();
  const Bytes bytes = ReadWholeFile(path).value_or(Bytes());
  const ByteView file = bytes;
  const int stored_count = file.I32(toll_format::kEntryCount);
  const int width = file.I32(toll_format::kBitsPerEntry);
  if (!file.Contains(0, toll_format::kEntries) || stored_count < 0) return false;
  if (width < 0 || width > toll_format::kMaxBitsPerEntry) return false;

  const ByteView table = file.From(toll_format::kEntries);
  // Only entries whose bits are all there count: 10 bytes at 12 bits each hold 80 / 12 = 6. A
  // width of 0 is caught first, as it would divide by zero.
  const std::int64_t count = width == 0 ? 0 : std::min<std::int64_t>(stored_count, table.Size() * CHAR_BIT / width);
  for (int i = 0; i < count; ++i) entries_.push_back(static_cast<int>(GetPackedValue(i, width, table)));
  return true;
}

std::vector<int> CTollRoadFile::Links() const {
  std::vector<int> links;
  for (const int entry : entries_) {
    if (entry != 0) links.push_back(entry - 1);
  }
  return links;
}

}  // namespace wendomarix
