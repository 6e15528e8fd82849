/*
 * Wraps file access for callers: existence checks, UTF-16 strings that end in a zero unit, and
 * folder listings with some names set apart. A folder that cannot be listed counts as empty.
 */
#include "foundation/util/files.h"

#include <utility>

#include "platform/os/file_system.h"

namespace wendomarix {
namespace {

std::vector<FileInfo> EntriesOf(const Path& folder) { return ListFolder(folder).value_or(std::vector<FileInfo>()); }

}  // namespace

bool FileExists(const Path& path) { return GetFileInfo(path).has_value(); }

bool FolderExists(const Path& path) { return IsFolder(path); }

std::optional<Text> ReadWideString(File& file) {
  // Reading ahead and seeking back saves a system call for every unit.
  constexpr std::int64_t kChunkBytes = 256;
  constexpr std::int64_t kUnitBytes = sizeof(char16_t);
  const std::int64_t start = file.Position();
  Text text;
  for (;;) {
    const Bytes chunk = file.Read(kChunkBytes);
    const Text part = ByteView(chunk).Utf16(0);
    text += part;
    // A full chunk holds 256 / 2 = 128 units, so a shorter part means that the zero unit was met.
    // A short chunk without one is the end of the file, and the string has no end.
    if (std::ssize(part) < std::ssize(chunk) / kUnitBytes) break;
    if (std::ssize(chunk) < kChunkBytes) return std::nullopt;
  }
  // Leaves the file just past the zero unit: 3 units read from position 100 end at 100 + (3 + 1) *
  // 2 = 108.
  if (!file.Seek(start + (std::ssize(text) + 1) * kUnitBytes)) return std::nullopt;
  return text;
}

bool WriteWideString(TextView text, File& file) { return file.Write(ByteWriter().Utf16(text).U16(0).View()); }

FolderListing ListSubfolders(const Path& folder, TextView excluded_name) {
  FolderListing listing;
  for (FileInfo& entry : EntriesOf(folder)) {
    if (!entry.is_folder) continue;
    if (EqualsNoCase(entry.name, excluded_name)) {
      listing.found_excluded = true;
    } else {
      listing.names.push_back(std::move(entry.name));
    }
  }
  return listing;
}

FolderListing ListFolderEntries(const Path& folder, TextView excluded_part) {
  FolderListing listing;
  for (const FileInfo& entry : EntriesOf(folder)) {
    // Names are given back in capitals, and the excluded part must be in capitals to match.
    Text name = ToUpper(entry.name);
    if (name.find(excluded_part) != Text::npos) {
      listing.found_excluded = true;
    } else {
      listing.names.push_back(std::move(name));
    }
  }
  return listing;
}

}  // namespace wendomarix
