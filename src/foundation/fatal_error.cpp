/*
 * Ends the program after an error, with or without a message box. `FatalError` releases the
 * registered object and then the sound before it exits, while `FatalErrorExit` goes straight to
 * the exit. Both registrations are single slots, so a later one replaces the earlier.
 */
#include "foundation/fatal_error.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/gui/message_box.h"
#include "platform/os/process.h"

namespace wendomarix {
namespace {

constexpr TextView kDefaultCaption = u"Error";

std::shared_ptr<void> cleanup_object;
void (*release_sound)() = nullptr;

bool IsEndCode(int code) {
  const auto end = static_cast<EndCode>(code);
  return end == EndCode::kClosed || end == EndCode::kAgreementDeclined || end == EndCode::kStartFailed ||
         end == EndCode::kRestart;
}

// A code of 256 has a low byte of 0, so the process ends with `EXIT_FAILURE` instead.
[[noreturn]] void ReleaseAndExit(int code) {
  // Each is taken out first, in case releasing it fails fatally too.
  std::exchange(cleanup_object, nullptr).reset();
  if (const auto release = std::exchange(release_sound, nullptr)) release();
  // The parent sees only the low byte, which must not read as success.
  ExitNow(static_cast<std::uint8_t>(code) != 0 ? code : EXIT_FAILURE);
}

}  // namespace

void FatalError(FatalCode code, TextView text, TextView caption) {
  ShowLastMessageBox(text, caption);
  ReleaseAndExit(static_cast<int>(code));
}

// Returns only for an `EndCode`: 50 comes back to the caller, while 31 ends the process even when
// the box is skipped.
int FatalError(int code, TextView text, TextView caption, ErrorBox box) {
  if (IsEndCode(code)) {
    if (box == ErrorBox::kShow) ShowMessageBox(text, caption, Buttons::kOk, Icon::kError);
    return code;
  }
  if (box == ErrorBox::kShow) ShowLastMessageBox(text, caption);
  ReleaseAndExit(code);
}

void FatalErrorExit(TextView caption, TextView text) {
  ShowLastMessageBox(text, caption.empty() ? kDefaultCaption : caption);
  ExitNow(EXIT_FAILURE);
}

void SetFatalCleanupObject(std::shared_ptr<void> object) { cleanup_object = std::move(object); }

void SetFatalSoundRelease(void (*release)()) { release_sound = release; }

}  // namespace wendomarix
