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

void CAvoidListFile::SetHeader(const AvoidFileHeader& header) {
  header_ = {CutAvoidName(header.title), header.version};
}

bool CAvoidListFile::Save(const Path& path) const {
  const std::size_t title_length = header_.title.size();
  const Bytes title = ByteWriter().Utf16(header_.title).Take();
  ByteWriter out;
  out.At(kMark).I32(kMarkValue).At(kTitleLength).U32(title_length).At(kTitle).Raw({title.data(), title_length});
  const std::size_t rest = out.Position();
  out.At(rest + kVersion).U8(header_.version[0]).U8(header_.version[1]);
  out.At(rest + kRecordSize).I32(records_.GetElementSize()).At(rest + kRecordCount).I32(records_.GetCount());
  out.At(rest + kByteTotal).U32(records_.GetDataSize()).At(rest + kRecords).Raw(records_.View());
  return MakeOwnFolder(path) && ReplaceFile(path, out.View());
}

bool CAvoidListFile::Load(const Path& path) {
  std::optional<File> file = File::Open(path, OpenMode::kRead);
  if (!file) return false;
  const Bytes start = file->Read(kTitle);
  if (start.size() != kTitle || ByteView(start).I32(kMark) == 0) return false;
  const std::uint32_t title_length = ByteView(start).U32(kTitleLength);
  if (title_length <= kMaxTitleLength && !file->Seek(kTitle + title_length)) return false;

  const Bytes rest = file->Read(kRecords);
  if (rest.size() != kRecords || header_.version != std::array{rest[kVersion], rest[kVersion + 1]}) return false;
  return records_.AppendFromFile(*file, ByteView(rest).U32(kByteTotal));
}

}  // namespace wendomarix
