/*
 * Takes a RIFF WAVE file apart and hands its PCM samples to the registered audio output.
 * PlayWavFile reads the file, ParseWav looks up the format and data chunks and rejects what it
 * does not support, and the result goes to the output behind one atomic pointer, which Beep
 * shares. While that pointer is null, a file that parses still counts as played.
 */
#include "platform/os/sound.h"

#include <algorithm>
#include <atomic>

#include "platform/os/file.h"

namespace wendomarix {
namespace {

namespace wav_format {
constexpr int kFormType = 8;
constexpr int kFirstChunk = 12;
constexpr int kChunkSize = 4;
constexpr int kChunkBody = 8;
// In the body of the "fmt " chunk.
constexpr int kEncoding = 0;
constexpr int kChannels = 2;
constexpr int kSampleRate = 4;
constexpr int kBits = 14;
constexpr int kEncodingPcm = 1;
}  // namespace wav_format

constexpr int kLowestSampleRate = 1000;
constexpr int kHighestSampleRate = 192'000;

std::atomic<AudioOutput*> audio_output = nullptr;

/// As much of the chunk's body as the file holds.
ByteView FindChunk(ByteView file, std::string_view id) {
  using namespace wav_format;
  for (ByteView rest = file.From(kFirstChunk); rest.Size() >= kChunkBody;) {
    const std::int64_t size = std::min<std::int64_t>(rest.U32(kChunkSize), rest.Size() - kChunkBody);
    if (rest.Chars().starts_with(id)) return rest.Sub(kChunkBody, size);
    // An odd body is followed by a pad byte that its size leaves out: a body of 5 bytes moves on
    // by 8 + 5 + 1 = 14.
    rest = rest.From(kChunkBody + size + size % 2);
  }
  return {};
}

}  // namespace

int Wave::DurationMs() const {
  // 44,100 bytes of 16-bit mono at 22,050 Hz give 1000 ms. The sample rate must not be 0, as it is
  // in a default Wave.
  return static_cast<int>(std::ssize(samples) * 8 * 1000 / (sample_rate * channels * bits));
}

std::optional<Wave> ParseWav(ByteView file) {
  using namespace wav_format;
  if (!file.Chars().starts_with("RIFF") || !file.From(kFormType).Chars().starts_with("WAVE")) return std::nullopt;
  const ByteView format = FindChunk(file, "fmt ");
  Wave wave{.sample_rate = format.I32(kSampleRate), .channels = format.U16(kChannels), .bits = format.U16(kBits)};
  if (format.U16(kEncoding) != kEncodingPcm || (wave.channels != 1 && wave.channels != 2) ||
      (wave.bits != 8 && wave.bits != 16) || wave.sample_rate < kLowestSampleRate ||
      wave.sample_rate > kHighestSampleRate) {
    return std::nullopt;
  }
  const std::span<const std::uint8_t> data = FindChunk(file, "data").Span();
  const int frame_size = wave.channels * wave.bits / 8;
  // Drops a last frame that is cut short: with 4-byte frames, 10 bytes of data keep 8.
  wave.samples.assign(data.begin(), data.end() - std::ssize(data) % frame_size);
  return wave;
}

void SetAudioOutput(AudioOutput* output) { audio_output = output; }

bool PlayWavFile(const Path& path) {
  const std::optional<Bytes> file = ReadWholeFile(path);
  const std::optional<Wave> wave = file ? ParseWav(*file) : std::nullopt;
  if (!wave) return false;
  // One load serves both the test and the call, so a change of output between them cannot bring a
  // null here.
  if (AudioOutput* output = audio_output) output->Play(*wave, path);
  return true;
}

void Beep() {
  if (AudioOutput* output = audio_output) output->Beep();
}

}  // namespace wendomarix
