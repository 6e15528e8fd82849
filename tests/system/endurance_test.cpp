/*
 * Runs the program for a long time, once under random input and once driving lap after lap while
 * its heap is measured. Both tests play the sample track for positions and read their length from
 * the environment. The random one has no expectations of its own beyond getting through its
 * actions.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <cstdlib>
#include <random>

#include "display/map_canvas.h"
#include "support/navigator.h"

namespace wendomarix {
namespace {

// An unset variable gives the usual value; one that is not a number makes std::stoi throw.
int Setting(const char* variable, int usual) {
  const char* value = std::getenv(variable);
  return value ? std::stoi(value) : usual;
}

/// Taps, drags, types and waits without any plan.
class RandomUser {
 public:
  RandomUser(Navigator& user, unsigned seed) : user_(user), random_(seed) {}

  void Act() {
    // The limits below add up, so of 100 choices 45 tap a text, 15 tap anywhere, 8 press keys and
    // 1 asks to close. The last 15 wait: 14 for less than two seconds, 1 for thirty.
    const int choice = Below(100);
    if (choice < 45) return TapAText();
    if (choice < 60) return user_.Tap(Anywhere());
    if (choice < 64) return DoubleTap(Anywhere());
    if (choice < 68) return user_.Drag(Anywhere(), Anywhere());
    if (choice < 76) return user_.PressKey(kKeys[Below(std::ssize(kKeys))], 1 + Below(3));
    if (choice < 82) return user_.Type(kWords[Below(std::ssize(kWords))]);
    if (choice < 84) return user_.TapOk();
    if (choice < 85) return user_.RequestClose();
    user_.Advance(choice < 99 ? Below(2000) : 30'000);
  }

 private:
  static constexpr Key kKeys[] = {Key::kUp,     Key::kDown, Key::kLeft,      Key::kRight, Key::kEnter,
                                  Key::kEscape, Key::kTab,  Key::kBackspace, Key::kDelete};
  static constexpr std::string_view kWords[] = {"m", "o", "ba", "s", "1", "41", "7", " ", "../", "ä", "99999999999"};

  // Gives 0 to limit - 1, so the limit must not be 0. TapAText therefore checks for an empty
  // screen first.
  int Below(std::ptrdiff_t limit) { return static_cast<int>(random_() % limit); }
  Point Anywhere() { return {Below(user_.Screen().Width()), Below(user_.Screen().Height())}; }

  void DoubleTap(Point point) {
    user_.Tap(point);
    user_.Tap(point);
  }

  void TapAText() {
    const std::vector<std::string> texts = user_.Texts();
    if (!texts.empty()) user_.Tap(texts[Below(std::ssize(texts))]);
    user_.Advance(Below(1000));
  }

  Navigator& user_;
  std::mt19937 random_;
};

void PlaySampleTrack(Navigator& user) {
  user.Session().request.auto_driver->Link().StartPlayback(Navigator::SampleTown() / "GPSr0001.DAT", u"GPSr0001.DAT");
}

/// The sanitizers are the judge. For a long run, set WENDOMARIX_RANDOM_SEED and WENDOMARIX_RANDOM_ACTIONS.
TEST(Endurance, SurvivesARandomUser) {
  Navigator user;
  user.InstallMap(Navigator::SampleTown(), "Twin");
  // The help page must not open a browser.
  const ScopedVariable no_programs("PATH", "");
  RandomUser random_user(user, Setting("WENDOMARIX_RANDOM_SEED", 1));
  for (int left = Setting("WENDOMARIX_RANDOM_ACTIONS", 2000); left > 0; --left) {
    // A random action can end the program. It is then launched again with the track from its
    // start, while the count of actions goes on.
    if (!user.IsRunning()) {
      user.LaunchAndAgree();
      PlaySampleTrack(user);
    }
    random_user.Act();
  }
}

/// For a long run, set WENDOMARIX_DRIVING_MINUTES.
TEST(Endurance, DrivingLeavesMemoryFlat) {
  constexpr int kLapMinutes = 6;
  Navigator user;
  user.LaunchAndAgree();
  const GeoPoint destination = user.Canvas().ScreenToGeo({18, 145}, ScreenArea::kViewOnly).point;
  PlaySampleTrack(user);
  const auto drive_lap = [&] {
    // After an arrival the menu is back, and the lap needs a new route.
    if (user.Shows("Go to")) user.NavigateTo(destination);
    user.Advance(kLapMinutes * 60'000);
    // Emptied so that the driver's own records do not count as growth of the program.
    user.TakeSounds();
    user.TakeTextsSeen();
    return mallinfo2().uordblks;
  };
  // The first lap is the baseline, so what is loaded once does not count. The usual 12 minutes
  // then give two more laps.
  const std::size_t at_first = drive_lap();
  std::size_t at_last = 0;
  for (int minutes = Setting("WENDOMARIX_DRIVING_MINUTES", 12); minutes > 0; minutes -= kLapMinutes)
    at_last = drive_lap();
  RecordProperty("bytes", std::to_string(at_first) + " to " + std::to_string(at_last));
  EXPECT_LT(at_last, at_first + 500'000);
}

}  // namespace
}  // namespace wendomarix
