#include <gmock/gmock.h>

#include "foundation/settings/ini_settings.h"
#include "foundation/settings/maps.h"
#include "foundation/settings/settings_file.h"
#include "platform/os/file.h"
#include "support/install_tree.h"

namespace wendomarix {
namespace {

using testing::ExitedWithCode;

class Settings : public testing::Test {
 protected:
  Bytes Stored() const { return ReadWholeFile(tree / "Wendomarix.ini").value(); }
  void Store(ByteView content) const { tree.Write("Wendomarix.ini", content.Chars()); }

  InstallTree tree;
  CIniSettings settings;
};

TEST_F(Settings, FirstAccessWritesTheDefaults) {
  EXPECT_EQ(settings.GetDistanceUnits(), DistanceUnits::kMiles);

  ByteWriter expected(648);
  for (const int field : {0x200, 0x204, 0x208, 0x20C, 0x210, 0x240, 0x264, 0x268, 0x26C, 0x270, 0x274, 0x278, 0x27C}) {
    expected.At(field).I32(1);
  }
  expected.At(0x218).I32(1000).At(0x230).Utf16(u"COM1:").At(0x23C).I32(19200).At(0x280).U8(1);
  EXPECT_EQ(Stored(), expected.Take());
}

TEST_F(Settings, ShortFileKeepsOnlyTheFieldsWithoutDefault) {
  Store(ByteWriter(600).At(0).Utf16(u"Old").At(0x218).I32(5).At(0x220).F64(7.5).At(0x254).I32(1).View());
  EXPECT_EQ(GetCurrentMapName(), u"");
  EXPECT_EQ(settings.GetMapScale(), 1000);
  EXPECT_EQ(settings.GetMapPosition(), (SavedMapPosition{7.5, 0}));
  EXPECT_TRUE(settings.GetVoiceStartNavigation());
  EXPECT_EQ(Stored().size(), 648u);
}

TEST_F(Settings, SettersWriteTheirFieldsAtOnceAndLeaveALongFilesTail) {
  const Bytes start = ByteWriter(700).At(648).Chars("tail").Take();
  Store(start);
  settings.SetMapFontSettings({.large = true, .scale = {4, 3}});
  settings.SetGpsPort(u"COM123:");
  settings.SetMapPosition({-1.25, 52.5});
  settings.SetGpsProtocol(GpsProtocol::kNmea);
  settings.SetSavedSipState(true);

  ByteWriter expected(start);
  expected.At(0x25C).I32(1).At(0x278).I32(3).I32(4).At(0x230).Utf16(u"COM123");
  expected.At(0x220).F64(-1.25).F64(52.5).At(0x240).I32(2).At(0x280).U8(1);
  EXPECT_EQ(Stored(), expected.Take());

  settings.SetGpsBaudRate(4800);
  settings.ReloadSettings();
  EXPECT_EQ(settings.GetGpsPort(), u"COM123");
  EXPECT_EQ(settings.GetMapFontSettings(), (MapFontSettings{true, {4, 3}}));
}

TEST_F(Settings, ReadsUnusualValuesAsStored) {
  const Text name(256, u'x');
  Store(ByteWriter(648).Utf16(name).I32(1).At(0x208).I32(2).At(0x214).I32(2).View());
  EXPECT_EQ(GetCurrentMapName(), name);
  EXPECT_FALSE(settings.GetDaySkin());
  EXPECT_EQ(static_cast<int>(settings.GetRouteType()), 2);
}

TEST_F(Settings, SecondProcessIsRefusedAlsoAfterAReload) {
  settings.SetMapScale(77);
  settings.ReloadSettings();
  const Bytes before = Stored();
  EXPECT_EXIT((CloseIni(), settings.SetMapScale(1)), ExitedWithCode(36),
              "OpenIni Error: Memory problem! May be program already launched");
  EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace wendomarix
