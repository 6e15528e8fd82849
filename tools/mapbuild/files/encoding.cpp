/*
 * Turns sizes, points, boxes and lines into the compact fields that the map's files are made of.
 * Tables go to the end of a writer and are found by 32-bit offsets, which are written back into a
 * field laid out earlier. Counts and offsets pass through `Fit`, so one that outgrows its field
 * stops the build with a `BuildError`.
 */
#include "mapbuild/files/encoding.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mapbuild/build_error.h"
#include "mapdb/format/map_format.h"
#include "mapdb/packed_table.h"

namespace wendomarix::mapbuild {

using map_format::kCoarseDots;

void ThrowTooMany(std::string_view what) {
  throw BuildError("the region has more " + std::string(what) + " than a map can hold");
}

std::uint32_t Append(ByteWriter& out, ByteView bytes) {
  const auto offset = Fit<std::uint32_t>(out.Size(), "data");
  out.AtEnd().Raw(bytes);
  return offset;
}

std::uint32_t AppendRecord(ByteWriter& out, std::size_t size) {
  const auto offset = Fit<std::uint32_t>(out.Size(), "data");
  out.AtEnd().Zeros(size);
  return offset;
}

void AppendTable(ByteWriter& out, std::size_t field, ByteView table) {
  const std::uint32_t offset = Append(out, table);
  out.At(field).U32(offset);
}

void PutSplit(ByteWriter& out, std::size_t low_offset, std::size_t high_offset, std::size_t value,
              std::string_view what) {
  // 0x12345 is stored as 0x2345 in the low field and 0x01 in the high one.
  const auto fitted = Fit<std::uint32_t>(value, what, kMax24Bits);
  out.At(low_offset).U16(fitted & 0xFFFF).At(high_offset).U8(fitted >> 16);
}

// An x of 1000 becomes square 3 and dot 232 within it. Coordinates must not be negative, as
// division and remainder round towards zero.
void PutPointRecord(ByteWriter& out, std::size_t offset, DotPoint point) {
  namespace record = map_format::point_record;
  out.At(offset + record::kCoarseX).U16(point.x / kCoarseDots).At(offset + record::kFineX).U8(point.x % kCoarseDots);
  out.At(offset + record::kCoarseY).U16(point.y / kCoarseDots).At(offset + record::kFineY).U8(point.y % kCoarseDots);
}

int CoarseCeiling(int dot) { return (dot + kCoarseDots - 1) / kCoarseDots; }

// Rounds outwards so that the squares cover the box: 300 to 600 dots become 1 to 3, which is 256
// to 768.
void PutCoarseBox(ByteWriter& out, std::size_t offset, const DotBox& box) {
  namespace record = map_format::coarse_box;
  out.At(offset + record::kMinX).U16(box.min_x / kCoarseDots).At(offset + record::kMaxX).U16(CoarseCeiling(box.max_x));
  out.At(offset + record::kMinY).U16(box.min_y / kCoarseDots).At(offset + record::kMaxY).U16(CoarseCeiling(box.max_y));
}

Bytes EncodeSteps(DotPoint start, PolylineView line, int shift, int max_step) {
  const int unit = 1 << shift;
  const auto units = [unit](int dots) { return static_cast<int>(std::lround(static_cast<double>(dots) / unit)); };
  Bytes steps;
  // Steps are measured from where the rounded ones before them led, so errors do not add up. In
  // units of 32, dots at 20 and 40 give one step to 32, and the remaining 8 wait for the next dot.
  DotPoint reached = start;
  for (const DotPoint dot : WithShortSteps(line, max_step)) {
    const int dx = units(dot.x - reached.x), dy = units(dot.y - reached.y);
    if (dx == 0 && dy == 0) continue;
    steps.insert(steps.end(), {static_cast<std::uint8_t>(dx), static_cast<std::uint8_t>(dy)});
    reached = {reached.x + dx * unit, reached.y + dy * unit};
  }
  return steps;
}

void SplitTable::Add(std::size_t value, std::string_view what) {
  const auto fitted = Fit<std::uint32_t>(value, what, kMax24Bits);
  low.U16(fitted & 0xFFFF);
  high.U8(fitted >> 16);
}

PackedValues Pack(std::span<const std::uint32_t> values, std::string_view what) {
  // An empty range has no maximum to ask for.
  const std::uint32_t greatest = values.empty() ? 0 : std::ranges::max(values);
  const int width = std::max(1, CountBitsNeeded(Fit<std::uint32_t>(greatest, what, kMax24Bits)));
  Bytes bytes(GetPackedArraySize(values.size(), width));
  for (std::size_t i = 0; i < values.size(); ++i) PutPackedValue(i, width, values[i], bytes);
  return {std::move(bytes), width};
}

Bytes FinishFile(ByteWriter& out, std::string_view magic, std::size_t size_offset) {
  // The magic goes in first, so that the size counts it.
  out.AtEnd().Chars(magic);
  out.At(size_offset).U32(Fit<std::uint32_t>(out.Size(), "data"));
  return out.Take();
}

}  // namespace wendomarix::mapbuild
