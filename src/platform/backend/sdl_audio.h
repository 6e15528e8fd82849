#pragma once

#include <cstdint>
#include <mutex>

#include "platform/os/sound.h"

namespace wendomarix {

/// The default audio device, opened for the first sound. Without one, all is silent.
class SdlAudio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

  void PlayAndWait(const Wave& wave);
  void Beep();

 private:
  /// False when the sound will not be heard.
  bool Queue(const Wave& wave);

  std::once_flag opened_;
  std::uint32_t device_ = 0;
};

}  // namespace wendomarix
