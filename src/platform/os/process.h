#pragma once

#include <string>
#include <vector>

#include "platform/os/path.h"

namespace wendomarix {

/// The running program's own file.
Path ProgramPath();

/// Starts a program and does not wait for it. A name without a folder is looked up in PATH; no shell is involved.
bool StartProcess(const Path& program, const std::vector<std::string>& arguments = {});

/// Shows a document in the desktop's own viewer for it. False when there is none, or it answers at once that it cannot
/// show the document; it may take a few seconds to tell.
bool OpenInViewer(const Path& document);

/// Ends this process at once. No destructors run, so other threads may still be at work.
[[noreturn]] void ExitNow(int status);

}  // namespace wendomarix
