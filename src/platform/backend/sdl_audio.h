#pragma once

#include <cstdint>
#include <mutex>

#include "platform/os/sound.h"
#include "platform/os/text.h"

namespace wendomarix {

/// The default audio device, opened for the first sound. Without one, all is silent, and stderr says so once.
class SdlAudio {
 public:
  /// The program's name begins the line that tells of a missing device.
  explicit SdlAudio(TextView program) : program_(program) {}
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

  void PlayAndWait(const Wave& wave);
  void Beep();

 private:
  /// False when the sound will not be heard.
  bool Queue(const Wave& wave);
  void Open();

  Text program_;
  std::once_flag opened_;
  std::uint32_t device_ = 0;
};

}  // namespace wendomarix
