/*
 * Packs the toll links into the bytes of a toll file, as entries of equal width after their count
 * and that width.
 */
#include "route/avoid/toll_format.h"

#include <algorithm>

#include "mapdb/packed_table.h"

namespace wendomarix {

std::optional<Bytes> EncodeTollFile(std::span<const int> links) {
  // Entries are links plus 1, so links 2 and 6 need a width that holds 7; an empty list takes the
  // width for 1.
  const std::uint32_t largest_entry = links.empty() ? 1 : *std::max_element(links.begin(), links.end()) + 1U;
  const int width = CountBitsNeeded(largest_entry);
  if (width > toll_format::kMaxBitsPerEntry) return std::nullopt;

  Bytes entries(GetPackedArraySize(links.size(), width));
  for (std::size_t i = 0; i < links.size(); ++i) PutPackedValue(i, width, links[i] + 1, entries);
  ByteWriter out;
  out.At(toll_format::kEntryCount).U32(links.size()).At(toll_format::kBitsPerEntry).I32(width);
  return out.At(toll_format::kEntries).Raw(entries).Take();
}

}  // namespace wendomarix
