/*
 * Builds the paths of a category's or trip's files, and reads and writes the small files of names
 * whose first entry is the current one. Nothing is cached here, so each question about the current
 * name reads its file again.
 */
#include "records/name_files.h"

#include "foundation/settings/folders.h"
#include "platform/os/file.h"
#include "records/record_format.h"

namespace wendomarix {
namespace {

Text ReadCurrentName(const Path& path) {
  const std::vector<Text> names = ReadNameFile(path);
  // A first name with a slash or backslash counts as none, so the current name cannot lead out of
  // its folder.
  return !names.empty() && IsPlainName(names.front()) ? names.front() : Text();
}

}  // namespace

bool IsPlainName(TextView name) { return name.find_first_of(u"/\\") == TextView::npos; }

Path RecordFilePath(const Path& folder, TextView name) { return folder / ToPath(Text(name) + u".DAT"); }

Path CategoryIconPath(const Path& folder, TextView name) { return folder / ToPath(Text(name) + u".BMP"); }

std::vector<Text> ReadNameFile(const Path& path) {
  const Bytes bytes = ReadWholeFile(path).value_or(Bytes());
  RecordReader reader(bytes);
  std::vector<Text> names;
  while (auto name = reader.ReadTerminatedText()) names.push_back(std::move(*name));
  return names;
}

bool WriteNameFile(const Path& path, std::span<const Text> names) {
  ByteWriter out;
  for (const Text& name : names) WriteTerminatedText(out, name);
  return ReplaceFile(path, out.View());
}

Text GetCurrentFavoritesCategory() {
  const Text name = ReadCurrentName(GetFavoritesFolder() / ToPath(kFavoritesIniName));
  // The default steps in for a missing file, an empty first name and one that is not plain.
  return name.empty() ? Text(kDefaultFavoritesCategory) : name;
}

Text GetCurrentTripName() { return ReadCurrentName(GetMprFolder() / ToPath(kTripsIniName)); }

}  // namespace wendomarix
