/*
 * Turns the bytes of a tab file into tables that are mostly views into those bytes.
 * `TabTables::Read` passes one BlockReader through the area, street and link readers, which build
 * each table from the offset, count or width in its descriptor. A table that does not fit does not
 * stop the reading: it clears a flag in the reader, and `Read` tests that flag at the end to
 * reject the whole file. Because the tables point into the file, its bytes must outlive them.
 */
#include "mapdb/address/tab_tables.h"

#include <algorithm>

#include "mapdb/format/tab_format.h"

namespace wendomarix {
namespace {

using namespace tab_format;

/// Follows the descriptors of a tab file, and remembers whether any led astray.
///
/// Only some descriptors have a count that means anything. A table whose length nothing gives may run to the end of
/// the file.
class BlockReader {
 public:
  explicit BlockReader(ByteView file) : file_(file) {}

  bool IsSound() const { return sound_; }

  std::uint32_t Count(std::size_t descriptor) const { return file_.U32(descriptor + block::kCount); }
  std::uint32_t Width(std::size_t descriptor) const { return file_.U32(descriptor + block::kWidth); }

  // An offset equal to the file size passes and gives an empty table; only one past the end clears
  // the flag.
  ByteView OpenEnded(std::size_t descriptor) {
    sound_ &= Offset(descriptor) <= file_.Size();
    return file_.From(Offset(descriptor));
  }

  ByteView Sized(std::size_t descriptor, std::int64_t size) {
    // A table of size 0 is accepted whatever its offset says, since there is nothing to read from
    // it.
    sound_ &= size == 0 || file_.Contains(Offset(descriptor), size);
    return file_.Sub(Offset(descriptor), size);
  }

  // Copies the words instead of viewing them. The vector is sized by the bytes obtained, so it is
  // sure to hold `count` words only while the reader is sound.
  std::vector<std::uint32_t> Words(std::size_t descriptor, std::uint32_t count) {
    const ByteView bytes = Sized(descriptor, count * sizeof(std::uint32_t));
    std::vector<std::uint32_t> words(bytes.Size() / sizeof(std::uint32_t));
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = bytes.U32(i * sizeof(std::uint32_t));
    return words;
  }

  PackedTable Packed(std::size_t descriptor, std::uint32_t count, std::uint32_t width) {
    return Checked(PackedTable::Over(file_.From(Offset(descriptor)), count, width));
  }
  PackedTable Packed(std::size_t descriptor, std::uint32_t count) {
    return Packed(descriptor, count, Width(descriptor));
  }
  PackedTable OpenEndedPacked(std::size_t descriptor) {
    return Checked(PackedTable::Filling(OpenEnded(descriptor), Width(descriptor)));
  }

  TextSlots Slots(std::size_t descriptor) { return {OpenEnded(descriptor), Width(descriptor)}; }

 private:
  std::int64_t Offset(std::size_t descriptor) const { return file_.U32(descriptor + block::kOffset); }

  // Puts an empty table in place of a missing one so that reading can go on; the cleared flag then
  // keeps it from reaching a caller of `Read`.
  PackedTable Checked(const std::optional<PackedTable>& table) {
    sound_ &= table.has_value();
    return table.value_or(PackedTable());
  }

  ByteView file_;
  bool sound_ = true;
};

AreaTables ReadAreaTables(BlockReader& reader, const PlaceBlocks& blocks) {
  // The count of the names rules all five tables read by id, so one id can be used in each of
  // them.
  const std::uint32_t count = reader.Count(blocks.names);
  return {.names = reader.Packed(blocks.names, count),
          .street_counts = reader.Packed(blocks.street_counts, count),
          .first_streets = reader.Packed(blocks.first_streets, count),
          .centre_pages = reader.Packed(blocks.centre_pages, count),
          .centre_records = reader.Packed(blocks.centre_records, count),
          .page_codes = reader.Words(blocks.page_numbers, reader.Count(blocks.page_numbers)),
          .street_list = reader.OpenEndedPacked(blocks.street_list),
          .left_ids = reader.OpenEndedPacked(blocks.area_side1),
          .right_ids = reader.OpenEndedPacked(blocks.area_side2)};
}

void ReadStreetTables(BlockReader& reader, TabTables& tables) {
  const std::uint32_t count = reader.Count(kStreetNames);
  tables.street_names = reader.Packed(kStreetNames, count);
  tables.street_part_indexes = reader.Packed(kStreetPartIndexes, count);
  tables.street_first_areas = reader.Packed(kStreetFirstAreas, count);
  tables.qualifiers = reader.Slots(kStreetPartA);
  tables.prefixes = reader.Slots(kStreetPartB);
  tables.suffixes = reader.Slots(kStreetPartC);

  // There is one start more than there are streets, but none when there are no streets. With 3
  // streets that makes 4 starts: 16 bytes when wide, otherwise 8 bytes of low parts and 4 of high
  // parts.
  const std::int64_t starts = count == 0 ? 0 : std::int64_t{count} + 1;
  // A width of 0 means that there is no high table, and the low one holds full 32-bit starts.
  tables.wide_streams = reader.Width(kStreetStreamHigh) == 0;
  tables.stream_starts_low =
      reader.Sized(kStreetStreamLow, starts * (tables.wide_streams ? sizeof(std::uint32_t) : sizeof(std::uint16_t)));
  if (!tables.wide_streams) tables.stream_starts_high = reader.Sized(kStreetStreamHigh, starts);
  tables.street_streams = reader.OpenEnded(kStreetStreams);
  tables.left_house_flags = reader.OpenEnded(kHouseSide1Flags);
  tables.right_house_flags = reader.OpenEnded(kHouseSide2Flags);
}

void ReadLinkTables(BlockReader& reader, TabTables& tables) {
  const std::uint32_t count = reader.Count(kLinkNameValues);
  tables.link_name_values = reader.Packed(kLinkNameValues, count);
  // The width is fixed at 1 here. A descriptor that says otherwise does not fail the file; the
  // next line only records it.
  tables.link_house_bits = reader.Packed(kLinkHouseBits, count, 1);
  tables.house_bits_have_width_one = reader.Width(kLinkHouseBits) == 1;

  const std::uint32_t pairs = reader.Count(kLinkPairFirst);
  tables.pair_streets = {reader.Packed(kLinkPairFirst, pairs), reader.Packed(kLinkPairSecond, pairs)};
  tables.triple_streets = {reader.OpenEndedPacked(kLinkTripleFirst), reader.OpenEndedPacked(kLinkTripleSecond),
                           reader.OpenEndedPacked(kLinkTripleThird)};
  tables.special_links = reader.Packed(kSpecialLinks, reader.Count(kSpecialLinks));
  tables.special_link_names = reader.Packed(kSpecialLinkNames, reader.Count(kSpecialLinks));

  const std::uint32_t pages = reader.Count(kLinkPageNumbers);
  const std::vector<std::uint32_t> codes = reader.Words(kLinkPageNumbers, pages);
  const std::vector<std::uint32_t> first_links = reader.Words(kLinkPageFirstLinks, pages);
  const std::vector<std::uint32_t> last_links = reader.Words(kLinkPageLastLinks, pages);
  // A table that leaves the file could give fewer than `pages` words, and the loop would then
  // index past the end of a vector. Leaving early is enough, since `Read` rejects an unsound file.
  if (!reader.IsSound()) return;
  for (std::size_t i = 0; i < pages; ++i) tables.link_pages.push_back({codes[i], first_links[i], last_links[i]});
}

}  // namespace

std::vector<int> AreaTables::Streets(int id) const {
  const std::int64_t first = first_streets.At(id);
  // Positions are 1-based and `last` is included: 4 streets from position 10 end at 13. The cut to
  // the list's length stops a damaged count from running past it.
  const std::int64_t last = std::min<std::int64_t>(first + StreetCount(id) - 1, street_list.Count());
  std::vector<int> streets;
  if (first == 0) return streets;
  for (std::int64_t position = first; position <= last; ++position) streets.push_back(street_list.At(position));
  return streets;
}

int AreaTables::IdOnSide(int area_number, Side side) const {
  const int id = (side == Side::kLeft ? left_ids : right_ids).At(area_number);
  // An id beyond the last area is turned into 0.
  return id <= Count() ? id : 0;
}

std::string_view TextSlots::At(int row) const {
  // Row 3 of 20-byte slots starts at byte 40. The view is cut to one slot before the text is read
  // from it.
  return row < 1 ? std::string_view() : bytes.Sub((row - 1) * slot_size, slot_size).CString(0);
}

std::optional<TabTables> TabTables::Read(ByteView file) {
  BlockReader reader(file);
  TabTables tables;
  tables.name_pool = reader.OpenEnded(kNamePool);
  tables.cities = ReadAreaTables(reader, kCities);
  tables.zips = ReadAreaTables(reader, kZips);
  ReadStreetTables(reader, tables);
  ReadLinkTables(reader, tables);
  if (!reader.IsSound()) return std::nullopt;
  return tables;
}

}  // namespace wendomarix
