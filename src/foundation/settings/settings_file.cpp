#include "foundation/settings/settings_file.h"

#include <optional>
#include <utility>

#include "foundation/fatal_error.h"
#include "foundation/settings/install_check.h"
#include "foundation/settings/settings_fields.h"
#include "foundation/settings/settings_format.h"
#include "foundation/util/damaged_files.h"
#include "platform/os/file.h"

namespace wendomarix {
namespace {

using namespace settings_format;

std::optional<File> settings_file;
ByteWriter record;
/// Cleared while the file holds a damaged record whose bytes could not be kept elsewhere: it is then left as it is, and
/// the run goes on with what is in memory.
bool may_save = true;
/// Where the bytes of a damaged record went, until the user is told.
std::optional<Path> untold_copy;

Path SettingsPath() { return Installation().folder / kSettingsFileName; }

/// The whole file, tail and all, is kept before the mended record is ever written over it.
void KeepDamagedRecord() {
  settings_file->Seek(0);
  if (const std::optional<Path> copy = KeepDamagedFile(SettingsPath(), settings_file->ReadToEnd())) {
    untold_copy = copy;
  } else {
    may_save = false;
  }
}

File OpenAndLock(const Path& path) {
  std::optional<File> file = File::Open(path, OpenMode::kOpenOrCreate);
  if (!file || !file->TryLock()) {
    FatalError(FatalCode::kSettingsNotOpened, u"Memory problem! May be program already launched...", u"OpenIni Error:");
  }
  return std::move(*file);
}

}  // namespace

void OpenIni() {
  const bool is_first_read = !settings_file;
  if (is_first_read) {
    CheckInstallation();
    settings_file = OpenAndLock(SettingsPath());
    record = ByteWriter(kRecordSize);
  } else if (!may_save) {
    return;  // The file still holds the damaged record, which would undo what was changed since.
  }
  settings_file->Seek(0);
  const Bytes stored = settings_file->Read(kRecordSize);
  record.At(0).Raw(stored);
  if (stored.size() < kRecordSize) {
    ApplyShortFileDefaults(record);
  } else if (is_first_read && ResetUnwrittenFields(record)) {
    KeepDamagedRecord();
  }
}

void SaveIni() {
  if (!may_save) return;
  if (!settings_file || !settings_file->Seek(0) || !settings_file->Write(record.View())) {
    FatalError(FatalCode::kSettingsNotSaved, u"Ini data are not saved...", u"SaveIni Error:");
  }
}

void EnsureSettingsLoaded() {
  if (AreSettingsLoaded()) return;
  OpenIni();
  SaveIni();
}

bool AreSettingsLoaded() { return settings_file.has_value(); }

ByteView SettingsRecord() {
  EnsureSettingsLoaded();
  return record.View();
}

void ChangeSettingsRecord(const std::function<void(ByteWriter&)>& change) {
  EnsureSettingsLoaded();
  change(record);
  SaveIni();
}

void ReportDamagedRecord() {
  if (untold_copy) ReportDamagedFile(SettingsPath(), *std::exchange(untold_copy, std::nullopt));
}

void CloseIni() {
  settings_file.reset();
  may_save = true;
  untold_copy.reset();
  Installation() = {};
}

}  // namespace wendomarix
