#include "platform/backend/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace wendomarix {
namespace {

constexpr int kSampleRate = 22'050;
constexpr int kBufferSamples = 1024;
constexpr int kPollMs = 10;
/// How much longer than the sound to wait for a device that has stalled.
constexpr int kStallMs = 1000;

Wave MakeBeep() {
  constexpr int kSamples = kSampleRate / 8;
  constexpr double kPitchHz = 880;
  constexpr double kAmplitude = 8000;
  ByteWriter samples;
  for (int i = 0; i < kSamples; ++i) {
    const double envelope = std::sin(std::numbers::pi * i / kSamples);
    samples.I16(
        static_cast<std::int16_t>(kAmplitude * envelope * std::sin(2 * std::numbers::pi * kPitchHz * i / kSampleRate)));
  }
  return {.sample_rate = kSampleRate, .samples = samples.Take()};
}

/// ALSA explains a device that it cannot open on stderr, in several lines of its own, before SDL can say so in one.
/// While one of these lives, ALSA says nothing. It is looked up at run time, as SDL may use it or not.
class QuietAlsa {
 public:
  QuietAlsa() { SetHandler(&Ignore); }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;
  ~QuietAlsa() { SetHandler(nullptr); }

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

  static void Ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

  /// None restores ALSA's own.
  static void SetHandler(Handler handler) {
    // Kept loaded, as SDL may use it from now on.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (!alsa) return;
    if (const auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(handler);
  }
};

}  // namespace

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::Open() {
  const SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = kBufferSamples};
  {
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
      if (device_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (device_ != 0) return SDL_PauseAudioDevice(device_, 0);
  fmt::print(stderr, "{}: cannot open a sound device, so the voice is off\n", ToUtf8(program_));
}

bool SdlAudio::Queue(const Wave& wave) {
  std::call_once(opened_, [this] { Open(); });
  if (device_ == 0) return false;

  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(wave.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB, wave.channels, wave.sample_rate, AUDIO_S16SYS, 1,
                         kSampleRate),
      &SDL_FreeAudioStream);
  if (!stream || SDL_AudioStreamPut(stream.get(), wave.samples.data(), static_cast<int>(wave.samples.size())) != 0)
    return false;
  SDL_AudioStreamFlush(stream.get());
  Bytes converted(SDL_AudioStreamAvailable(stream.get()));
  const int size = SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size()));
  return size > 0 && SDL_QueueAudio(device_, converted.data(), size) == 0;
}

void SdlAudio::PlayAndWait(const Wave& wave) {
  if (!Queue(wave)) return;
  const Uint64 deadline = SDL_GetTicks64() + wave.DurationMs() + kStallMs;
  while (SDL_GetQueuedAudioSize(device_) > 0 && SDL_GetTicks64() < deadline) SDL_Delay(kPollMs);
  SDL_ClearQueuedAudio(device_);
  // The last samples have left the queue but are still in the device's buffer.
  SDL_Delay(kBufferSamples * 1000 / kSampleRate);
}

void SdlAudio::Beep() { Queue(MakeBeep()); }

}  // namespace wendomarix
