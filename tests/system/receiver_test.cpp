/*
 * Connects the program to simulated receivers on pseudo terminals and checks the GPS status and
 * settings screens, the search for a receiver and the spoken alerts. NmeaReceiver writes from a
 * thread of its own, while Play feeds the program a recorded track with a single snapshot. Port,
 * speed and protocol are read back through a new CIniSettings, which shows what is stored and not
 * merely what is on the screen.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "display/map_canvas.h"
#include "drivesim/receiver.h"
#include "guidance/gps/gps_time.h"
#include "guidance/gps/sirf_format.h"
#include "platform/os/format.h"
#include "platform/os/thread.h"
#include "support/navigator.h"
#include "support/pseudo_terminal.h"

namespace wendomarix {
namespace {

using testing::Contains;

/// An NMEA receiver at 4800 baud on "COM2:", which stands still.
class NmeaReceiver {
 public:
  explicit NmeaReceiver(GeoPoint place) : thread_([this, place] { Run(place); }) {}
  // The thread looks at the flag once per round, so it may take half a second to end.
  ~NmeaReceiver() { unplugged_ = true; }

 private:
  void Run(GeoPoint place) {
    // At any speed but 4800 the program gets bytes that form no sentence, as from a line read at
    // the wrong speed. A search must therefore find the speed as well as the port.
    for (; !unplugged_; Sleep(500))
      cable_.Write(cable_.BaudRate() == 4800 ? drivesim::ToNmea({UtcSecondsNow() * 1000, place}) : "\xFE\x80\xF8");
  }

  PseudoTerminal cable_{2};
  std::atomic<bool> unplugged_ = false;
  // Declared last because the thread uses the cable and the flag as soon as it starts. Both are
  // set up before it and destroyed after it.
  WorkerThread thread_;
};

class ReceiverScreens : public testing::Test {
 protected:
  ReceiverScreens() { user_.LaunchAndAgree(); }

  /// Gives all that was shown until the button had done its work.
  std::set<std::string> Press(std::string_view button) {
    // Throws away the texts seen earlier, so that the result holds only what this button caused,
    // including messages that were soon replaced.
    user_.TakeTextsSeen();
    user_.Tap(button);
    return user_.TakeTextsSeen();
  }

  void Play(const GpsSnapshot& snapshot) {
    GPSSensor& link = user_.Session().request.auto_driver->Link();
    // The file is about to be written anew, so a playback still reading it has to end first.
    link.StopPlayback();
    WriteWholeFile(user_ / "track", EncodeTrackRecord(snapshot));
    link.StartPlayback(user_ / "track", u"GPSr0001.DAT");
    user_.Advance(1000);
  }

  Navigator user_;
};

TEST_F(ReceiverScreens, FindGpsStoresAReceiverThatTheMapFollowsAfterARestart) {
  // Far enough east of the vehicle that the margin of 0.001 in the last check cannot be met
  // without following the receiver.
  const GeoPoint place{user_.Session().Vehicle().longitude + 0.004, user_.Session().Vehicle().latitude};
  const NmeaReceiver receiver(place);
  user_.Choose({"Settings", "GPS"});
  user_.Screenshot("gps no port");
  EXPECT_TRUE(user_.Shows("The port cannot be opened"));

  user_.Choose({"GPS settings"});
  EXPECT_THAT(Press("Find GPS"), Contains("Receiver found"));
  EXPECT_THAT(user_.Texts(), testing::IsSupersetOf({"COM2:", "4800", "NMEA"}));
  user_.Screenshot("gps settings");
  user_.TapOk();
  user_.Advance(2000);
  user_.Screenshot("gps status");
  EXPECT_TRUE(user_.Shows("Satellites: 8"));
  EXPECT_TRUE(user_.Shows(ToUtf8(FormatText("Lon: {:.5f}", place.longitude))));
  EXPECT_TRUE(user_.Shows(ToUtf8(FormatDate(LocalNow()))));

  user_.PressKey(Key::kEnter);
  // Takes the vehicle back to where it began. Otherwise the position kept from before the exit
  // could satisfy the check without any receiver.
  user_.Canvas().SetCurrentPosition(user_.Canvas().GetProjection().FallbackPoint());
  user_.Exit();
  user_.LaunchAndAgree();
  user_.Advance(3000);
  EXPECT_NEAR(user_.Session().Vehicle().longitude, place.longitude, 0.001);
}

TEST_F(ReceiverScreens, OnlyCheckStoresAChoiceThatFails) {
  const NmeaReceiver receiver(user_.Session().Vehicle());
  user_.Choose({"Settings", "GPS", "GPS settings", "COM1:", "COM5:"});
  // OK drops a choice that does not work, so COM1: stays stored and is what the page shows when it
  // opens again.
  user_.TapOk();
  EXPECT_EQ(CIniSettings().GetGpsPort(), u"COM1:");

  user_.Choose({"GPS settings", "COM1:", "COM2:", "19200", "4800"});
  EXPECT_THAT(Press("Check"), Contains("No receiver answers")) << "it does not speak SiRF";
  // Check stores the port even though nothing answered. The receiver is there, but it is being
  // asked in the wrong protocol.
  EXPECT_EQ(CIniSettings().GetGpsPort(), u"COM2:");
  user_.Choose({"SiRF", "NMEA"});
  EXPECT_THAT(Press("Check"), Contains("Receiver found"));
}

TEST_F(ReceiverScreens, AFailedSearchChangesNothing) {
  user_.Choose({"Settings", "GPS", "GPS settings", "COM1:", "COM8:"});
  EXPECT_THAT(Press("Find GPS"), testing::IsSupersetOf({"COM1:", "COM5:", "No receiver answers"}));
  // The page still shows the user's own unsaved choice and not the last port that the search
  // tried.
  EXPECT_TRUE(user_.Shows("COM8:"));
  EXPECT_EQ(CIniSettings().GetGpsPort(), u"COM1:");
}

TEST_F(ReceiverScreens, ShowsTodayForASirfWeekAndEachSatellitesOwnNumber) {
  const std::int64_t seconds = UtcSecondsNow() - kFirstSirfWeekUtcSeconds;
  // Satellite 22 has no signal and the last entry has no number, so the screen must leave both
  // out, the latter in spite of its level of 40.
  GpsSnapshot snapshot{.satellite_numbers = {21, 22, 23, 0},
                       .date_or_week = static_cast<int>(seconds / kSecondsPerWeek % 1024),
                       .time_value = static_cast<float>(seconds % kSecondsPerWeek * 1000),
                       .signal_levels = {12, 0, 60, 40}};
  Play(snapshot);
  user_.Choose({"Settings", "GPS"});
  user_.Screenshot("gps playing");
  const std::string today = ToUtf8(FormatDate(LocalNow()));
  EXPECT_THAT(user_.Texts(), testing::IsSupersetOf<std::string>({today, "21", "23", "Playing GPSr0001.DAT - SiRF"}));
  EXPECT_THAT(user_.Texts(), testing::Not(Contains(testing::AnyOf("22", "0"))));

  // A week for which no date must be shown at all, rather than a wrong one.
  snapshot.date_or_week = 69;
  Play(snapshot);
  EXPECT_THAT(user_.Texts(), testing::Not(Contains(testing::MatchesRegex("....-..-.."))));
}

TEST(ReceiverAlerts, SpeakOfAMissingReceiverOrAWeakSignalEveryThirtySeconds) {
  {
    // In a block of its own, so that this program is gone before the second one starts.
    Navigator user;
    CIniSettings().SetVoiceNoGps(true);
    user.LaunchAndAgree();
    // A hundred seconds hold three full spans of thirty, hence three alerts.
    user.Advance(100'000);
    EXPECT_THAT(user.TakeSounds(), testing::ElementsAre("gps_not_found", "gps_not_found", "gps_not_found"))
        << "no receiver from the start";
  }
  Navigator user;
  // On the first port and there before the launch, so the program finds a receiver that talks.
  // That way the alert is about the signal and not about a missing receiver.
  PseudoTerminal receiver(1);
  CIniSettings().SetVoiceLowSignal(true);
  user.LaunchAndAgree();
  ByteWriter no_signals(sirf_format::tracker::kSize);
  no_signals.U8(sirf_format::tracker::kId);
  for (int second = 0; second < 100; ++second) {
    // A frame every second keeps the connection alive while reporting no signal from any
    // satellite.
    receiver.Write(drivesim::SirfFrame(no_signals.View()));
    user.Advance(1000);
  }
  EXPECT_THAT(user.TakeSounds(), testing::ElementsAre("gps_signal_low", "gps_signal_low", "gps_signal_low"));
}

}  // namespace
}  // namespace wendomarix
