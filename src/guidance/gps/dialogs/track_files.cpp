#include "guidance/gps/dialogs/track_files.h"

#include <algorithm>

#include "guidance/gps/gps_snapshot.h"
#include "platform/os/file_system.h"
#include "platform/os/format.h"

namespace wendomarix {

std::vector<Text> ListTracks(const Path& folder, TextView being_recorded) {
  std::vector<Text> tracks;
  for (const FileInfo& file : ListFolder(folder, u"G*.DAT").value_or(std::vector<FileInfo>())) {
    if (file.is_folder || EqualsNoCase(file.name, being_recorded)) continue;
    if (file.size > 0 && file.size % track_format::kRecordSize == 0) {
      tracks.push_back(file.name);
    } else {
      RemoveFile(folder / ToPath(file.name));
    }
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
