/*
 * Loads the voice phrases and the voice language code into the shared store.
 * LoadVoiceManeuversStrings goes through the section's lines, takes the code from the first
 * language line and gives the others to ParsePhraseLine, which ignores what is not a phrase. That
 * parser eats the line from the front with TakeUntil, so its steps must stay in the order of the
 * fields.
 */
#include <algorithm>

#include "foundation/interface/inf_file.h"
#include "foundation/interface/interface_data.h"
#include "foundation/interface/package.h"

namespace wendomarix {
namespace {

constexpr TextView kCaption = u"LoadVoiceManeuversStrings Error:";
constexpr std::size_t kLanguageCodeLength = 3;
constexpr std::size_t kMostSoundNames = 16;

bool Contains(TextView line, TextView part) { return line.find(part) != TextView::npos; }

/// Takes the text up to the separator, or all of it, off the front of `rest`, and drops the separator.
TextView TakeUntil(TextView& rest, char16_t separator) {
  // "a,b" gives "a" and leaves "b"; "a" alone gives "a" and leaves nothing. The minimum keeps the
  // cut within the text when no separator is left.
  const TextView field = rest.substr(0, rest.find(separator));
  rest.remove_prefix(std::min(field.size() + 1, rest.size()));
  return field;
}

std::optional<VoiceManeuverParms> ParsePhraseLine(TextView line) {
  // "::MC" takes precedence, then "::SW", then "::MW", so a line with both of the last two has a
  // single code.
  const bool has_two_codes = Contains(line, u"::MC") || (!Contains(line, u"::SW") && Contains(line, u"::MW"));
  if (!has_two_codes && !Contains(line, u"::SW")) return std::nullopt;

  VoiceManeuverParms phrase;
  TakeUntil(line, u',');
  phrase.code1 = TakeUntil(line, has_two_codes ? u'*' : u',');
  if (has_two_codes) phrase.code2 = TakeUntil(line, u',');
  phrase.value1 = ParseLeadingInt(TakeUntil(line, u','));
  phrase.value2 = ParseLeadingInt(TakeUntil(line, u','));

  // For ::MC,TURN*100,1,2,a;b,"Go, now" the codes are TURN and 100, the values 1 and 2, the sounds
  // a and b. The sounds are cut from a copy of the view, and the text is then found by its quotes,
  // so it may contain commas.
  TextView sounds = line.substr(0, line.find(u','));
  while (!sounds.empty() && phrase.sound_names.size() < kMostSoundNames) {
    phrase.sound_names.emplace_back(TakeUntil(sounds, u';'));
  }
  TakeUntil(line, u'"');
  phrase.text = TakeUntil(line, u'"');
  return phrase;
}

}  // namespace

void LoadVoiceManeuversStrings() {
  const CIniSettings settings;
  ReadLanguageFile(LanguageKind::kVoice);
  const LanguageFolders folders = GetVoiceFolders();
  const std::optional<Bytes> file =
      WithMemoryFor([&] { return ReadPackageFile(folders, package_format::kVoiceFile); }, FailVoicePackage,
                    u"Loading WendomarixVoiceManeuvers.inf file - memory allocation problem!", kCaption);
  // Without a default folder a missing file is accepted: the phrase table stays as it was and the
  // language code is kept.
  if (!file && !folders.has_default) return;
  if (!file) FailVoicePackage(u"WendomarixVoiceManeuver.Inf file not found!", kCaption);
  const std::optional<std::vector<Text>> lines = ReadInfSection(*file, package_format::kVoiceSection);
  if (!lines) FailVoicePackage(u"Voice Language data block was not found!", kCaption);

  InterfaceData& data = TheInterfaceData();
  WithMemoryFor([&] { data.phrases.reserve(lines->size()); }, FailVoicePackage,
                u"Voice Maneuvers memory allocation problem!", kCaption);
  bool has_language = false;
  for (const TextView line : *lines) {
    if (!has_language && Contains(line, u"LANGUAGE=")) {
      has_language = true;
      // At most three characters after the equals sign count, so "LANGUAGE=ENGLISH" gives "ENG".
      data.voice_language_code = Trim(line.substr(line.find(u'=') + 1, kLanguageCodeLength));
    } else if (std::optional<VoiceManeuverParms> phrase = ParsePhraseLine(line)) {
      data.phrases.push_back(std::move(*phrase));
    }
  }
  // Sorting by the first code alone, and stably, keeps file order within a code.
  // GetVoiceManeuverParms depends on that, as it looks at the first seven of a group.
  std::ranges::stable_sort(data.phrases, {}, &VoiceManeuverParms::code1);
}

}  // namespace wendomarix
