#include "package/speech.h"

#include <flite/flite.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>

// The voice's library comes without a header.
extern "C" cst_voice* register_cmu_us_slt(const char* voice_folder);

namespace wendomarix::package {
namespace {

using Samples = std::span<const short>;

/// Below this share of the loudest sample there is only breath.
constexpr double kSilenceLevel = 0.02;
/// Kept at both ends, for soft consonants and as the gap between two sounds.
constexpr int kMarginMs = 40;
/// Every sound is brought to this peak, to be heard over the road.
constexpr int kPeakLevel = 28000;

int Loudness(short sample) { return std::abs(sample); }

Samples TrimSilence(Samples samples, int peak, int sample_rate) {
  const auto is_audible = [peak](short sample) { return Loudness(sample) > peak * kSilenceLevel; };
  const std::ptrdiff_t margin = sample_rate * kMarginMs / 1000;
  const std::ptrdiff_t before = std::find_if(samples.begin(), samples.end(), is_audible) - samples.begin();
  const std::ptrdiff_t after = std::find_if(samples.rbegin(), samples.rend(), is_audible) - samples.rbegin();
  return {samples.begin() + std::max(before, margin) - margin, samples.end() - (std::max(after, margin) - margin)};
}

Bytes EncodeWav(ByteView samples, int sample_rate) {
  constexpr int kUncompressed = 1;
  constexpr int kChannels = 1;
  constexpr int kSampleBytes = 2;
  const auto chunk = [](std::string_view tag, ByteView body) {
    return ByteWriter().Chars(tag).U32(body.Size()).Raw(body).Take();
  };
  ByteWriter format;
  format.U16(kUncompressed).U16(kChannels).U32(sample_rate);
  format.U32(sample_rate * kSampleBytes).U16(kSampleBytes).U16(kSampleBytes * 8);
  return chunk("RIFF", ByteWriter().Chars("WAVE").Raw(chunk("fmt ", format.View())).Raw(chunk("data", samples)).View());
}

}  // namespace

Bytes Speak(const std::string& words) {
  static cst_voice* const voice = (flite_init(), register_cmu_us_slt(nullptr));
  // The synthesiser draws its breath noise from here; the same words are to give the same file.
  std::srand(1);
  const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(flite_text_to_wave(words.c_str(), voice), &delete_wave);
  const Samples spoken = wave ? Samples(wave->samples, wave->num_samples) : Samples();
  const int peak = spoken.empty() ? 0 : Loudness(std::ranges::max(spoken, {}, Loudness));
  if (peak == 0) throw std::runtime_error("cannot speak \"" + words + "\"");

  ByteWriter samples;
  for (const short sample : TrimSilence(spoken, peak, wave->sample_rate)) samples.I16(sample * kPeakLevel / peak);
  return EncodeWav(samples.View(), wave->sample_rate);
}

}  // namespace wendomarix::package
