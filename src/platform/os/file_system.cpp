/*
 * Looks up, lists, creates, removes and renames files and folders. Paths from callers go through
 * `ResolvePath` first, so their letter case need not match the disk; `Describe` expects that to be
 * done already and supplies the details for lookups and listings alike. Failure is reported as
 * false or an empty optional.
 */
#include "platform/os/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace wendomarix {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

std::optional<FileInfo> Describe(const Path& resolved) {
  struct stat status {};
  if (lstat(resolved.c_str(), &status) != 0) return std::nullopt;
  const bool is_link = S_ISLNK(status.st_mode);
  // The second call overwrites `status` with that of the link's target. A link that leads nowhere
  // gives nothing, as if it did not exist.
  if (is_link && stat(resolved.c_str(), &status) != 0) return std::nullopt;
  return FileInfo{.name = ToText(resolved.filename()),
                  .is_folder = S_ISDIR(status.st_mode),
                  .is_link = is_link,
                  .size = status.st_size,
                  .modified_ns = status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileInfo> GetFileInfo(const Path& path) { return Describe(ResolvePath(path)); }

bool IsFile(const Path& path) {
  const std::optional<FileInfo> info = GetFileInfo(path);
  // Whatever is not a folder counts as a file, devices and pipes included.
  return info && !info->is_folder;
}

bool IsFolder(const Path& path) {
  const std::optional<FileInfo> info = GetFileInfo(path);
  return info && info->is_folder;
}

bool MatchesPattern(TextView name, TextView pattern) {
  if (pattern == u"*.*") return true;
  for (; !pattern.empty() && pattern.front() != u'*'; name.remove_prefix(1), pattern.remove_prefix(1)) {
    if (name.empty() || (pattern.front() != u'?' && !StartsWithNoCase(name, pattern.substr(0, 1)))) return false;
  }
  if (pattern.empty()) return name.empty();
  // The star tries every length, starting with none: for "ab.txt" and "*.txt" it skips 0, 1 and
  // then 2 characters before the rest matches.
  for (std::size_t skipped = 0; skipped <= name.size(); ++skipped) {
    if (MatchesPattern(name.substr(skipped), pattern.substr(1))) return true;
  }
  return false;
}

std::optional<std::vector<FileInfo>> ListFolder(const Path& folder, TextView pattern) {
  std::error_code error;
  std::vector<FileInfo> entries;
  for (std::filesystem::directory_iterator entry(ResolvePath(folder), error), end; entry != end;
       entry.increment(error)) {
    if (!MatchesPattern(ToText(entry->path().filename()), pattern)) continue;
    // An entry that cannot be described, such as a dangling link, is left out without failing the
    // listing.
    if (std::optional<FileInfo> info = Describe(entry->path())) entries.push_back(std::move(*info));
  }
  if (error) return std::nullopt;
  std::ranges::sort(entries, [](const FileInfo& a, const FileInfo& b) {
    const int order = CompareNoCase(a.name, b.name);
    // Names that differ only in case still get a fixed order.
    return order != 0 ? order < 0 : a.name < b.name;
  });
  return entries;
}

bool MakeFolder(const Path& path) {
  std::error_code error;
  create_directories(ResolvePath(path), error);
  // `create_directories` returns false for a folder that was already there, so the outcome is
  // checked instead.
  return IsFolder(path);
}

bool RemoveFile(const Path& path) { return unlink(ResolvePath(path).c_str()) == 0; }

bool RemoveEmptyFolder(const Path& path) { return rmdir(ResolvePath(path).c_str()) == 0; }

bool RenameFile(const Path& from, const Path& to, IfExists if_exists) {
  const Path source = ResolvePath(from);
  Path target = ResolvePath(to);
  // For "a.txt" to "A.txt" the target resolves back to the existing "a.txt". The wanted spelling
  // is put back, and the existence check is skipped because it would find the source itself.
  if (target == source) {
    target.replace_filename(to.filename());
  } else if (if_exists == IfExists::kFail && Describe(target)) {
    return false;
  }
  return rename(source.c_str(), target.c_str()) == 0;
}

}  // namespace wendomarix
