#include "platform/backend/sdl_audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace wendomarix {
namespace {

using testing::ExitedWithCode;

/// Plays with SDL's driver of that name, on a device that does not exist, and ends the process at once, as SDL is
/// still open.
[[noreturn]] void PlayWith(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  setenv("AUDIODEV", "/nonexistent", 1);
  {
    SdlAudio audio(u"Wendomarix");
    audio.Beep();
    audio.PlayAndWait({.sample_rate = 22'050, .samples = Bytes(400)});
    audio.Beep();
  }
  std::_Exit(0);
}

TEST(SdlAudio, SaysOnceInOneLineThatThereIsNoSoundDevice) {
  EXPECT_EXIT(PlayWith("alsa"), ExitedWithCode(0), "^Wendomarix: cannot open a sound device, so the voice is off\n$");
  EXPECT_EXIT(PlayWith("dummy"), ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace wendomarix
