/*
 * Copies the bytes of a file that did not load whole to a free name beside it, and tells the user
 * through a report that can be replaced. Keeping and telling are separate calls, so a caller can
 * save the copy at once and hold on to its path until a message can be shown.
 */
#include "foundation/util/damaged_files.h"

#include <utility>

#include "foundation/interface/texts.h"
#include "platform/gui/message_box.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

/// Past this many copies of one file, more damage is not kept, and the file is left alone.
constexpr int kMostCopies = 9;

// A missing text shows its key instead, so the box still opens.
Text TextOf(TextView key) { return TryGetStdMsgParms(key).value_or(Text(key)); }

void ShowDamagedFileBox(const Path& path, const Path& copy, UnreadFile why) {
  Text text = TextOf(why == UnreadFile::kDamaged ? u"IDS_DAMAGED_FILE" : u"IDS_OTHER_VERSION_FILE");
  text = ReplaceAll(text, u"[file]", ToText(path.filename()));
  text = ReplaceAll(text, u"[copy]", ToText(copy.filename()));
  ShowMessageBox(text, TextOf(u"IDS_APPLICATIONNAME"), Buttons::kOk, Icon::kWarning);
}

// Made at first use, so it is ready however early it is called or replaced.
DamagedFileReport& Report() {
  static DamagedFileReport report = ShowDamagedFileBox;
  return report;
}

}  // namespace

std::optional<Path> KeepDamagedFile(const Path& path, ByteView bytes, UnreadFile why) {
  const Text ending = why == UnreadFile::kDamaged ? u".damaged" : u".other-version";
  for (int number = 1; number <= kMostCopies; ++number) {
    const Path copy = ToPath(ToText(path) + ending + (number == 1 ? Text() : FormatText("{}", number)));
    // A taken name is passed over to spare the older copy. A write that fails ends the search
    // instead of trying the next number.
    if (GetFileInfo(copy)) continue;
    if (!ReplaceFile(copy, bytes)) return std::nullopt;
    return copy;
  }
  return std::nullopt;
}

void ReportDamagedFile(const Path& path, const Path& copy, UnreadFile why) {
  // An empty function turns the telling off; calling it would throw.
  if (Report()) Report()(path, copy, why);
}

DamagedFileReport SetDamagedFileReport(DamagedFileReport report) { return std::exchange(Report(), std::move(report)); }

}  // namespace wendomarix
