/*
 * Checks the settings file byte by byte, as a fixed record of 648 bytes that may have a tail. The
 * tests change settings through the setters or store bytes of their own, close the file, let the
 * program read it again, and compare the stored bytes with a record built by hand. A field that
 * holds a value the program does not write is reset on its own, after the whole file was copied
 * aside, and the damage is reported once. If no copy can be made, the file stays as it is and the
 * settings live in memory. The last test checks that only one process can hold the file.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <random>

#include "foundation/settings/ini_settings.h"
#include "foundation/settings/maps.h"
#include "foundation/settings/settings_file.h"
#include "foundation/settings/settings_format.h"
#include "foundation/util/damaged_files.h"
#include "platform/os/environment.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "platform/os/format.h"
#include "support/install_tree.h"

namespace wendomarix {
namespace {

using namespace settings_format;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::IsEmpty;
using testing::Pair;

/// What the first access writes into a new file.
Bytes NewFileRecord() {
  // At moves to an offset, and the writes after it go on from there. What is not written stays
  // zero.
  ByteWriter record(648);
  // The last two are the parts of the map font ratio, which begins as 1 to 1 because a ratio with
  // a zero is not accepted.
  for (const int field : {0x200, 0x204, 0x208, 0x20C, 0x210, 0x240, 0x264, 0x268, 0x26C, 0x270, 0x274, 0x278, 0x27C}) {
    record.At(field).I32(1);
  }
  record.At(0x218).I32(1000).At(0x230).Utf16(u"COM1:").At(0x23C).I32(19200).At(0x280).U8(1);
  return record.Take();
}

/// What a field that cannot be believed is reset to: a new file's value, and no saved centre.
Bytes ResetRecord() {
  // A new file stores 0, 0 as its centre, but that is a real place. A reset centre is marked as
  // absent in both coordinates, so that the map is not sent there.
  return ByteWriter(NewFileRecord()).At(0x220).F64(SavedMapPosition::kNone).F64(SavedMapPosition::kNone).Take();
}

class Settings : public testing::Test {
 protected:
  Settings() {
    // The report holds a pointer to this fixture, so the destructor has to put the former one back
    // before the fixture is gone.
    previous_report_ = SetDamagedFileReport([this](const Path& file, const Path& copy, UnreadFile) {
      reports.emplace_back(file.filename().string(), copy.filename().string());
    });
  }
  ~Settings() override { SetDamagedFileReport(previous_report_); }

  Bytes Stored() const { return ReadWholeFile(tree / "Wendomarix.ini").value(); }
  void Store(ByteView content) const { tree.Write("Wendomarix.ini", content.Chars()); }
  Path Copy() const { return tree / "Wendomarix.ini.damaged"; }

  /// Reads the file as the next run does, up to where the main window tells of damage.
  void Restart() {
    // Closing comes first, because the settings in memory would otherwise be used again and the
    // file would not be read.
    CloseIni();
    settings.ReportDamagedSettings();
  }

  /// A record that the program wrote, in which no field holds its default.
  Bytes ChangedRecord() {
    // The map has to exist in the tree, or the choice is refused and the name keeps its default.
    EXPECT_TRUE(SetCurrentMap(u"Empty"));
    settings.SetVehicleType(VehicleType::kPedestrian);
    settings.SetDistanceUnits(DistanceUnits::kKilometres);
    settings.SetRouteType(RouteType::kShortest);
    settings.SetMapScale(5000);
    settings.SetMapPosition({-1.25, 52.5});
    settings.SetGpsPort(u"COM12:");
    settings.SetGpsBaudRate(4800);
    settings.SetGpsProtocol(GpsProtocol::kNmea);
    settings.SetVisualNotifications(VisualNotifications::kSign);
    settings.SetMapFontSettings({.large = true, .scale = {4, 3}});
    settings.SetSavedSipState(false);
    // These flags are on in a new file and those of the next loop are off, so each ends up
    // opposite to its default.
    for (const auto set : {&CIniSettings::SetDaySkin, &CIniSettings::SetAutoZoom, &CIniSettings::SetHeadingUp,
                           &CIniSettings::SetShowLonLat, &CIniSettings::SetShowAltVelocity, &CIniSettings::SetShowEta,
                           &CIniSettings::SetShowDistance}) {
      (settings.*set)(false);
    }
    for (const auto set :
         {&CIniSettings::SetVoiceOverSpeedLimit, &CIniSettings::SetVoiceRouteRecalc, &CIniSettings::SetVoiceLowSignal,
          &CIniSettings::SetVoiceNoGps, &CIniSettings::SetVoiceStartNavigation, &CIniSettings::SetLargeButtonsFont}) {
      (settings.*set)(true);
    }
    return Stored();
  }

  InstallTree tree;
  CIniSettings settings;
  std::vector<std::pair<std::string, std::string>> reports;

 private:
  DamagedFileReport previous_report_;
};

TEST_F(Settings, FirstAccessWritesTheDefaults) {
  // Reading one setting is enough to create the file.
  EXPECT_EQ(settings.GetDistanceUnits(), DistanceUnits::kMiles);
  EXPECT_EQ(Stored(), NewFileRecord());
}

TEST_F(Settings, ShortFileKeepsOnlyTheFieldsWithoutDefault) {
  // The record is 48 bytes too short. The name and the scale go back to their defaults, while the
  // longitude 7.5 and the flag at 0x254 are kept. The file grows to full length, and since a short
  // file does not count as damage, there is no copy and no report.
  Store(ByteWriter(600).At(0).Utf16(u"Old").At(0x218).I32(5).At(0x220).F64(7.5).At(0x254).I32(1).View());
  EXPECT_EQ(GetCurrentMapName(), u"");
  EXPECT_EQ(settings.GetMapScale(), 1000);
  EXPECT_EQ(settings.GetMapPosition(), (SavedMapPosition{7.5, 0}));
  EXPECT_TRUE(settings.GetVoiceStartNavigation());
  EXPECT_EQ(Stored().size(), 648u);
  settings.ReportDamagedSettings();
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_FALSE(GetFileInfo(Copy()));
}

TEST_F(Settings, SettersWriteTheirFieldsAtOnceAndLeaveALongFilesTail) {
  // The tail begins right behind the record. A setter that wrote the file anew from the record
  // alone would cut it off.
  const Bytes start = ByteWriter(NewFileRecord()).At(648).Chars("tail").Take();
  Store(start);
  settings.SetMapFontSettings({.large = true, .scale = {4, 3}});
  // The field has room for six units, so the colon is lost and no closing zero remains.
  settings.SetGpsPort(u"COM123:");
  settings.SetMapPosition({-1.25, 52.5});
  settings.SetGpsProtocol(GpsProtocol::kNmea);
  settings.SetSavedSipState(false);

  ByteWriter expected(start);
  // The ratio is stored with its denominator first, so the scale 4 to 3 appears as 3 and then 4.
  expected.At(0x25C).I32(1).At(0x278).I32(3).I32(4).At(0x230).Utf16(u"COM123");
  expected.At(0x220).F64(-1.25).F64(52.5).At(0x240).I32(2).At(0x280).U8(0);
  EXPECT_EQ(Stored(), expected.Take());

  settings.SetGpsBaudRate(4800);
  // The values now come from the file. The port name has no closing zero and must end with its
  // field, not run on into the baud rate behind it.
  settings.ReloadSettings();
  EXPECT_EQ(settings.GetGpsPort(), u"COM123");
  EXPECT_EQ(settings.GetMapFontSettings(), (MapFontSettings{true, {4, 3}}));
}

TEST_F(Settings, AllThatTheProgramWritesReadsBackAsItWasUntold) {
  tree.Write("Łódź Ost/WCE.TXT");
  // The changes run in this order on one file, each on top of those before it. They take the ends
  // of each range and the values with a special meaning, where a check that is too strict would
  // first reject a good value.
  std::vector<std::function<void()>> changes = {
      [&] { settings.SetMapScale(kSmallestZoom); },
      [&] { settings.SetMapScale(kLargestZoom); },
      [&] {
        settings.SetMapPosition({-180, -90});
      },
      [&] {
        settings.SetMapPosition({180, 90});
      },
      [&] {
        // Zero in both coordinates is a valid centre and must not be taken for a missing one.
        settings.SetMapPosition({0, 0});
      },
      [&] {
        // The mark for no centre is accepted only when both coordinates carry it.
        settings.SetMapPosition({SavedMapPosition::kNone, SavedMapPosition::kNone});
      },
      [&] {
        settings.SetMapFontSettings({.large = false, .scale = {1, 1}});
      },
      [&] {
        // The ratio has no upper limit, only its sign and zero matter.
        settings.SetMapFontSettings({.large = true, .scale = {INT_MAX, 1}});
      },
      [&] { SetCurrentMap(u"Łódź Ost"); },
      // A map that was removed since is the main window's to handle.
      [&] {
        // SetCurrentMap accepts only a map that exists, so the folder is made for the call and
        // removed afterwards. The name in the file then has no folder, yet the restart must leave
        // it there.
        tree.Write("Gone/WCE.TXT");
        SetCurrentMap(u"Gone");
        remove_all(tree / "Gone");
      },
  };
  for (int number = 1; number <= kLastPortNumber; ++number) {
    // The number is captured by value, because the change runs after the loop has ended.
    changes.push_back([&, number] { settings.SetGpsPort(PortName(number)); });
  }
  for (const int baud_rate : kGpsBaudRates) changes.push_back([&, baud_rate] { settings.SetGpsBaudRate(baud_rate); });
  for (const GpsProtocol protocol : {GpsProtocol::kSirf, GpsProtocol::kNmea}) {
    changes.push_back([&, protocol] { settings.SetGpsProtocol(protocol); });
  }
  for (const auto kind : {VisualNotifications::kNone, VisualNotifications::kText, VisualNotifications::kSign}) {
    changes.push_back([&, kind] { settings.SetVisualNotifications(kind); });
  }
  // Both states are written, so each switch is stored at least once as on and once as off.
  for (const bool on : {true, false}) {
    changes.push_back([&, on] { settings.SetVehicleType(on ? VehicleType::kCar : VehicleType::kPedestrian); });
    changes.push_back([&, on] { settings.SetDistanceUnits(on ? DistanceUnits::kMiles : DistanceUnits::kKilometres); });
    changes.push_back([&, on] { settings.SetRouteType(on ? RouteType::kShortest : RouteType::kQuickest); });
    for (const auto set :
         {&CIniSettings::SetDaySkin, &CIniSettings::SetAutoZoom, &CIniSettings::SetHeadingUp,
          &CIniSettings::SetVoiceOverSpeedLimit, &CIniSettings::SetVoiceRouteRecalc, &CIniSettings::SetVoiceLowSignal,
          &CIniSettings::SetVoiceNoGps, &CIniSettings::SetVoiceStartNavigation, &CIniSettings::SetLargeButtonsFont,
          &CIniSettings::SetShowLonLat, &CIniSettings::SetShowAltVelocity, &CIniSettings::SetShowEta,
          &CIniSettings::SetShowDistance, &CIniSettings::SetSavedSipState}) {
      changes.push_back([&, set, on] { (settings.*set)(on); });
    }
  }
  ChangedRecord();
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    // A good value taken for damage would be reset during the restart, and the bytes would then
    // differ from these.
    const Bytes written = Stored();
    Restart();
    // Stops at the first failure, since the later changes build on the same file.
    ASSERT_EQ(Stored(), written) << "change " << i;
  }
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_FALSE(GetFileInfo(Copy()));
}

TEST_F(Settings, AFieldThatHoldsWhatTheProgramNeverWritesGetsItsDefault) {
  // Each of these makes a function that writes at the place where the writer stands, so a case can
  // name its field apart from its damage.
  const auto number = [](int value) { return [value](ByteWriter& out) { out.I32(value); }; };
  const auto numbers = [](int a, int b) { return [a, b](ByteWriter& out) { out.I32(a).I32(b); }; };
  const auto place = [](double a, double b) { return [a, b](ByteWriter& out) { out.F64(a).F64(b); }; };
  // Fills the whole field, so that nothing of the earlier text is left behind the new one.
  const auto text = [](TextView value, int units) { return [=](ByteWriter& out) { out.Utf16Field(value, units); }; };
  const auto map_name = [&](TextView name) { return text(name, kMapNameUnits); };
  const auto port = [&](TextView name) { return text(name, kGpsPortUnits); };
  struct Case {
    std::string what;
    int field;
    // The number of bytes that are reset, which can exceed the damaged ones. A bad latitude also
    // takes the longitude with it, 16 bytes in all, as a centre is only useful as a pair.
    int size;
    std::function<void(ByteWriter&)> damage;
  };
  std::vector<Case> cases = {
      {"a map name with a slash", kMapName, 512, map_name(u"Em/pty")},
      {"the common folder as the map", kMapName, 512, map_name(u"common")},
      {"the install folder as the map", kMapName, 512, map_name(u"..")},
      {"half of a surrogate pair", kMapName, 512, map_name(u"Em\xD800pty")},
      {"units after the map name", kMapName, 512, [](ByteWriter& out) { out.Utf16(u"Empty").U16(0).Utf16(u"x"); }},
      {"a vehicle", kVehicleType, 4, number(2)},
      {"a distance unit", kDistanceUnits, 4, number(-1)},
      {"a route type", kRouteType, 4, number(2)},
      {"a zoom closer than any map", kMapScale, 4, number(1)},
      {"a zoom further out than any map", kMapScale, 4, number(688'128)},
      {"a negative zoom", kMapScale, 4, number(-5000)},
      {"a longitude off the Earth", kMapLongitude, 16, place(180.5, 0)},
      {"a latitude off the Earth", kMapLongitude, 16, place(0, -90.5)},
      {"a centre that is no number", kMapLongitude, 16, place(std::nan(""), 52.5)},
      {"half of no saved centre", kMapLongitude, 16, place(SavedMapPosition::kNone, 52.5)},
      {"port 0", kGpsPort, 12, port(u"COM0:")},
      {"port 100", kGpsPort, 12, port(u"COM100")},
      {"a port in small letters", kGpsPort, 12, port(u"com12:")},
      {"no port", kGpsPort, 12, port(u"")},
      {"a speed between two", kGpsBaudRate, 4, number(9601)},
      {"a speed above all", kGpsBaudRate, 4, number(115'200)},
      {"no protocol", kGpsProtocol, 4, number(0)},
      {"a protocol", kGpsProtocol, 4, number(3)},
      {"visual notifications", kVisualNotifications, 4, number(3)},
      {"a map font ratio of nothing", kMapFontDenominator, 8, numbers(0, 4)},
      {"a negative map font ratio", kMapFontDenominator, 8, numbers(3, -4)},
      {"the input-panel byte", kSavedSipState, 1, [](ByteWriter& out) { out.U8(2); }},
  };
  // A flag takes four bytes, of which only the values 0 and 1 are believed. Two is the nearest
  // value above them.
  for (const int flag : {kDaySkin, kAutoZoom, kHeadingUp, kVoiceOverSpeedLimit, kVoiceRouteRecalc, kVoiceLowSignal,
                         kVoiceNoGps, kVoiceStartNavigation, kLargeMapFont, kLargeButtonsFont, kShowLonLat,
                         kShowAltVelocity, kShowEta, kShowDistance}) {
    cases.push_back({"the flag at " + std::to_string(flag), flag, 4, number(2)});
  }
  const Bytes written = ChangedRecord();
  for (const auto& [what, field, size, damage] : cases) {
    SCOPED_TRACE(what);
    ByteWriter damaged(written);
    damage(damaged.At(field));
    // The file is closed before it is replaced from outside, so that the next access has to read
    // the new bytes.
    CloseIni();
    // With the last case's copy gone, the next one gets the plain name again and not a numbered
    // one.
    RemoveFile(Copy());
    Store(damaged.View());
    Restart();

    Bytes expected = written;
    // Only the damaged field takes its bytes from the reset record. All others must keep the
    // changed values, which differ from the defaults and so would show a reset that went too far.
    std::copy_n(ResetRecord().begin() + field, size, expected.begin() + field);
    EXPECT_EQ(Stored(), expected);
    // The copy is made before the repair and holds the bytes as they were found.
    EXPECT_EQ(ReadWholeFile(Copy()), damaged.Take());
    // Taking the reports also empties the list, so each case has to bring exactly one of its own.
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(Pair("Wendomarix.ini", "Wendomarix.ini.damaged")));
  }
}

TEST_F(Settings, RandomBytesGiveTheDefaultsAndAreKeptAndToldOfOnce) {
  // The generator's sequence is fixed by the C++ standard, so this seed gives the same bytes
  // everywhere. Another seed could by chance put a valid value into a field, and the expected
  // record below would no longer hold.
  std::mt19937 random(648);
  Bytes garbage(648);
  for (std::uint8_t& byte : garbage) byte = static_cast<std::uint8_t>(random());
  garbage.insert(garbage.end(), {'t', 'a', 'i', 'l'});
  Store(garbage);
  Restart();
  // The report is asked for again, the settings are reloaded and the program starts once more. As
  // the file was repaired the first time, none of this may add a second report or copy.
  settings.ReportDamagedSettings();
  settings.ReloadSettings();
  Restart();

  // With these bytes no field holds a value that the program writes. Reserved ones and the tail are carried along.
  Bytes expected = ResetRecord();
  expected.insert(expected.end(), garbage.begin() + 648, garbage.end());
  // These ranges are not checked, so they keep the random bytes. The four at 0x270 do so although
  // a new file has a 1 there, and the seven at 0x281 reach to the end of the record at 0x288.
  for (const auto& [field, size] : {std::pair{0x21C, 4}, {0x270, 4}, {0x281, 7}}) {
    std::copy_n(garbage.begin() + field, size, expected.begin() + field);
  }
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(ReadWholeFile(Copy()), garbage);
  EXPECT_THAT(reports, ElementsAre(Pair("Wendomarix.ini", "Wendomarix.ini.damaged")));
}

TEST_F(Settings, ADamagedFileWhoseBytesCannotBeKeptIsNotWrittenOver) {
  ByteWriter damaged(ChangedRecord());
  damaged.At(kDaySkin).I32(2);
  // The copies are named without a number and then from 2 to 9. With all nine taken, there is no
  // name left for another.
  for (int copy = 1; copy <= 9; ++copy) {
    tree.Write("Wendomarix.ini.damaged" + (copy == 1 ? std::string() : std::to_string(copy)));
  }
  CloseIni();
  Store(damaged.View());

  // The damaged flag still reads as its default, because the repair is done in memory although the
  // file is left alone.
  EXPECT_TRUE(settings.GetDaySkin());
  settings.SetMapScale(7000);
  // The changed scale must survive this, as it exists only in memory. Reading the file again would
  // bring back the old value.
  settings.ReloadSettings();
  settings.ReportDamagedSettings();
  EXPECT_EQ(settings.GetMapScale(), 7000);
  EXPECT_EQ(Stored(), damaged.Take());
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Settings, SecondProcessIsRefusedAlsoAfterAReload) {
  settings.SetMapScale(77);
  // A reload must not let go of the file, or a second process could open it from then on.
  settings.ReloadSettings();
  const Bytes before = Stored();
  // The child process gives up its own hold first and then tries to open the file as a newcomer.
  // The parent still holds it, so the child ends with 36 before it can write the scale 1.
  EXPECT_EXIT((CloseIni(), settings.SetMapScale(1)), ExitedWithCode(36),
              "OpenIni Error: Memory problem! May be program already launched");
  EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace wendomarix
