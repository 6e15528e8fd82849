#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "mapbuild/geometry/polyline.h"
#include "platform/os/bytes.h"

/// The small forms that the files of a map share. No value is ever cut to fit its field.
namespace wendomarix::mapbuild {

inline constexpr std::uint32_t kMax24Bits = 0xFFFFFF;

/// Throws the `BuildError` of a map that has too much of something.
[[noreturn]] void ThrowTooMany(std::string_view what);

template <typename Field>
Field Fit(std::size_t value, std::string_view what, std::size_t max = std::numeric_limits<Field>::max()) {
  if (value > max) ThrowTooMany(what);
  return static_cast<Field>(value);
}

/// Both give the offset of what they added at the end.
std::uint32_t Append(ByteWriter& out, ByteView bytes);
std::uint32_t AppendRecord(ByteWriter& out, std::size_t size);
/// Adds a table at the end, and writes its offset into the u32 at `field`.
void AppendTable(ByteWriter& out, std::size_t field, ByteView table);

/// A 24-bit value whose low 16 and high 8 bits stand apart.
void PutSplit(ByteWriter& out, std::size_t low_offset, std::size_t high_offset, std::size_t value,
              std::string_view what);
void PutPointRecord(ByteWriter& out, std::size_t offset, DotPoint point);
void PutCoarseBox(ByteWriter& out, std::size_t offset, const DotBox& box);
/// The square of 256 dots whose near edge is at or beyond a coordinate.
int CoarseCeiling(int dot);

/// The steps from `start` along a line, as pairs of signed bytes in units of 2^`shift` dots. None is longer than
/// `max_step` dots, and each makes up for the rounding of those before it.
Bytes EncodeSteps(DotPoint start, PolylineView line, int shift = 0, int max_step = kMaxStep);

/// Two parallel tables with the halves of 24-bit values.
struct SplitTable {
  void Add(std::size_t value, std::string_view what);

  ByteWriter low;
  ByteWriter high;
};

struct PackedValues {
  Bytes bytes;
  int width = 1;
};
/// Packs at the least width that holds them all.
PackedValues Pack(std::span<const std::uint32_t> values, std::string_view what);

/// Ends a file that began with its magic: repeats that, and fills in the file's size.
Bytes FinishFile(ByteWriter& out, std::string_view magic, std::size_t size_offset);

}  // namespace wendomarix::mapbuild
