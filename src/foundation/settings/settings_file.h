#pragma once

#include <functional>

#include "platform/os/bytes.h"

// The process's one settings record and its file. Outside this folder, use `CIniSettings`.

namespace wendomarix {

/// Reads the record; a file that is too short gives the defaults. The first call runs the install check and takes the
/// file's lock, which is held from then on and keeps a second copy of the program from starting.
void OpenIni();
/// Writes the record over the start of the file, which must be open.
void SaveIni();
void EnsureSettingsLoaded();
bool AreSettingsLoaded();

/// Both load the record first. A change is saved at once.
ByteView SettingsRecord();
void ChangeSettingsRecord(const std::function<void(ByteWriter&)>& change);

/// Lets go of the file and forgets the installation, so that the next access is a first one again.
void CloseIni();

}  // namespace wendomarix
