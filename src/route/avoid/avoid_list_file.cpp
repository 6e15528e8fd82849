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

bool MakeOwnFolder(const Path& file) {
  const Path folder = file.parent_path();
  return folder.empty() || IsFolder(folder) || (IsFolder(folder.parent_path()) && MakeFolder(folder));
}

}  // namespace

CAvoidListFile::CAvoidListFile(AvoidFileHeader header, int record_size)
    : header_{CutAvoidName(header.title), header.version}, record_size_(record_size) {}

bool CAvoidListFile::Save(const Path& path, std::span<const Bytes> records) const {
  const std::size_t title_length = header_.title.size();
  const Bytes title = ByteWriter().Utf16(header_.title).Take();
  ByteWriter out;
  out.At(kMark).I32(kMarkValue).At(kTitleLength).U32(title_length).At(kTitle).Raw({title.data(), title_length});
  const std::size_t rest = out.Position();
  out.At(rest + kVersion).U8(header_.version[0]).U8(header_.version[1]);
  out.At(rest + kRecordSize).I32(record_size_).At(rest + kRecordCount).U32(records.size());
  out.At(rest + kByteTotal).U32(records.size() * record_size_).At(rest + kRecords);
  for (const Bytes& record : records) out.Raw(record);
  return MakeOwnFolder(path) && ReplaceFile(path, out.View());
}

std::optional<std::vector<Bytes>> CAvoidListFile::Load(const Path& path) const {
  const Bytes bytes = ReadWholeFile(path).value_or(Bytes());
  const ByteView file = bytes;
  const std::uint32_t title_length = file.U32(kTitleLength);
  const ByteView rest = file.From(kTitle + (title_length <= kMaxTitleLength ? title_length : 0));
  const std::int64_t byte_total = rest.U32(kByteTotal);
  if (file.I32(kMark) == 0 || !rest.Contains(kRecords, byte_total)) return std::nullopt;
  if (header_.version != std::array{rest.U8(kVersion), rest.U8(kVersion + 1)}) return std::nullopt;

  std::vector<Bytes> records;
  for (std::int64_t offset = 0; offset + record_size_ <= byte_total; offset += record_size_) {
    const std::span<const std::uint8_t> record = rest.Sub(kRecords + offset, record_size_).Span();
    records.emplace_back(record.begin(), record.end());
  }
  return records;
}

}  // namespace wendomarix
