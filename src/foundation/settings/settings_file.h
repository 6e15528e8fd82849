#pragma once

#include <functional>

#include "platform/os/bytes.h"

// The process's one settings record and its file. Outside this folder, use `CIniSettings`.

namespace wendomarix {

/// Reads the record; a file that is too short gives the defaults. The first call runs the install check and takes the
/// file's lock, which is held from then on and keeps a second copy of the program from starting. In that first read,
/// each field that holds what the program never writes gets its default, and the file's bytes are kept beside it; when
/// they cannot be kept, the file is not written over, nor read again, for the rest of the run.
void OpenIni();
/// Writes the record over the start of the file, which must be open; see above for when it does nothing.
void SaveIni();
void EnsureSettingsLoaded();
bool AreSettingsLoaded();

/// Both load the record first. A change is saved at once.
ByteView SettingsRecord();
void ChangeSettingsRecord(const std::function<void(ByteWriter&)>& change);

/// Tells the user once that the file was damaged, if it was, and where its bytes are kept.
void ReportDamagedRecord();

/// Lets go of the file and forgets the installation, so that the next access is a first one again.
void CloseIni();

}  // namespace wendomarix
