#pragma once

#include <string>
#include <vector>

#include "platform/os/path.h"

namespace wendomarix {

/// The running program's own file.
Path ProgramPath();

/// Starts a program and does not wait for it. A name without a folder is looked up in PATH; no shell is involved.
bool StartProcess(const Path& program, const std::vector<std::string>& arguments = {});

/// Shows a document in the desktop's own viewer for it.
bool OpenInViewer(const Path& document);

/// Ends this process at once. No destructors run, so other threads may still be at work.
[[noreturn]] void ExitNow(int status);

}  // namespace wendomarix
