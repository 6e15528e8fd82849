/*
 * Reads the two auxiliary files of a map into values of their own. Each reader loads the whole
 * file, with a failed read counting as no bytes, and copies what it needs, so nothing refers to
 * the buffer after the return. Content that does not pass the checks gives an empty result, not an
 * error.
 */
#include "mapdb/files/auxiliary_files.h"

#include <algorithm>
#include <optional>

#include "platform/os/file.h"

namespace wendomarix {
namespace {

namespace outline_format {
constexpr int kPoints = 8;
constexpr int kPointSize = 2 * sizeof(double);
constexpr std::size_t kMinPointCount = 3;
}  // namespace outline_format

/// The fields of the header are u32.
namespace cut_format {
constexpr int kShortCount = 4;
constexpr int kShortRecords = 8;
constexpr int kValue = 12;
constexpr int kLongCount = 16;
constexpr int kLongRecords = 20;
constexpr int kHeaderSize = 56;
}  // namespace cut_format

template <typename Records>
std::optional<Records> CopyRecords(ByteView file, int count_field, int offset_field) {
  constexpr std::size_t kSize = sizeof(typename Records::value_type);
  const std::uint32_t count = file.U32(count_field);
  const ByteView bytes = file.Sub(file.U32(offset_field), count * kSize);
  // Tested before the vector is made, so that a damaged count without data behind it allocates
  // nothing.
  if (count != 0 && bytes.IsEmpty()) return std::nullopt;
  Records records(count);
  for (std::size_t i = 0; i < count; ++i) std::ranges::copy(bytes.Sub(i * kSize, kSize).Span(), records[i].begin());
  return records;
}

}  // namespace

MapOutline ReadMapOutline(const Path& path) {
  using namespace outline_format;
  const Bytes bytes = ReadWholeFile(path).value_or(Bytes());
  const ByteView file = bytes;
  MapOutline outline;
  // The file gives no count, so pairs are taken while a whole one fits. A file of 60 bytes gives 3
  // points, from bytes 8 to 55, and the last 4 bytes are ignored.
  for (std::int64_t at = kPoints; file.Contains(at, kPointSize); at += kPointSize) {
    outline.push_back({file.F64(at), file.F64(at + sizeof(double))});
  }
  if (outline.size() < kMinPointCount) return {};
  if (outline.back() != outline.front()) outline.push_back(outline.front());
  return outline;
}

MapCut ReadMapCut(const Path& path) {
  using namespace cut_format;
  const Bytes bytes = ReadWholeFile(path).value_or(Bytes());
  const ByteView file = bytes;
  if (file.Size() < kHeaderSize) return {};
  auto short_records = CopyRecords<decltype(MapCut::short_records)>(file, kShortCount, kShortRecords);
  auto long_records = CopyRecords<decltype(MapCut::long_records)>(file, kLongCount, kLongRecords);
  // One bad list drops the other as well, so a cut is never half filled.
  if (!short_records || !long_records) return {};
  return {std::move(*short_records), std::move(*long_records), file.U32(kValue)};
}

}  // namespace wendomarix
