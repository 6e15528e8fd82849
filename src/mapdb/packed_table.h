#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/os/bytes.h"
#include "platform/os/text.h"

namespace wendomarix {

// A packed table holds values of one width without gaps, least significant bit first. Bits beyond the bytes given read
// as 0 and are not written.

inline constexpr int kMaxPackedWidth = 24;

std::uint32_t GetBitsAt(std::size_t bit_offset, int width, ByteView table);
void PutBitsAt(std::size_t bit_offset, int width, std::uint32_t value, std::span<std::uint8_t> table);

std::uint32_t GetPackedValue(std::size_t index, int width, ByteView table);
void PutPackedValue(std::size_t index, int width, std::uint32_t value, std::span<std::uint8_t> table);

bool TestBit(std::size_t index, ByteView bits);
void SetBit(std::size_t index, bool value, std::span<std::uint8_t> bits);

/// The bytes that a table takes in a file: whole words, with room to read its last value as one word.
std::size_t GetPackedArraySize(std::size_t count, int width);

/// The narrowest width that holds `value`; 0 for 0.
int CountBitsNeeded(std::uint32_t value);

/// How many of the first `bit_count` bits are set.
std::size_t CountSetBits(std::size_t bit_count, ByteView bits);

/// A packed table in a file, read by 1-based ids.
class PackedTable {
 public:
  PackedTable() = default;

  /// Nothing when the values do not fit in `bytes`, are too wide, or are more than a packed id can name.
  static std::optional<PackedTable> Over(ByteView bytes, std::uint32_t count, std::uint32_t width);
  /// For a table of unknown length: as many values as `bytes` hold.
  static std::optional<PackedTable> Filling(ByteView bytes, std::uint32_t width);

  std::size_t Count() const { return count_; }

  /// 0 for an id outside the table.
  int At(std::int64_t id) const;

 private:
  PackedTable(ByteView bytes, std::size_t count, int width) : bytes_(bytes), count_(count), width_(width) {}

  ByteView bytes_;
  std::size_t count_ = 0;
  int width_ = 0;
};

/// Builds a packed table value by value.
class Rk_BitArrayWriter {
 public:
  /// Throws `std::invalid_argument` for a width outside 1 to 24.
  explicit Rk_BitArrayWriter(int width);

  /// Keeps the low `width` bits of the value.
  void Append(std::uint32_t value);
  /// Appends whole bytes, whatever the width.
  void AppendBytes(ByteView bytes);

  /// The table with its spare bytes. The writer starts afresh.
  Bytes Finish();

 private:
  void AppendBits(int width, std::uint32_t value);

  int width_;
  std::size_t bit_count_ = 0;
  Bytes bytes_;
};

/// An 8-bit text of the map or POI file, converted with the map text code page.
Text MultiByteToCString(std::string_view text);

}  // namespace wendomarix
