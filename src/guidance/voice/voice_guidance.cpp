/*
 * Picks the moment to announce a maneuver and builds the list of sound files that says it.
 * `CheckAnnouncementTrigger` has to run first: it sets the half width of the windows from the
 * speed, and `AnnounceManeuver` and `BuildManeuverPhrase` test the distance against that same
 * width. `Phrase` then looks up records by key, replaces their placeholders and collects file
 * paths, and one absent record voids the whole phrase. `PlayEventPhrase` uses the same class for
 * messages without a distance, and the finished lists go to `PlayPhrases`.
 */
#include "guidance/voice/voice_guidance.h"

#include <algorithm>
#include <cmath>

#include "foundation/interface/voice_phrases.h"
#include "foundation/settings/languages.h"
#include "guidance/voice/sound_machine.h"

namespace wendomarix {
namespace {

constexpr std::size_t kNearestWindow = 0;
constexpr std::size_t kFarthestWindow = kAnnouncementDistances.size() - 1;
// A window reaches this far to either side of its distance, plus 2 for each m/s. At 20 m/s the
// half width is 30 + 2 * 20 = 70, and the 200 window holds 131 to 269.
constexpr int kHalfWidthAtRest = 30;
constexpr int kHalfWidthPerMps = 2;
/// A maneuver that follows within this is announced with the one before.
constexpr int kJoiningDistanceM = 100;
constexpr std::size_t kMostPhraseFiles = 32;

// Indexed by window, so the order has to follow `kAnnouncementDistances`: 30 takes FOURTH_DISTANCE
// and 3000 takes FIRST_DISTANCE.
constexpr std::array<TextView, kAnnouncementDistances.size()> kDistanceKeys = {u"FOURTH_DISTANCE", u"THIRD_DISTANCE",
                                                                               u"SECOND_DISTANCE", u"FIRST_DISTANCE"};
constexpr std::array<TextView, 10> kOrdinalKeys = {u"FIRST", u"SECOND",  u"THIRD",  u"FOURTH", u"FIFTH",
                                                   u"SIXTH", u"SEVENTH", u"EIGHTH", u"NINTH",  u"TENTH"};

/// Empty for a maneuver that is not spoken.
TextView ManeuverKey(ManeuverWord word) {
  if (IsRoundaboutExit(word.Code())) return u"ROUND_ABOUT";
  switch (word.Code()) {
    case ManeuverCode::kTurnLeft:
      return u"TURN_LEFT";
    case ManeuverCode::kTurnRight:
      return u"TURN_RIGHT";
    case ManeuverCode::kUTurn:
      return u"U_TURN";
    case ManeuverCode::kKeepLeft:
      return word.IsExit() ? u"EXIT_LEFT" : u"KEEP_LEFT";
    case ManeuverCode::kKeepRight:
      return word.IsExit() ? u"EXIT_RIGHT" : u"KEEP_RIGHT";
    case ManeuverCode::kDestination:
      return u"DESTINATION";
    default:
      return {};
  }
}

TextView EventKey(VoiceEvent event) {
  switch (event) {
    case VoiceEvent::kGpsNotFound:
      return u"GPS_NOT_FOUND";
    case VoiceEvent::kGpsSignalTooLow:
      return u"GPS_SIGNAL_TOO_LOW";
    case VoiceEvent::kRouteRecalculation:
      return u"ROUTE_RECALCULATION";
    case VoiceEvent::kOverSpeedLimit:
      return u"YOU_ARE_OVER_THE_SPEED_LIMIT";
    case VoiceEvent::kReachedDestination:
      return u"REACHED_DESTINATION";
    case VoiceEvent::kStartNavigation:
      return u"START_NAVIGATION";
  }
  return {};
}

// Requires an entry beyond the next one, so the last maneuver of a list is not joined to the one
// before it. Both maneuvers must have a key of their own, and neither may be the destination.
bool JoinsNext(const ManeuverList& list, int index) {
  const auto can_join = [](ManeuverWord word) {
    return !ManeuverKey(word).empty() && word.Code() != ManeuverCode::kDestination;
  };
  return list.Has(index + 2) && list[index + 1].distance <= kJoiningDistanceM && can_join(list[index].word) &&
         can_join(list[index + 1].word);
}

/// Strings the records of the phrase table together, with their placeholders filled in.
class Phrase {
 public:
  Phrase(const Path& folder, DistanceUnits units, TextView units_key)
      : folder_(folder), units_(units), units_key_(units_key) {}

  void AddRecord(TextView key, TextView distance_key = {}, int exit_number = 0) {
    for (const Text& name : SoundNames(key, distance_key)) AddName(name, exit_number);
  }

  void AddName(TextView name, int exit_number = 0) {
    // A name with a star holds two files: the part before it is for kilometres, the part after it
    // for the other units.
    if (const std::size_t star = name.find(u'*'); star != TextView::npos) {
      AddFile(units_ == DistanceUnits::kKilometres ? name.substr(0, star) : name.substr(star + 1));
    } else if (name == u"UNITS") {
      AddFirstSoundOf(units_key_);
    } else if (name != u"EXIT_NUMBER") {
      AddFile(name);
    } else if (exit_number >= 1 && exit_number <= std::ssize(kOrdinalKeys)) {
      // Exit 3 takes `kOrdinalKeys[2]`, THIRD. A number outside 1 to 10 adds no file, yet leaves
      // the phrase complete.
      AddFirstSoundOf(kOrdinalKeys[exit_number - 1]);
    }
  }

  /// Nothing when a record was missing, since half an instruction is worse than none.
  std::optional<std::vector<Path>> Files() const { return complete_ ? std::optional(files_) : std::nullopt; }

 private:
  // An empty key counts as a missing record, which is how an unspoken maneuver silences its
  // phrase. Once `complete_` is false, a later record that is found cannot set it back.
  std::vector<Text> SoundNames(TextView key, TextView distance_key = {}) {
    const std::optional<VoiceManeuverParms> record =
        key.empty() ? std::nullopt : GetVoiceManeuverParms(key, distance_key);
    complete_ = complete_ && record.has_value();
    return record ? record->sound_names : std::vector<Text>();
  }

  void AddFirstSoundOf(TextView key) {
    if (const std::vector<Text> names = SoundNames(key); !names.empty()) AddFile(names.front());
  }

  void AddFile(TextView name) {
    // Joining the folder with an empty name ends it in a separator, after which the file name is
    // appended as plain text.
    if (files_.size() < kMostPhraseFiles) files_.push_back(Path(folder_ / "") += ToPath(Text(name) + u".wav"));
  }

  // Held by reference, so the folder has to outlive the phrase.
  const Path& folder_;
  DistanceUnits units_;
  TextView units_key_;
  std::vector<Path> files_;
  bool complete_ = true;
};

// The farthest window alone is spoken in the large unit; the three nearer ones use metres or
// yards.
TextView UnitsKey(DistanceUnits units, std::size_t window) {
  if (units == DistanceUnits::kKilometres) return window == kFarthestWindow ? u"KILOMETERS" : u"METERS";
  return window == kFarthestWindow ? u"MILES" : u"YARDS";
}

}  // namespace

int ToAnnouncementDistance(double distance_m, DistanceUnits units) {
  constexpr double kMetresPerYard = 0.9144;
  struct Knot {
    double metres;
    double announced;
  };
  // 500 yards and 2 miles, each joined to a point where both scales agree.
  constexpr std::array<Knot, 4> kKnots = {{{457.2, 500}, {1000, 1000}, {3218.688, 3000}, {4000, 4000}}};

  // Beyond the last knot both scales are the same, so the metres pass through. This also ensures
  // that the search below finds a knot.
  if (units == DistanceUnits::kKilometres || distance_m > kKnots.back().metres) return static_cast<int>(distance_m);
  const auto above = std::ranges::lower_bound(kKnots, distance_m, {}, &Knot::metres);
  // Up to 500 yards the scale is plain yards: 100 m gives 109.
  if (above == kKnots.begin()) return static_cast<int>(distance_m / kMetresPerYard);
  const Knot& below = above[-1];
  // Between two knots the value is interpolated and cut to a whole number. For 2000 m, that is
  // 1000 / 2218.688 = 0.4507 of the way from 1000 to 3000, which gives 1901.
  return static_cast<int>(
      std::lerp(below.announced, above->announced, (distance_m - below.metres) / (above->metres - below.metres)));
}

bool VoiceGuidance::IsInWindow(int distance, std::size_t window) const {
  return std::abs(distance - kAnnouncementDistances[window]) < half_width_;
}

int VoiceGuidance::CheckAnnouncementTrigger(int maneuver_index, int distance, int speed_mps) {
  // Capping the speed at 3000 keeps the half width at 6030 or less, whatever large value comes in.
  half_width_ = kHalfWidthAtRest + kHalfWidthPerMps * std::min(speed_mps, kAnnouncementDistances.back());
  // A new maneuver starts afresh, so it can speak in the same window in which the previous one has
  // just spoken.
  if (maneuver_index != maneuver_index_) spoken_window_.reset();
  maneuver_index_ = maneuver_index;

  // Goes from the nearest window outwards, so the nearer one speaks first where two overlap. At 28
  // m/s the half width is 86, and a distance of 115 lies in both the 30 and the 200 window.
  for (std::size_t window = kNearestWindow; window <= kFarthestWindow; ++window) {
    const bool inside = IsInWindow(distance, window);
    if (inside && spoken_window_ != window) {
      spoken_window_ = window;
      return kAnnouncementDistances[window];
    }
    // At speed the two nearest windows overlap, and would otherwise speak in turn on every tick.
    if (inside && window == kNearestWindow) break;
    // Leaving a nearer window arms it again. The farthest is not rearmed, so moving out of it and
    // back in says nothing more until another window has spoken or the maneuver changes.
    if (!inside && spoken_window_ == window && window != kFarthestWindow) spoken_window_.reset();
  }
  return 0;
}

void VoiceGuidance::AnnounceManeuver(const ManeuverList& list, int index, int distance, const Path& voice_folder,
                                     DistanceUnits units) const {
  if (!list.Has(index) ||
      (IsInWindow(distance, kNearestWindow) && list[index].word == ManeuverWord(ManeuverCode::kDestination)))
    return;
  PlayPhrases(BuildManeuverPhrase(list, index, distance, voice_folder, units));
}

std::vector<Path> VoiceGuidance::BuildManeuverPhrase(const ManeuverList& list, int index, int distance,
                                                     const Path& voice_folder, DistanceUnits units) const {
  // Takes the nearest window that holds the distance. Before the first `CheckAnnouncementTrigger`
  // the half width is 0, no window holds anything, and the result is empty.
  std::size_t window = kNearestWindow;
  while (window <= kFarthestWindow && !IsInWindow(distance, window)) ++window;
  if (window > kFarthestWindow || !list.Has(index)) return {};

  Phrase phrase(voice_folder, units, UnitsKey(units, window));
  const auto add_this = [&] {
    phrase.AddRecord(ManeuverKey(list[index].word), kDistanceKeys[window], list[index].word.Number());
  };
  const auto add_next = [&] {
    // An exit that follows is only a "keep".
    const ManeuverWord next = list[index + 1].word;
    // Rebuilding the word from its code alone drops the exit mark. The number is taken from the
    // original word, so a roundabout can still name its exit. No distance key is passed, as the
    // distance belongs to the first maneuver.
    phrase.AddRecord(ManeuverKey(ManeuverWord(next.Code())), {}, next.Number());
  };
  if (!JoinsNext(list, index)) {
    add_this();
    return phrase.Files().value_or(std::vector<Path>());
  }

  // The record tells which of the two its language names first, and has the word between them.
  const std::optional<VoiceManeuverParms> joining = GetVoiceManeuverParms(u"FOLLOWED_BY");
  if (!joining || joining->sound_names.size() < 2) return {};
  // With "(1)" the files run this maneuver, joining word, next maneuver; with "(2)" the next
  // maneuver leads. Any other marker leaves the order unknown, so nothing is said.
  const bool this_first = joining->sound_names[0] == u"(1)";
  if (!this_first && joining->sound_names[0] != u"(2)") return {};
  this_first ? add_this() : add_next();
  phrase.AddName(joining->sound_names[1]);
  this_first ? add_next() : add_this();
  return phrase.Files().value_or(std::vector<Path>());
}

void PlayEventPhrase(VoiceEvent event, const std::optional<Path>& voice_folder) {
  // A named local, because `Phrase` keeps a reference to it.
  const Path folder = voice_folder ? *voice_folder : GetVoiceFolder();
  Phrase phrase(folder, DistanceUnits::kKilometres, u"METERS");
  phrase.AddRecord(EventKey(event));
  // An event value without a key yields no files here, and the call ends without replacing a
  // request that waits in the sound machine.
  if (std::optional<std::vector<Path>> files = phrase.Files()) PlayPhrases(std::move(*files));
}

}  // namespace wendomarix
