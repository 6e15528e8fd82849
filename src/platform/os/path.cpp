#include "platform/os/path.h"

namespace wendomarix {

Path ResolvePath(const Path& path) {
  std::error_code error;
  if (!path.has_relative_path() || exists(symlink_status(path, error))) return path;

  const Path folder = ResolvePath(path.parent_path());
  if (exists(symlink_status(folder / path.filename(), error))) return folder / path.filename();

  // Of several spellings the lowest is taken, so that the answer does not depend on the order on disk.
  const Text wanted = ToText(path.filename());
  Path best;
  for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end;
       entry.increment(error)) {
    const Path name = entry->path().filename();
    if (EqualsNoCase(ToText(name), wanted) && (best.empty() || name < best)) best = name;
  }
  return folder / (best.empty() ? path.filename() : best);
}

bool IsSamePath(const Path& a, const Path& b) {
  return EqualsNoCase(ToText((a / "").lexically_normal()), ToText((b / "").lexically_normal()));
}

}  // namespace wendomarix
