/*
 * Feeds simulated and captured receiver bytes through a frame parser and the fix decoder, and
 * checks the snapshot that comes out. `Decode` is the path the tests share: it hands the bytes one
 * by one to a new parser, gathers the frames and decodes them together at the end, so calls do not
 * build on each other. Simulated sentences and frames give good input, which the tests then cut,
 * overwrite or surround with other bytes. Track records and the conversion of GPS dates and times
 * are checked as well.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <random>

#include "drivesim/capture.h"
#include "drivesim/receiver.h"
#include "guidance/gps/fix_decoder.h"
#include "guidance/gps/gps_time.h"
#include "guidance/gps/nmea_fields.h"
#include "guidance/gps/sirf_format.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "support/build_folders.h"
#include "support/scratch.h"

namespace wendomarix {
namespace {

using drivesim::NmeaSentence;
using drivesim::SirfFrame;
using enum GpsProtocol;
using ::testing::ElementsAre;

constexpr std::string_view kMunich = "$GPRMC,123519.00,A,4807.038,N,01131.000,E,10.0,90.0,150605,,*33\r\n";
// UTC in milliseconds, longitude before latitude, then the speed in m/s to the east and to the
// north, so -4 means southwards.
const drivesim::Fix kSouthWest{1'750'000'000'000, {-51.2177, -30.0346}, 3, -4};

GpsSnapshot Decode(ByteView bytes, GpsProtocol protocol) {
  const std::unique_ptr<FrameParser> parser = FrameParser::For(protocol);
  ReceiverFrames frames;
  for (const std::uint8_t byte : bytes.Span()) parser->Feed(byte, frames);
  return FixDecoder().Decode(frames, protocol);
}

GpsSnapshot DecodeNmea(const std::string& text) { return Decode(ByteView(text), kNmea); }

double MetresBetween(GeoPoint a, GeoPoint b) {
  // A degree of latitude is about 111'195 m, a degree of longitude shrinks with the cosine of the
  // latitude, and 57.2958 turns degrees into radians. The flat formula only suits points that are
  // close together.
  return 111'195 * std::hypot((a.longitude - b.longitude) * std::cos(a.latitude / 57.2958), a.latitude - b.latitude);
}

TEST(Nmea, DecodesAFixAndIgnoresWhatIsDamaged) {
  // The altitude comes from the first sentence and the position from `kMunich`. The last sentence
  // carries the checksum of `kMunich` under a different time and latitude, so nothing of it may
  // reach the snapshot.
  const GpsSnapshot fix = DecodeNmea(NmeaSentence("GPGGA,,,,,,,,,545.4,M") + std::string(kMunich) +
                                     "$GPRMC,123520.00,A,0000.000,N,01131.000,E,10.0,90.0,150605,,*33\r\n");
  // 4807.038 means 48 degrees and 7.038 minutes, and 48 + 7.038 / 60 is about 48.1173.
  EXPECT_NEAR(fix.position.latitude, 48.117302, 1e-6);
  EXPECT_NEAR(fix.position.longitude, 11.516666, 1e-6);
  // 10 knots of 0.514444 m/s each, all of it eastwards because the course is 90 degrees.
  EXPECT_NEAR(fix.east_mps, 5.14444, 1e-6);
  EXPECT_NEAR(fix.altitude_m, 545.4, 1e-3);
  EXPECT_EQ(fix.fix_mode, 3);
  // The digits hhmmss times 1000, not the milliseconds since midnight.
  EXPECT_EQ(fix.time_value, 123'519'000.F);
  EXPECT_EQ(ByteView(EncodeTrackRecord(fix)).CString(136), "TXT");
}

TEST(Nmea, GivesNoFixForVoidShortOrImpossibleSentences) {
  // 9100.0 would be a latitude of 91 degrees. A speed of 1e30 costs the whole fix, whereas the 200
  // knots of the next test cost only the speed.
  for (const char* fields :
       {"123519,V,4807.038,N,01131.000,E,1,9,150605", "123519,A,4807.038,N", ",A,4807.0,N,01131.0,E,1,9,150605",
        "123519,A,nan,N,01131.000,E,1,9,150605", "123519,A,9100.0,N,01131.000,E,1,9,150605",
        "1e30,A,4807.0,N,01131.0,E,1,9,150605", "123519,A,4807.0,N,01131.0,E,1e30,9,150605", "123519,A,,,,,1,9,150605",
        "123519,A,4807.0,N,,E,1,9,150605", "123519,A,4807.0,,01131.0,E,1,9,150605",
        "123519,A,-4807.0,N,01131.0,E,1,9,150605"}) {
    const GpsSnapshot fix = DecodeNmea(NmeaSentence(std::string("GPRMC,") + fields));
    EXPECT_EQ(fix.fix_mode, 0) << fields;
    EXPECT_EQ(fix.position, GeoPoint{}) << fields;
  }
}

TEST(Nmea, DropsASpeedThatIsNegativeOrThatNoCarDrives) {
  // 200 knots are about 103 m/s, or 370 km/h.
  for (const char* knots : {"-10.0", "200.0"}) {
    const GpsSnapshot fix =
        DecodeNmea(NmeaSentence(fmt::format("GPRMC,123519.00,A,4807.038,N,01131.000,E,{},90.0,150605,,", knots)));
    EXPECT_EQ(fix.fix_mode, 3) << knots;
    EXPECT_NEAR(fix.position.latitude, 48.117302, 1e-6) << knots;
    EXPECT_EQ(fix.speed_mps, 0) << knots;
    EXPECT_EQ(fix.east_mps, 0) << knots;
  }
}

TEST(Nmea, ListsTheSatellitesWithSignalOnceTheirGroupIsComplete) {
  // The header reads: 2 sentences, this is number 1, 5 satellites. Groups of number, elevation,
  // azimuth and signal strength follow; satellite 02 has no strength and so is not counted.
  const std::string first = NmeaSentence("GPGSV,2,1,05,01,40,083,46,02,17,308,,12,07,344,39,14,22,228,45");
  EXPECT_EQ(DecodeNmea(first).satellites_with_signal, 0);
  const GpsSnapshot sky = DecodeNmea(first + NmeaSentence("GPGSV,2,2,05,20,10,100,30"));
  // Satellites 1, 12 and 14 of the first sentence and 20 of the second; the slot after them stays
  // 0.
  EXPECT_EQ(sky.satellites_with_signal, 4);
  EXPECT_THAT(std::vector(sky.satellite_numbers.begin(), sky.satellite_numbers.begin() + 5),
              ElementsAre(1, 12, 14, 20, 0));
}

TEST(Receivers, BothProtocolsCarryAFixInTheSouthWest) {
  for (const GpsSnapshot& fix :
       {Decode(drivesim::ToSirf(kSouthWest), kSirf), DecodeNmea(drivesim::ToNmea(kSouthWest))}) {
    EXPECT_LT(MetresBetween(fix.position, kSouthWest.position), 2);
    EXPECT_NEAR(fix.east_mps, 3, 0.15);
    EXPECT_NEAR(fix.north_mps, -4, 0.15);
    // The altitude and the satellite count are not part of `kSouthWest`; the simulated receiver
    // adds them.
    EXPECT_NEAR(fix.altitude_m, 120, 1);
    EXPECT_EQ(fix.satellites_with_signal, 8);
    EXPECT_EQ(DecodeTrackRecord(EncodeTrackRecord(fix)), fix);
  }
}

TEST(Tracks, PlayNoReadingThatTheReceiverCouldNotHaveGiven) {
  using namespace track_format;
  const GpsSnapshot fix = Decode(drivesim::ToSirf(kSouthWest), kSirf);
  // `damage` overwrites one field of an encoded record, and `played` turns the undamaged fix into
  // what decoding must then give. A bad speed also clears both its components, a bad satellite
  // count leaves the 8 in place, and a bad latitude costs the fix together with its date and time.
  const struct {
    std::string what;
    std::function<void(ByteWriter&)> damage;
    std::function<void(GpsSnapshot&)> played;
  } kCases[] = {
      {"a speed of a million km/s", [](ByteWriter& out) { out.At(kSpeed).F64(1e9); },
       [](GpsSnapshot& snapshot) { snapshot.speed_mps = snapshot.east_mps = snapshot.north_mps = 0; }},
      {"a speed below zero", [](ByteWriter& out) { out.At(kSpeed).F64(-5); },
       [](GpsSnapshot& snapshot) { snapshot.speed_mps = snapshot.east_mps = snapshot.north_mps = 0; }},
      {"an altitude past the Moon", [](ByteWriter& out) { out.At(kAltitude).F64(1e9); },
       [](GpsSnapshot& snapshot) { snapshot.altitude_m = 0; }},
      {"a billion satellites", [](ByteWriter& out) { out.At(kSatellitesWithSignal).I32(1'000'000'000); },
       [](GpsSnapshot&) {}},
      {"a latitude of 200", [](ByteWriter& out) { out.At(kLatitude).F64(200); },
       [](GpsSnapshot& snapshot) {
         snapshot.ClearFix();
         snapshot.date_or_week = 0;
         snapshot.time_value = 0;
       }},
  };
  for (const auto& [what, damage, played] : kCases) {
    ByteWriter record(EncodeTrackRecord(fix));
    damage(record);
    GpsSnapshot expected = fix;
    played(expected);
    EXPECT_EQ(DecodeTrackRecord(record.View()), expected) << what;
  }
}

TEST(Sirf, DropsOverlongFramesAndDeadReckoning) {
  const Bytes good = drivesim::ToSirf(kSouthWest);
  // The stray header announces 0x0405 = 1029 bytes. A parser that believed it would swallow the
  // start of the good frames behind it.
  EXPECT_EQ(Decode(ByteWriter().U8(0xA0).U8(0xA2).U8(0x04).U8(0x05).Raw(good).View(), kSirf).fix_mode, 4);

  // The last frame ends with 41 bytes of payload and 4 bytes of checksum and end mark. `SirfFrame`
  // wraps the changed payload anew, so the frame itself is valid.
  ByteWriter payload(Bytes(good.end() - 45, good.end() - 4));
  const GpsSnapshot reckoned = Decode(SirfFrame(payload.At(19).U8(7).View()), kSirf);
  EXPECT_NE(reckoned.date_or_week, 0);
  EXPECT_EQ(reckoned.fix_mode, 0);
}

TEST(Sirf, GivesNoFixForAPositionOffTheEarth) {
  const Bytes good = drivesim::ToSirf(kSouthWest);
  ByteWriter payload(Bytes(good.end() - 45, good.end() - 4));
  // About 2 km from the Earth's centre, in the direction of 45 E, 23 S.
  payload.At(sirf_format::navigation::kPosition).U8(0).U8(0).U8(0x04).U8(0xE8);
  // Writing goes on where the line above stopped. The big-endian metres are 0x04E8 = 1256 twice
  // and 0xFFFFFC9C = -868, which is about 1977 m from the centre.
  payload.U8(0).U8(0).U8(0x04).U8(0xE8).U8(0xFF).U8(0xFF).U8(0xFC).U8(0x9C);
  const GpsSnapshot fix = Decode(SirfFrame(payload.View()), kSirf);
  EXPECT_EQ(fix.fix_mode, 0);
  EXPECT_EQ(fix.position, GeoPoint{});
  // Only the position is refused; the week of the same message is kept.
  EXPECT_NE(fix.date_or_week, 0);
}

TEST(Receivers, FindTheNextGoodFrameAfterAnyDamage) {
  // The fixed seed gives the same damage in each run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (const GpsProtocol protocol : {kSirf, kNmea}) {
    const Bytes good =
        protocol == kSirf ? drivesim::ToSirf(kSouthWest) : ByteWriter().Chars(drivesim::ToNmea(kSouthWest)).Take();
    for (int round = 0; round < 200; ++round) {
      Bytes damaged = good;
      // From 1 byte in round 0 to 200 in round 199; a place may be hit more than once.
      for (int i = 0; i < 1 + round; ++i) damaged[random() % damaged.size()] = random();
      Decode(damaged, protocol);
      // A damaged length can swallow up to 1028 bytes.
      ByteWriter stream;
      // The zeros outlast the longest frame that a damaged length can announce, so the good bytes
      // start with the parser free again.
      stream.Raw(damaged).Zeros(1040).Raw(good);
      ASSERT_NE(Decode(stream.View(), protocol).fix_mode, 0) << round;
    }
  }
}

TEST(Receivers, DecodeRealCapturesAsAnotherDecoderDoes) {
  if (!TestDataFolder()) GTEST_SKIP();
  const Path folder = *TestDataFolder() / "gps";
  const std::optional<std::vector<FileInfo>> captures = ListFolder(folder, u"*.log");
  for (const FileInfo& capture : captures.value()) {
    const std::string name = ToUtf8(capture.name);
    const std::vector<GpsSnapshot> fixes =
        drivesim::DecodeCapture(*ReadWholeFile(folder / name), name.find("sirf") != std::string::npos ? kSirf : kNmea);
    int expected = 0;
    std::ifstream reference((folder / name).replace_extension("csv"));
    for (std::string row; std::getline(reference, row);) {
      const std::vector<std::string_view> cells = SplitNmeaFields(row);
      // Rows without a latitude, or with an empty sixth cell, are not taken as fixes to look for.
      if (NmeaNumber(cells[1]) == 0 || cells[5].empty()) continue;
      ++expected;
      // The row has latitude before longitude, `GeoPoint` the other way round.
      const GeoPoint place{NmeaNumber(cells[2]), NmeaNumber(cells[1])};
      // Checked in one direction only: each reference fix needs a decoded one within 5 m, but
      // further decoded fixes are allowed.
      EXPECT_TRUE(
          std::ranges::any_of(fixes, [&](const GpsSnapshot& fix) { return MetresBetween(fix.position, place) < 5; }))
          << name << ": " << row;
    }
    // If the reference has no fix, the decoder must have none either, except for captures named
    // "odd-".
    EXPECT_TRUE(expected > 0 || fixes.empty() || name.starts_with("odd-")) << name;
  }
}

TEST(GpsTime, KeysCountFromTheStartOfTheMonth) {
  // Day 15 has 14 whole days before it, so the key is 1'254'919'000 ms. A float of that size moves
  // in steps of 128 ms, hence the cast of the expected value.
  EXPECT_EQ(GetTimeKey(150605, 123'519'000, kNmea), static_cast<float>((((14 * 24 + 12) * 60 + 35) * 60 + 19) * 1000));
  // A leap second, 23:59:60 on the 1st, has the key of midnight on the 2nd.
  EXPECT_EQ(GetTimeKey(10605, 235'960'000, kNmea), GetTimeKey(20605, 0, kNmea));
  EXPECT_EQ(GetTimeKey(150600, 123'519'000, kNmea), 0);
}

TEST(GpsTime, BothProtocolsShowSummerTime) {
  const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(FormatGpsTime(150605, 123519, kNmea), u"14:35:19");
  // GPS week 0 is taken as the one that began on 22 August 1999. GPS time was then 13 s ahead of
  // UTC, which gives 23:59:47 UTC on the 21st, and summer time adds two hours.
  EXPECT_EQ(GetGPSTime(0, 0, kSirf), (DateTime{1999, 8, 22, 1, 59, 47}));
  // Month 13 falls back to a fixed date, while a date of 0 gives no text.
  EXPECT_EQ(FormatGpsDate(151305, 0, kNmea), u"2000-01-01");
  EXPECT_EQ(FormatGpsDate(0, 0, kNmea), u"");
}

}  // namespace
}  // namespace wendomarix
