#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "platform/os/text.h"

namespace wendomarix {

static_assert(std::endian::native == std::endian::little, "ByteView and ByteWriter copy numbers as they lie in memory");

using Bytes = std::vector<std::uint8_t>;

/// A bounds-checked view of little-endian bytes, through which every file is read. Whatever does not lie wholly inside
/// the view reads as zero or empty, so offsets from a damaged file do no harm; ask `Contains` to tell the two apart.
class ByteView {
 public:
  constexpr ByteView() = default;
  constexpr ByteView(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}
  constexpr ByteView(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  ByteView(const Bytes& bytes) : bytes_(bytes) {}
  explicit ByteView(std::string_view chars)
      : bytes_(reinterpret_cast<const std::uint8_t*>(chars.data()), chars.size()) {}

  std::int64_t Size() const { return std::ssize(bytes_); }
  bool IsEmpty() const { return bytes_.empty(); }
  std::span<const std::uint8_t> Span() const { return bytes_; }
  std::string_view Chars() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

  bool Contains(std::int64_t offset, std::int64_t size) const {
    return offset >= 0 && size >= 0 && offset <= Size() - size;
  }
  ByteView Sub(std::int64_t offset, std::int64_t size) const {
    return Contains(offset, size) ? ByteView(bytes_.subspan(offset, size)) : ByteView();
  }
  /// From the offset to the end.
  ByteView From(std::int64_t offset) const { return Sub(offset, Size() - offset); }

  std::uint8_t U8(std::int64_t offset) const { return Read<std::uint8_t>(offset); }
  std::int8_t I8(std::int64_t offset) const { return Read<std::int8_t>(offset); }
  std::uint16_t U16(std::int64_t offset) const { return Read<std::uint16_t>(offset); }
  std::int16_t I16(std::int64_t offset) const { return Read<std::int16_t>(offset); }
  std::uint32_t U24(std::int64_t offset) const { return Contains(offset, 3) ? U16(offset) | U8(offset + 2) << 16 : 0; }
  std::uint32_t U32(std::int64_t offset) const { return Read<std::uint32_t>(offset); }
  std::int32_t I32(std::int64_t offset) const { return Read<std::int32_t>(offset); }
  std::uint64_t U64(std::int64_t offset) const { return Read<std::uint64_t>(offset); }
  float F32(std::int64_t offset) const { return Read<float>(offset); }
  double F64(std::int64_t offset) const { return Read<double>(offset); }

  /// 8-bit text up to its terminator or the end of the view.
  std::string_view CString(std::int64_t offset) const {
    const std::string_view rest = From(offset).Chars();
    return rest.substr(0, rest.find('\0'));
  }
  /// UTF-16 text up to its terminator, `max_units` or the end of the view.
  Text Utf16(std::int64_t offset, std::size_t max_units = Text::npos) const;

 private:
  template <typename T>
  T Read(std::int64_t offset) const {
    T value{};
    if (Contains(offset, sizeof value)) std::memcpy(&value, bytes_.data() + offset, sizeof value);
    return value;
  }

  std::span<const std::uint8_t> bytes_;
};

/// Builds little-endian bytes. It writes at its position and grows with zeros as needed, so both
/// `out.U16(a).U32(b)` and `out.At(kScaleOffset).U32(scale)` work.
class ByteWriter {
 public:
  ByteWriter() = default;
  /// Starts at offset 0 of that many zeros, or of these bytes.
  explicit ByteWriter(std::size_t size) : bytes_(size) {}
  explicit ByteWriter(Bytes bytes) : bytes_(std::move(bytes)) {}

  std::size_t Size() const { return bytes_.size(); }
  std::size_t Position() const { return position_; }
  ByteView View() const { return bytes_; }
  Bytes Take() {
    position_ = 0;
    return std::move(bytes_);
  }

  ByteWriter& At(std::size_t offset) {
    position_ = offset;
    return *this;
  }
  ByteWriter& AtEnd() { return At(Size()); }

  ByteWriter& U8(std::uint8_t value) { return Write(&value, sizeof value); }
  ByteWriter& I8(std::int8_t value) { return Write(&value, sizeof value); }
  ByteWriter& U16(std::uint16_t value) { return Write(&value, sizeof value); }
  ByteWriter& I16(std::int16_t value) { return Write(&value, sizeof value); }
  ByteWriter& U24(std::uint32_t value) { return Write(&value, 3); }
  ByteWriter& U32(std::uint32_t value) { return Write(&value, sizeof value); }
  ByteWriter& I32(std::int32_t value) { return Write(&value, sizeof value); }
  ByteWriter& U64(std::uint64_t value) { return Write(&value, sizeof value); }
  ByteWriter& F32(float value) { return Write(&value, sizeof value); }
  ByteWriter& F64(double value) { return Write(&value, sizeof value); }

  ByteWriter& Raw(ByteView bytes) { return Write(bytes.Span().data(), bytes.Span().size()); }
  ByteWriter& Zeros(std::size_t count);
  /// Zeros up to the next multiple of `alignment`.
  ByteWriter& Align(std::size_t alignment) { return Zeros((alignment - position_ % alignment) % alignment); }

  /// Texts are written without a terminator.
  ByteWriter& Chars(std::string_view chars) { return Write(chars.data(), chars.size()); }
  ByteWriter& Utf16(TextView text) { return Write(text.data(), text.size() * sizeof(char16_t)); }
  /// Exactly `units` units: the text, cut or filled up with zeros.
  ByteWriter& Utf16Field(TextView text, std::size_t units);

 private:
  ByteWriter& Write(const void* data, std::size_t size);

  Bytes bytes_;
  std::size_t position_ = 0;
};

}  // namespace wendomarix
