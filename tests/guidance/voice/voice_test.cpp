/*
 * Checks which distances trigger a spoken announcement, which recordings make up a maneuver's
 * phrase, and how queued recordings are played. The phrase tests go through Phrase, which checks
 * that the chosen files exist and joins their names into readable text. The playback tests go
 * through Play and move the listener's clock by hand, then read back what sounded. The sound
 * machine outlives a single VoiceGuidance object, so the fixture releases it after each test.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "foundation/settings/languages.h"
#include "guidance/voice/sound_machine.h"
#include "guidance/voice/voice_guidance.h"
#include "platform/os/file_system.h"
#include "support/install_tree.h"
#include "support/ui_driver.h"

namespace wendomarix {
namespace {

using enum ManeuverCode;
using enum DistanceUnits;
using ::testing::ElementsAre;

class Voice : public ::testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so the machine is released while
  // the listener and the install tree still exist.
  ~Voice() override { ReleaseSoundMachine(); }

  /// The first of the maneuvers, between a start and a destination.
  std::string Phrase(const std::vector<Maneuver>& maneuvers, int distance, DistanceUnits units = kKilometres) {
    ManeuverList list{maneuvers};
    list.entries.insert(list.entries.begin(), Maneuver{kContinue});
    list.entries.push_back({kDestination, 1000});
    // The maneuver under test has index 1, behind the inserted start. The result is dropped here,
    // so the call matters only for what it leaves in voice before the phrase is built.
    voice.CheckAnnouncementTrigger(1, distance, 0);
    std::vector<std::string> words;
    for (const Path& file : voice.BuildManeuverPhrase(list, 1, distance, folder, units)) {
      EXPECT_TRUE(IsFile(file)) << file;
      words.push_back(file.stem());
    }
    return fmt::format("{}", fmt::join(words, " "));
  }

  void Play(std::initializer_list<const char*> names) {
    std::vector<Path> files;
    for (const char* name : names) files.push_back((folder / name) += ".wav");
    PlayPhrases(files);
    listener.Advance(0);
  }

  // Members are initialised in this order: the install tree must stand before GetVoiceFolder is
  // called.
  LoadedInstallTree installation;
  Path folder = GetVoiceFolder();
  UiDriver listener;
  VoiceGuidance voice;
};

TEST_F(Voice, EachDistanceSpeaksOnceAtAnySpeed) {
  for (const int speed_mps : {3, 14, 33}) {
    std::vector<int> spoken;
    // Steps are the metres driven in 0.4 s, cut to whole numbers: 1, 5 and 13 for the three
    // speeds. A fast car thus jumps over exact distances such as 500.
    for (int distance = 3500; distance >= 0; distance -= speed_mps * 2 / 5) {
      if (const int trigger = voice.CheckAnnouncementTrigger(speed_mps, distance, speed_mps)) spoken.push_back(trigger);
    }
    EXPECT_THAT(spoken, ElementsAre(3000, 500, 200, 30)) << speed_mps;
  }
}

TEST_F(Voice, SaysDistancesInTheChosenUnits) {
  EXPECT_EQ(Phrase({{kTurnLeft}}, 3000), "in three kilometers turn_left");
  EXPECT_EQ(Phrase({{kTurnLeft}}, ToAnnouncementDistance(3218.688, kMiles), kMiles), "in two miles turn_left");
  EXPECT_EQ(Phrase({{kTurnLeft}}, ToAnnouncementDistance(182.9, kMiles), kMiles), "in two_hundred yards turn_left");
  // 1000 is no announcement distance, so the phrase stays empty.
  EXPECT_EQ(Phrase({{kTurnLeft}}, 1000), "");
}

TEST_F(Voice, HasAPhraseForEveryManeuverAtEveryDistance) {
  const std::vector<ManeuverWord> words = {kTurnLeft,
                                           kTurnRight,
                                           kUTurn,
                                           kKeepLeft,
                                           kKeepRight,
                                           ManeuverWord(kKeepLeft).AsExit(),
                                           ManeuverWord(kKeepRight).AsExit(),
                                           {kRoundaboutBack, 10},
                                           {kRoundaboutLeft, 11}};
  for (const ManeuverWord word : words) {
    for (const int distance : kAnnouncementDistances) EXPECT_NE(Phrase({{word}}, distance), "") << word.Bits();
    EXPECT_THAT(Phrase({{kTurnLeft}, {word, 50}}, 30), ::testing::HasSubstr(" then ")) << word.Bits();
  }
}

TEST_F(Voice, JoinsAManeuverThatFollowsAtOnceWithItsOwnExitNumber) {
  const ManeuverWord second_left(kTurnLeft, 2);
  EXPECT_THAT(Phrase({{second_left}, {{kRoundaboutLeft, 3}, 100}}, 30),
              ::testing::ContainsRegex("turn_left then .*third"));
  // At 100 the second maneuver is joined, at 101 it is not.
  EXPECT_EQ(Phrase({{second_left}, {{kRoundaboutLeft, 3}, 101}}, 30), Phrase({{kTurnLeft}}, 30));
}

TEST_F(Voice, SkipsQuickRepeatsAndDropsRequestsThatGrewOld) {
  // Requests come at 0, 2400 and 2500 ms; the last follows its twin by 100 ms and is skipped.
  for (const int wait_ms : {2400, 100, 2000}) {
    Play({"then"});
    listener.Advance(wait_ms);
  }
  EXPECT_THAT(listener.TakeSounds(), ElementsAre("then", "then"));

  const char* long_one = "reached_destination";
  Play({long_one, long_one, long_one, long_one, long_one});
  Play({"in"});
  listener.Advance(20'000);
  EXPECT_THAT(listener.TakeSounds(), ::testing::Each(long_one));

  Play({"no such file", "in"});
  // "two" is still waiting behind "in" when "three" arrives and takes its place. The missing file
  // costs one beep and does not stop its list.
  Play({"two"});
  Play({"three"});
  listener.Advance(3000);
  EXPECT_THAT(listener.TakeSounds(), ElementsAre("in", "three"));
  EXPECT_EQ(listener.Beeps(), 1);
}

TEST_F(Voice, AReleaseLetsTheCurrentFileEnd) {
  Play({"turn_left", "then"});
  ReleaseSoundMachine();
  EXPECT_THAT(listener.TakeSounds(), ElementsAre("turn_left"));
  // A phrase requested after the release must still be heard.
  PlayEventPhrase(VoiceEvent::kReachedDestination);
  listener.Advance(0);
  EXPECT_THAT(listener.TakeSounds(), ElementsAre("reached_destination"));
}

}  // namespace
}  // namespace wendomarix
