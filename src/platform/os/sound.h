#pragma once

#include <cstdint>
#include <optional>

#include "platform/os/bytes.h"
#include "platform/os/path.h"

namespace wendomarix {

/// Uncompressed sound.
struct Wave {
  int sample_rate = 0;
  int channels = 1;
  int bits = 16;  ///< 8 (unsigned) or 16 (signed).
  Bytes samples;

  int DurationMs() const;
};

/// Nothing for a file that is damaged or compressed.
std::optional<Wave> ParseWav(ByteView file);

/// Where sound goes. The backend provides it; without one the program is silent.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Returns when the sound has been heard. Called on any thread.
  virtual void Play(const Wave& wave, const Path& source) = 0;
  /// Returns at once.
  virtual void Beep() = 0;
};

void SetAudioOutput(AudioOutput* output);

/// Returns when the file has been heard, or at once when there is no audio device. False when it cannot be read.
bool PlayWavFile(const Path& path);
void Beep();

}  // namespace wendomarix
