/*
 * Goes through the settings pages as a user does and checks what the program makes of each choice,
 * at once and after a restart. Choices gathers the state into one list, and Change opens a page,
 * taps and confirms, so a test can compare the lists from before and after. Further tests cover a
 * damaged settings file, a route recalculated for another cost, and languages that are added,
 * cannot be saved or lack their default folder.
 */
#include <gmock/gmock.h>

#include <random>

#include "display/map_canvas.h"
#include "foundation/interface/fonts.h"
#include "foundation/settings/languages.h"
#include "platform/os/file.h"
#include "support/navigator.h"
#include "support/test_map.h"

namespace wendomarix {
namespace {

using testing::HasSubstr;

/// Every choice of the four pages, as the running program acts on it.
std::vector<int> Choices(const Navigator& user) {
  // A new object for every call, so the values are the ones stored now. Others come from the view
  // and the session, which shows that the program has taken a choice up and not merely saved it.
  const CIniSettings s;
  const ViewSettings& view = user.Canvas().View();
  const auto number = [](auto value) { return static_cast<int>(value); };
  // The order matters, since the table of taps below names its results by their index in this
  // list.
  return {number(view.units),
          s.GetLargeButtonsFont(),
          s.GetShowLonLat(),
          s.GetShowAltVelocity(),
          s.GetShowEta(),
          s.GetShowDistance(),
          view.heading_up,
          view.auto_zoom,
          view.font.large,
          view.font.scale.numerator,
          number(view.vehicle_mode),
          number(user.Session().request.cost),
          s.GetVoiceOverSpeedLimit(),
          s.GetVoiceRouteRecalc(),
          s.GetVoiceLowSignal(),
          s.GetVoiceNoGps(),
          s.GetVoiceStartNavigation(),
          number(s.GetVisualNotifications())};
}

// Without taps the page is only opened and confirmed. The second that passes at the end gives the
// program time to act on the choice.
void Change(Navigator& user, std::string_view page, std::initializer_list<std::string_view> taps = {}) {
  user.Choose({"Settings", page});
  user.Choose(taps);
  user.Screenshot("settings " + std::string(page));
  user.TapOk();
  user.Advance(1000);
}

// Confirming a page that nobody touched must change nothing. A control that starts with a wrong
// value would write that value back and show up here.
void OpenEachPageUntouched(Navigator& user) {
  const std::vector<int> before = Choices(user);
  for (const std::string_view page : {"General", "Map", "Route", "Alerts", "Look and"}) {
    Change(user, page);
    EXPECT_EQ(Choices(user), before) << page;
  }
}

TEST(Settings, EachTapChangesItsOwnChoiceAndAllSurviveARestart) {
  Navigator user;
  user.LaunchAndAgree();
  OpenEachPageUntouched(user);

  // Each tap may change only the places listed with it. Large names is the one with two, because
  // the map's font changes both its flag and its scale.
  const struct {
    std::string_view page;
    std::string_view text;
    std::vector<int> changed;  // Places in `Choices`.
  } taps[] = {{"General", "Kilometers", {0}},     {"General", "Large text", {1}},   {"General", "Latitude", {2}},
              {"General", "Speed and", {3}},      {"General", "Arrival time", {4}}, {"General", "Distance to go", {5}},
              {"Map", "North up", {6}},           {"Map", "Zoom out", {7}},         {"Map", "Large names", {8, 9}},
              {"Route", "Pedestrian", {10}},      {"Route", "Shortest", {11}},      {"Alerts", "speed limit", {12}},
              {"Alerts", "Recalculating", {13}},  {"Alerts", "Weak GPS", {14}},     {"Alerts", "No GPS", {15}},
              {"Alerts", "Start of navig", {16}}, {"Alerts", "large sign", {17}}};
  for (const auto& tap : taps) {
    const std::vector<int> before = Choices(user);
    Change(user, tap.page, {tap.text});
    const std::vector<int> after = Choices(user);
    std::vector<int> changed;
    // Collects every place that differs, so a tap that also disturbs a neighbouring choice fails
    // as surely as one that does nothing.
    for (int i = 0; i < std::ssize(after); ++i) {
      if (after[i] != before[i]) changed.push_back(i);
    }
    EXPECT_EQ(changed, tap.changed) << tap.text;
  }
  EXPECT_EQ(GetMainFont()->Style().weight, kBoldWeight) << "the large font is in force at once";

  const std::vector<int> chosen = Choices(user);
  user.Exit();
  user.LaunchAndAgree();
  EXPECT_EQ(Choices(user), chosen);
  // The pages must also show the changed values correctly, and not just the defaults they were
  // opened with at first.
  OpenEachPageUntouched(user);
}

TEST(Settings, AnotherKindOfRouteRecalculatesTheActiveOne) {
  // From B to C the direct road is 8 characters of 50 m, 400 m at 10 km/h. The way round by E and
  // F is 100 + 400 + 100 = 600 m but faster, so the quickest and the shortest route differ by 200
  // m.
  const TestMap map(
      R"(
          E-------F
          |       |
      A---B-------C---D )",
      {{"AB", kPrimary}, {"BEFC", kPrimary}, {"CD", kPrimary}, {"BC", kResidential.With("maxspeed", "10")}}, {},
      {.metres_per_character = 50});
  Navigator user(map.Folder());
  user.LaunchAndAgree();
  user.StartFrom(map.Between('A', 'B', 0.1));
  user.NavigateTo(map.Between('C', 'D', 0.9));
  const std::shared_ptr<Route> quickest = user.Session().request.route;

  Change(user, "Route");
  // The same pointer, so confirming the page without a change did not calculate a new route.
  EXPECT_EQ(user.Session().request.route, quickest);
  Change(user, "Route", {"Shortest"});
  EXPECT_LT(user.Session().request.route->summary.total_length, quickest->summary.total_length - 100);

  // Without a located origin the recalculation has to fail, which brings up the message box.
  user.Session().request.origin.located = false;
  Change(user, "Route", {"Quickest"});
  ASSERT_THAT(user.TakeMessageBoxes(), testing::SizeIs(1));
  // Guidance must rest as long as the box is open, so any step during these two seconds is an
  // error.
  user.Window().on_step = [](const StepOutcome&) { ADD_FAILURE() << "guidance goes on under the failure's box"; };
  user.Advance(2000);
  // Cleared so that steps taken while the program closes do not count.
  user.Window().on_step = {};
}

TEST(Settings, ADamagedFileIsToldOfOnceAndTheProgramStartsAsOnANewOne) {
  Navigator user;
  // A fixed seed gives the same garbage in every run, so a failure can be repeated.
  std::mt19937 random(648);
  Bytes garbage(648);
  for (std::uint8_t& byte : garbage) byte = static_cast<std::uint8_t>(random());
  WriteWholeFile(user / "Wendomarix.ini", garbage);

  user.Launch();
  user.Screenshot("damaged settings");
  EXPECT_THAT(user.TakeMessageBoxes(), testing::ElementsAre(HasSubstr("Wendomarix.ini was damaged")));
  user.PressKey(Key::kEnter);
  // The map's name was garbage too, so the user is asked for a map.
  EXPECT_THAT(user.TakeMessageBoxes(), testing::ElementsAre(HasSubstr("cannot be loaded")));
  user.PressKey(Key::kEnter);
  user.Choose({"Millbrook", "Switch map"});
  EXPECT_EQ(user.GetEndCode(), EndCode::kRestart);

  user.LaunchAndAgree();
  // The first start has replaced the file, so the second has nothing to report and runs on the
  // default values checked below.
  EXPECT_THAT(user.TakeMessageBoxes(), testing::IsEmpty());
  EXPECT_TRUE(user.Canvas().View().day_colors);
  EXPECT_EQ(user.Canvas().GetZoom(), 1000u);
  EXPECT_EQ(CIniSettings().GetGpsBaudRate(), 19200);
  EXPECT_EQ(CIniSettings().GetGpsProtocol(), GpsProtocol::kSirf);
  // The old contents are kept under another name, byte for byte.
  EXPECT_EQ(ReadWholeFile(user / "Wendomarix.ini.damaged"), garbage);
}

// Sets up its language before any launch, so that the program finds the folder when it lists the
// choices.
class Languages : public testing::Test {
 protected:
  /// A language with nothing but a texts file, which differs in one text.
  Languages() {
    const Bytes file = ReadWholeFile(user_.VisualFolder() / "WendomarixMSG.Inf").value();
    std::string texts(file.begin(), file.end());
    // Replaces the first "Go to" with a word of the same length. Were the text not there, replace
    // would throw and the test would fail at once.
    texts.replace(texts.find("Go to"), 5, "Ziele");
    user_.Write(user_.VisualFolder("Deutsch") / "WendomarixMSG.Inf", texts);
  }

  Navigator user_;
};

TEST_F(Languages, AChosenOneShowsAtOnceAndAfterARestart) {
  user_.LaunchAndAgree();
  Change(user_, "Look and", {"Default", "Deutsch"});
  EXPECT_TRUE(user_.Shows("Ziele"));
  // The new language has texts but no voice, so only the visual language changes.
  EXPECT_EQ(GetVoiceLanguage(), u"ALL");

  user_.Exit();
  user_.LaunchAndAgree();
  EXPECT_TRUE(user_.Shows("Ziele"));
  // The first label opens the list, which shows the current language, and the second picks from
  // it.
  Change(user_, "Look and", {"Deutsch", "Default"});
  EXPECT_TRUE(user_.Shows("Go to"));
  EXPECT_EQ(GetVisualLanguage(), u"ALL");
}

TEST_F(Languages, AChoiceThatCannotBeWrittenIsToldAndDropped) {
  user_.LaunchAndAgree();
  // A folder with the name of the settings file makes writing that file fail.
  create_directory(user_ / "COMMON/INTERFACE/WendomarixVisual.ini");
  Change(user_, "Look and", {"Default", "Deutsch"});
  EXPECT_THAT(user_.TakeMessageBoxes(), testing::ElementsAre(HasSubstr("saving information file")));
  user_.PressKey(Key::kEnter);
  // A choice that cannot be stored is not used for the rest of the session either, so the texts
  // stay as they were.
  EXPECT_TRUE(user_.Shows("Go to"));
}

TEST_F(Languages, WithoutADefaultFolderThereIsNoChoice) {
  user_.LaunchAndAgree();
  // Removed after the launch, so the page has to look for the folder when it opens.
  remove_all(user_.VoiceFolder());
  user_.Choose({"Settings", "Look and"});
  user_.Screenshot("no default language");
  EXPECT_TRUE(user_.Shows("not installed"));
  EXPECT_FALSE(user_.Shows("Default"));
}

}  // namespace
}  // namespace wendomarix
