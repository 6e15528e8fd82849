/*
 * Runs a GPS link against a pseudo terminal that plays the receiver, with a manual clock in place
 * of real waiting. `Send` writes the sentences of one second to the cable, and `GetSnapshot` and
 * `GetStatus` show what the link made of them. The tests cover the search for speed and protocol,
 * the ageing of a fix when the receiver falls silent, and the recording and playback of tracks. A
 * port has to be open before anything can be recorded.
 */
#include "guidance/gps/gps_sensor.h"

#include <gmock/gmock.h>

#include "drivesim/receiver.h"
#include "platform/os/file_system.h"
#include "support/pseudo_terminal.h"

namespace wendomarix {
namespace {

class GpsLink : public ::testing::Test {
 protected:
  // The latitude encodes the second, 47.005 for second 5, so a test can tell from a snapshot which
  // fix it holds.
  static drivesim::Fix FixAt(int second) {
    return {(ManualClock::kStartUtcSeconds + second) * 1000, {9.5, 47 + second / 1000.0}, 0, 10};
  }

  /// In two writes, as a slow line delivers it.
  void Send(int second) {
    const std::string text = drivesim::ToNmea(FixAt(second));
    cable.Write(text.substr(0, text.size() - 20));
    clock.Advance(100);
    cable.Write(text.substr(text.size() - 20));
    clock.Advance(100);
  }

  // COM20: is the port that the pseudo terminal with number 20 provides.
  const GPSParms nmea{u"COM20:", 4800, GpsProtocol::kNmea};
  ManualClock clock;
  PseudoTerminal cable{20};
  // Declared last and so destroyed first, while its cable and clock still exist.
  GPSSensor link;
};

TEST_F(GpsLink, FindsTheSpeedAndProtocolOfAReceiver) {
  std::atomic<bool> unplugged = false;
  // Acts as a receiver set to 4800 baud: at another speed the link gets bytes that make no
  // sentence. An ASSERT that returned early would skip `unplugged = true` and leave this loop
  // running.
  const WorkerThread receiver([&] {
    for (; !unplugged; Sleep(500)) cable.Write(cable.BaudRate() == 4800 ? drivesim::ToNmea(FixAt(0)) : "\xFE\x80\xF8");
  });
  const int speed_before = cable.BaudRate();
  EXPECT_EQ(link.SearchGPS({.port_name = nmea.port_name}), nmea);
  clock.Advance(1000);
  EXPECT_EQ(link.GetSnapshot().fix_mode, 3);

  // Opening succeeds although the receiver speaks NMEA; the mismatch shows only in the status.
  EXPECT_TRUE(link.OpenGPS({nmea.port_name, 4800, GpsProtocol::kSirf}, ProtocolCheck::kListen));
  EXPECT_EQ(link.GetStatus(), GpsStatus::kNoData);
  EXPECT_EQ(link.GetSnapshot().fix_mode, 0) << "the former receiver's fix is forgotten";
  link.ClosePort();
  EXPECT_EQ(cable.BaudRate(), speed_before);
  unplugged = true;
}

TEST_F(GpsLink, AFailedSearchLeavesTheLinkAsItWas) {
  EXPECT_FALSE(link.OpenGPS({.port_name = u"COM21:"}, ProtocolCheck::kSkip));
  const PseudoTerminal plugged_in_later(21);
  EXPECT_FALSE(link.SearchGPS({.port_name = u"COM21:"}));
  // Opens only if the failed search has let go of the port.
  EXPECT_TRUE(link.OpenGPS({.port_name = u"COM21:"}, ProtocolCheck::kSkip));

  ASSERT_TRUE(link.OpenGPS(nmea, ProtocolCheck::kSkip));
  EXPECT_FALSE(link.SearchGPS(nmea));
  // The search must put back the open link's speed, or the sentences sent next could not be read.
  EXPECT_EQ(cable.BaudRate(), 4800);
  Send(1);
  EXPECT_EQ(link.GetSnapshot().fix_mode, 3);
}

TEST_F(GpsLink, ASilentReceiverRepeatsItsFixAndThenLosesIt) {
  ASSERT_TRUE(link.OpenGPS(nmea, ProtocolCheck::kSkip));
  struct Stage {
    int wait_ms;
    GpsStatus status;
    int fix_mode;
  };
  // Waits add up. A new link counts as having a fix at 4 s and as having none at 6 s. After a
  // sentence the fix holds at 9 s, the status turns to no data at 11 s while the old fix is still
  // returned, and by 21 s the fix is gone.
  const auto expect = [&](const Stage& stage) {
    clock.Advance(stage.wait_ms);
    EXPECT_EQ(link.GetSnapshot().fix_mode, stage.fix_mode) << clock.NowMs();
    EXPECT_EQ(link.GetStatus(), stage.status) << clock.NowMs();
    EXPECT_TRUE(link.TestAndClearChanged() || stage.status == GpsStatus::kNoData);
    EXPECT_FALSE(link.TestAndClearChanged());
  };
  expect({4000, GpsStatus::kFix, 0});
  expect({2000, GpsStatus::kNoFix, 0});
  Send(1);
  expect({9000, GpsStatus::kFix, 3});
  expect({2000, GpsStatus::kNoData, 3});
  expect({10'000, GpsStatus::kNoData, 0});
}

TEST_F(GpsLink, RecordsEachNewFixOnceAndPlaysThemRoundAndRound) {
  const TempFolder folder;
  const Path track = folder / "GPSr0001.DAT";
  EXPECT_FALSE(link.StartRecording(track, u"one")) << "no port is open";
  ASSERT_TRUE(link.OpenGPS(nmea, ProtocolCheck::kSkip));
  ASSERT_TRUE(link.StartRecording(track, u"one"));
  EXPECT_FALSE(link.StartPlayback(track, u"one"));
  for (int second = 0; second < 10; ++second) {
    Send(second);
    link.GetSnapshot();
    // The second read brings no new fix and must add no record.
    link.GetSnapshot();
  }
  link.StopRecording();
  // Ten records of 152 bytes.
  EXPECT_EQ(GetFileInfo(track)->size, 1520);

  ASSERT_TRUE(link.StartPlayback(track, u"one"));
  const auto next_second = [&] { return std::lround((link.GetSnapshot().position.latitude - 47) * 1000); };
  // After the tenth record, playback starts again at the first.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(next_second(), i % 10);
  // 50 of 100 is half of 1520 bytes, 760, where record 5 begins.
  link.SeekRecord(50, 100);
  EXPECT_EQ(link.GetRecordPosition().position, 760);
  EXPECT_EQ(next_second(), 5);
}

}  // namespace
}  // namespace wendomarix
