#include "route/avoid/avoid_list_file.h"

#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "route/avoid/avoid_records.h"

namespace wendomarix {
namespace {

constexpr std::size_t kMark = 0;  ///< Any value but 0 is accepted.
/// The title's length in units, followed by that many BYTES: the first half of its text. Stored files have this form.
constexpr std::size_t kTitleLength = 4;
constexpr std::size_t kTitle = 8;

// From the end of the title.
constexpr std::size_t kVersion = 0;
constexpr std::size_t kRecordSize = 2;
constexpr std::size_t kRecordCount = 6;
constexpr std::size_t kByteTotal = 10;  ///< The reader goes by this alone.
constexpr std::size_t kRecords = 14;

constexpr int kMarkValue = 100;
/// A longer length stands for no title.
constexpr std::uint32_t kMaxTitleLength = 259;

}  // namespace

void CAvoidListFile::SetHeader(const AvoidFileHeader& header) {
  header_ = {CutAvoidName(header.title), header.version};
}

Bytes CAvoidListFile::Encode() const {
  const std::size_t title_length = header_.title.size();
  const Bytes title = ByteWriter().Utf16(header_.title).Take();
  ByteWriter out;
  out.At(kMark).I32(kMarkValue).At(kTitleLength).U32(title_length).At(kTitle).Raw({title.data(), title_length});
  const std::size_t rest = out.Position();
  out.At(rest + kVersion).U8(header_.version[0]).U8(header_.version[1]);
  out.At(rest + kRecordSize).I32(records_.GetElementSize()).At(rest + kRecordCount).I32(records_.GetCount());
  out.At(rest + kByteTotal).U32(records_.GetDataSize()).At(rest + kRecords).Raw(records_.View());
  return out.Take();
}

AvoidFileLoad CAvoidListFile::Load(const Path& path) {
  if (!IsFile(path)) return {.state = AvoidFileState::kMissing};
  std::optional<Bytes> bytes = ReadWholeFile(path);
  if (!bytes) return {.state = AvoidFileState::kUnreadable};
  const AvoidFileState state = Read(*bytes);
  return {.state = state, .bytes = std::move(*bytes)};
}

AvoidFileState CAvoidListFile::Read(ByteView file) {
  if (!file.Contains(0, kTitle) || file.I32(kMark) == 0) return AvoidFileState::kDamaged;
  const std::uint32_t title_length = file.U32(kTitleLength);
  const ByteView rest = file.From(kTitle + (title_length <= kMaxTitleLength ? title_length : 0));
  if (!rest.Contains(0, kRecords)) return AvoidFileState::kDamaged;
  if (header_.version != std::array{rest.U8(kVersion), rest.U8(kVersion + 1)}) return AvoidFileState::kOtherVersion;

  // The element size and the count that the file gives are not needed.
  const std::int64_t byte_total = rest.U32(kByteTotal);
  const ByteView records = rest.From(kRecords);
  const std::int64_t size = records_.GetElementSize();
  for (std::int64_t offset = 0; offset + size <= std::min(byte_total, records.Size()); offset += size) {
    records_.Add(records.Sub(offset, size));
  }
  const bool is_whole = byte_total == records.Size() && byte_total % size == 0;
  return is_whole ? AvoidFileState::kWhole : AvoidFileState::kDamaged;
}

}  // namespace wendomarix
