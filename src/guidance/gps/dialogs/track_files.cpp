#include "guidance/gps/dialogs/track_files.h"

#include <algorithm>

#include "foundation/util/damaged_files.h"
#include "guidance/gps/gps_snapshot.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

using track_format::kRecordSize;

/// A track whose last record was cut short, as when the power failed while it was recorded, loses only that record,
/// once its bytes are kept beside it. Until they can be, it stays as it is; it plays all the same.
void CutToWholeRecords(const Path& path) {
  const std::optional<Bytes> bytes = ReadWholeFile(path);
  const std::optional<Path> copy = bytes ? KeepDamagedFile(path, *bytes) : std::nullopt;
  if (copy && ReplaceFile(path, ByteView(*bytes).Sub(0, std::ssize(*bytes) / kRecordSize * kRecordSize)))
    ReportDamagedFile(path, *copy);
}

}  // namespace

std::vector<Text> ListTracks(const Path& folder, TextView being_recorded) {
  std::vector<Text> tracks;
  for (const FileInfo& file : ListFolder(folder, u"G*.DAT").value_or(std::vector<FileInfo>())) {
    if (file.is_folder || EqualsNoCase(file.name, being_recorded)) continue;
    const Path path = folder / ToPath(file.name);
    // Nothing of a file without one whole record can be played.
    if (file.size < kRecordSize) {
      RemoveFile(path);
      continue;
    }
    if (file.size % kRecordSize != 0) CutToWholeRecords(path);
    tracks.push_back(file.name);
  }
  return tracks;
}

std::optional<Text> NameForNewTrack(const std::vector<Text>& tracks) {
  constexpr TextView kPrefix = u"GPSr";
  constexpr int kNumbers = 10'000;
  const auto name_of = [&](int number) { return FormatText("{}{:04}.DAT", kPrefix, number % kNumbers); };

  int first = 1;
  if (!tracks.empty() && tracks.back().size() == name_of(0).size() && tracks.back().starts_with(kPrefix))
    first += kNumbers + ParseLeadingInt(tracks.back().substr(kPrefix.size(), 4));
  for (int number = first; number < first + kNumbers; ++number) {
    Text name = name_of(number);
    if (!std::ranges::binary_search(tracks, name, LessNoCase)) return name;
  }
  return std::nullopt;
}

}  // namespace wendomarix
