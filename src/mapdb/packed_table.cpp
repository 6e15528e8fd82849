/*
 * Reads and writes values of up to 24 bits that lie in a byte array without gaps. Single values go
 * through GetBitsAt and PutBitsAt, which work on the 4-byte word that starts at the byte holding
 * the first bit. A value starts at most 7 bits into that word, so 7 + 24 = 31 bits always fit, and
 * the width limit rests on this. PackedTable checks a table's size once and then reads by id,
 * while Rk_BitArrayWriter grows its buffer before each write.
 */
#include "mapdb/packed_table.h"

#include <bit>
#include <stdexcept>
#include <utility>

#include "foundation/map_code_page.h"
#include "platform/os/code_page.h"

namespace wendomarix {
namespace {

constexpr int kByteBits = 8;
constexpr int kWordBytes = 4;
constexpr int kWordBits = kWordBytes * kByteBits;

// The width must stay below 32, as a shift by the full word size is undefined. Mask(5) is 31 and
// Mask(0) is 0.
constexpr std::uint32_t Mask(int width) { return (std::uint32_t{1} << width) - 1; }

// Near the end of the table the word is put together byte by byte, lowest first, with 0 for bytes
// that are not there.
std::uint32_t ReadWord(ByteView table, std::size_t offset) {
  if (table.Contains(offset, kWordBytes)) return table.U32(offset);
  std::uint32_t word = 0;
  for (int i = 0; i < kWordBytes; ++i) word |= std::uint32_t{table.U8(offset + i)} << i * kByteBits;
  return word;
}

}  // namespace

std::uint32_t GetBitsAt(std::size_t bit_offset, int width, ByteView table) {
  // For bit offset 13 and width 5 the word starts at byte 1, is shifted right by 5 and masked with
  // 31, which joins 3 bits of byte 1 with 2 of byte 2.
  return ReadWord(table, bit_offset / kByteBits) >> bit_offset % kByteBits & Mask(width);
}

void PutBitsAt(std::size_t bit_offset, int width, std::uint32_t value, std::span<std::uint8_t> table) {
  const std::size_t offset = bit_offset / kByteBits;
  const int shift = bit_offset % kByteBits;
  // Clears just the value's own bits, so the neighbours that share the word are written back
  // unchanged.
  const std::uint32_t kept = ReadWord({table.data(), table.size()}, offset) & ~(Mask(width) << shift);
  const std::uint32_t word = kept | (value & Mask(width)) << shift;
  for (int i = 0; i < kWordBytes && offset + i < table.size(); ++i) {
    table[offset + i] = static_cast<std::uint8_t>(word >> i * kByteBits);
  }
}

std::uint32_t GetPackedValue(std::size_t index, int width, ByteView table) {
  return GetBitsAt(index * width, width, table);
}

void PutPackedValue(std::size_t index, int width, std::uint32_t value, std::span<std::uint8_t> table) {
  PutBitsAt(index * width, width, value, table);
}

bool TestBit(std::size_t index, ByteView bits) { return GetBitsAt(index, 1, bits) != 0; }

void SetBit(std::size_t index, bool value, std::span<std::uint8_t> bits) { PutBitsAt(index, 1, value, bits); }

std::size_t GetPackedArraySize(std::size_t count, int width) {
  // The 31 bits added here are the room for reading the last value as a word; the next line adds
  // 31 again to round up to whole words. Ten values of 5 bits give 50 + 31 = 81 bits, so 3 words
  // or 12 bytes. A count of 0 still gives 4 bytes.
  const std::size_t bits = count * width + kWordBits - 1;
  return (bits + kWordBits - 1) / kWordBits * kWordBytes;
}

int CountBitsNeeded(std::uint32_t value) { return std::bit_width(value); }

std::size_t CountSetBits(std::size_t bit_count, ByteView bits) {
  const std::size_t whole_bytes = bit_count / kByteBits;
  // Counts the bits of the last, partial byte: for 19 bits, the low 3 of byte 2. When the count is
  // a multiple of 8 the mask is 0 and the byte adds nothing.
  std::size_t count = std::popcount(bits.U8(whole_bytes) & Mask(bit_count % kByteBits));
  for (std::size_t i = 0; i < whole_bytes; ++i) count += std::popcount(bits.U8(i));
  return count;
}

std::optional<PackedTable> PackedTable::Over(ByteView bytes, std::uint32_t count, std::uint32_t width) {
  // An empty table is accepted before the width is looked at, so its width may be anything.
  if (count == 0) return PackedTable();
  if (width > kMaxPackedWidth || count > Mask(kMaxPackedWidth)) return std::nullopt;
  // Asks for the values' own bits only, not the spare word: ten values of 5 bits fit in 7 bytes.
  if (std::int64_t{count} * width > bytes.Size() * kByteBits) return std::nullopt;
  return PackedTable(bytes, count, width);
}

std::optional<PackedTable> PackedTable::Filling(ByteView bytes, std::uint32_t width) {
  if (width > kMaxPackedWidth) return std::nullopt;
  // Width 0 gives an empty table and avoids a division by zero. Bits left over are ignored: 10
  // bytes at width 12 hold 6 values.
  return PackedTable(bytes, width == 0 ? 0 : bytes.Size() * kByteBits / width, width);
}

int PackedTable::At(std::int64_t id) const {
  if (id < 1 || std::cmp_greater(id, count_)) return 0;
  return static_cast<int>(GetPackedValue(id - 1, width_, bytes_));
}

Rk_BitArrayWriter::Rk_BitArrayWriter(int width) : width_(width) {
  if (width < 1 || width > kMaxPackedWidth)
    throw std::invalid_argument("Rk_BitArrayWriter: Record size is out of range!");
}

void Rk_BitArrayWriter::Append(std::uint32_t value) { AppendBits(width_, value); }

void Rk_BitArrayWriter::AppendBytes(ByteView bytes) {
  for (const std::uint8_t byte : bytes.Span()) AppendBits(kByteBits, byte);
}

Bytes Rk_BitArrayWriter::Finish() {
  // Sizes the buffer even when nothing was appended, so an empty table still comes out as one
  // word.
  bytes_.resize(GetPackedArraySize(std::exchange(bit_count_, 0), 1));
  return std::exchange(bytes_, {});
}

void Rk_BitArrayWriter::AppendBits(int width, std::uint32_t value) {
  // The buffer has to grow first, because PutBitsAt drops bits beyond its end.
  bytes_.resize(GetPackedArraySize(bit_count_ + width, 1));
  PutBitsAt(bit_count_, width, value, bytes_);
  bit_count_ += width;
}

Text MultiByteToCString(std::string_view text) { return DecodeCodePage(text, GetMapCodePage()); }

}  // namespace wendomarix
