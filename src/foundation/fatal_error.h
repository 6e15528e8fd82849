#pragma once

#include <memory>

#include "platform/os/text.h"

namespace wendomarix {

/// Why the program cannot go on. The value is the process's exit status.
enum class FatalCode {
  kNoMemory = 31,
  kMapNotOpen = 32,
  kBadInterfacePackage = 33,
  kNotInstalled = 34,
  kNoMapInstalled = 35,
  kSettingsNotOpened = 36,
  kSettingsNotSaved = 37,
};

/// The ways in which the main window ends in good order.
enum class EndCode {
  kClosed = 50,
  kAgreementDeclined = 51,
  kStartFailed = 52,
  kRestart = 60,
};

enum class ErrorBox { kSkip, kShow };

/// Shows the text, releases the clean-up object and the sound machine and ends the process. Nothing is saved, and no
/// other destructor runs.
[[noreturn]] void FatalError(FatalCode code, TextView text, TextView caption);

/// The same for any code, except that an `EndCode` is returned after the box.
int FatalError(int code, TextView text, TextView caption, ErrorBox box);

/// Shows the text and ends the process with status 1, releasing nothing. An empty caption gives the default one.
[[noreturn]] void FatalErrorExit(TextView caption, TextView text);

/// An object for `FatalError` to destroy before the process ends. Hand over its only owner.
void SetFatalCleanupObject(std::shared_ptr<void> object);

/// How `FatalError` stops the sound thread, which lives in a higher layer. Null for none.
void SetFatalSoundRelease(void (*release)());

}  // namespace wendomarix
