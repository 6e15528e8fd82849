#pragma once

#include <functional>
#include <optional>

#include "platform/os/bytes.h"
#include "platform/os/path.h"

// A file that did not load whole is never written over before its bytes are kept. Its reader keeps them beside it,
// then writes what it could read, and tells the user once.

namespace wendomarix {

/// Why a file did not load whole. A file of another version is kept like a damaged one, under a name that says so.
enum class UnreadFile { kDamaged, kOtherVersion };

/// Writes the bytes beside the file, as its name followed by ".damaged" (or ".other-version"), or by ".damaged2" and on
/// when that is taken. Gives the copy's path, or nothing when no copy could be written: then the file must stay as it
/// is.
std::optional<Path> KeepDamagedFile(const Path& path, ByteView bytes, UnreadFile why = UnreadFile::kDamaged);

/// Tells the user that the file did not load whole, that what could be read of it is kept, and where its old bytes are.
void ReportDamagedFile(const Path& path, const Path& copy, UnreadFile why = UnreadFile::kDamaged);

/// How `ReportDamagedFile` tells; by default a message box. Gives the way that it replaces.
using DamagedFileReport = std::function<void(const Path& path, const Path& copy, UnreadFile why)>;
DamagedFileReport SetDamagedFileReport(DamagedFileReport report);

}  // namespace wendomarix
