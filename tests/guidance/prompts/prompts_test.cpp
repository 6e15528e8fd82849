/*
 * Draws the maneuver panel, the pictograms and the flashing prompts on surfaces in memory and
 * checks their pixels and recorded texts. The fixture switches text recording on, since `Texts`
 * reads back what was drawn. Prompts depend on time: `Trigger` starts one, and each `Tick` works
 * out from the manual clock what shows now, before `Draw` paints it. Some tests also save their
 * pictures as screenshots.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "guidance/prompts/maneuver_panel.h"
#include "guidance/prompts/pictogram.h"
#include "guidance/prompts/visual_prompt.h"
#include "platform/os/manual_clock.h"
#include "support/install_tree.h"
#include "support/ui_driver.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using enum ManeuverCode;

constexpr Color kMapColor = Color::FromRgb(0xF0E8D0);

class Prompts : public testing::Test {
 protected:
  // A switch for all surfaces, so the destructor turns it off again for the tests that follow.
  Prompts() { DrawnTexts::SetEnabled(true); }
  ~Prompts() override { DrawnTexts::SetEnabled(false); }

  static Surface Pictogram(ManeuverCode code, double exit_angle = 0) {
    Surface picture({65, 65}, kWhite);
    DrawContext context(picture);
    context.SetBackgroundMode(BackgroundMode::kTransparent);
    DrawManeuverPictogram(context, code, exit_angle, {0, 0, 64, 64}, kBlack, kWhite);
    return picture;
  }

  static bool HasInk(const Surface& picture, Color color = kBlack) {
    return std::ranges::count(picture.Pixels(), color.ToPixel()) > 0;
  }

  Surface Panel(int index, std::optional<double> distance_m = std::nullopt) const {
    Surface picture({241, 50}, kMapColor);
    DrawContext context(picture);
    DrawManeuverPanel(context, list_, index, style_, distance_m);
    return picture;
  }

  static std::vector<std::string> Texts(const Surface& picture) {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : picture.Texts().All()) texts.push_back(ToUtf8(drawn.text));
    return texts;
  }

  bool ShowsWords() {
    // `Tick` comes first so that the drawing matches the present time. The words are recognised by
    // their pure blue, which the map colour does not contain.
    prompt_.Tick();
    Surface map({240, 220}, kMapColor);
    DrawContext context(map);
    prompt_.Draw(context, map.GetSize(), {});
    const bool shows = HasInk(map, Color::FromRgb(0x0000FF));
    if (shows) SaveScreenshot(map, "text_prompt");
    return shows;
  }

  const LoadedInstallTree tree_;
  ManualClock clock_;
  VisualPrompt prompt_;
  PanelStyle style_{{kWhite, kBlack, kBlack, kBlack}, PanelCells::Across({0, 0, 240, 48}, 48, 64)};
  // In the first entry, the number after the code is a compass sector; in the others it is the
  // distance in metres.
  const ManeuverList list_{{{kContinue, static_cast<int>(HeadingSector::kSouthWest), 0, u"Mill Lane"},
                            {kTurnLeft, 250, 1.5F, u"High Street"},
                            {kDestination, 1200, 0, u"High Street"}}};
};

TEST(ManeuverDistance, ChangesItsUnitAtAKilometre) {
  EXPECT_EQ(ManeuverDistanceText(999.4, DistanceUnits::kKilometres), u"999 m");
  // 999.6 would round to 1000 m, so it already appears in kilometres.
  EXPECT_EQ(ManeuverDistanceText(999.6, DistanceUnits::kKilometres), u"1.0 km");
  EXPECT_EQ(ManeuverDistanceText(900, DistanceUnits::kMiles), u"985 y");
  EXPECT_EQ(ManeuverDistanceText(1609, DistanceUnits::kMiles), u"1.0 mi");
}

TEST_F(Prompts, ThePanelShowsAHeadingOrADistanceAndTheStreet) {
  // The distance of 80 is ignored here, because this entry shows its heading.
  EXPECT_THAT(Texts(Panel(0, 80)), ElementsAre("SW", "Mill Lane"));
  EXPECT_THAT(Texts(Panel(1)), ElementsAre("250 m", "High Street"));
  // Without a distance passed in, the panel shows the stored one, 1200 m.
  EXPECT_THAT(Texts(Panel(2)), ElementsAre("Stop", "1.2 km", "High Street"));
  EXPECT_THAT(Texts(Panel(2, 80)), ElementsAre("80 m", "High Street")) << "the driver sees a ring, not the stop sign";
  // An index outside the list leaves the surface untouched.
  for (const int outside : {-1, 3}) EXPECT_EQ(Panel(outside), Surface({241, 50}, kMapColor));
  SaveScreenshot(Panel(1), "maneuver_panel");
}

TEST_F(Prompts, TheOverlayTintsTheMapAndHasNoText) {
  constexpr Color kNavy = Color::FromRgb(0x000080);
  style_ = {{kNavy, kWhite, kWhite, kWhite}, PanelCells::Across({100, 0, 148, 48}, 48, 0), {}, true};
  const Surface picture = Panel(1, 200);
  // The tint is a bitwise AND of both colours, so dark parts of the map stay visible under it.
  EXPECT_EQ(picture.GetPixel({103, 3})->ToPixel(), kMapColor.ToPixel() & kNavy.ToPixel());
  // The panel covers the columns from 100 on; what lies left and right of it must remain plain
  // map.
  EXPECT_EQ(picture.Cut({0, 0, 100, 50}), Surface({100, 50}, kMapColor));
  EXPECT_EQ(picture.Cut({149, 0, 241, 50}), Surface({92, 50}, kMapColor));
}

TEST_F(Prompts, EachPictogramPointsItsOwnWay) {
  const struct {
    ManeuverCode code;
    double exit_angle;
    // A pixel that is inked only if the figure points the right way.
    Point tip;  ///< Just inside it.
  } figures[] = {{kContinue, 0, {32, 6}},
                 {kTurnLeft, 0, {6, 32}},
                 {kTurnRight, 0, {58, 32}},
                 {kUTurn, 0, {20, 50}},
                 {kKeepLeft, 0, {10, 10}},
                 {kKeepRight, 0, {54, 10}},
                 {kRoundaboutBack, 0, {24, 57}},
                 {kRoundaboutDestination, 0, {32, 43}},
                 {kRoundaboutStraight, 0.1, {32, 6}},
                 {kRoundaboutLeft, 0.8, {14, 10}},
                 {kRoundaboutLeft, 1.5, {6, 36}},
                 {kRoundaboutLeft, 2.0, {14, 54}},
                 {kRoundaboutRight, -0.8, {50, 10}},
                 {kRoundaboutRight, -1.5, {58, 36}},
                 {kRoundaboutRight, -2.0, {50, 54}},
                 {kDestination, 0, {32, 1}},
                 {kDestinationRingCode, 0, {32, 2}}};
  constexpr int kColumns = 6;
  constexpr int kCell = 72;
  // 6 columns and 3 rows give 18 places for the 17 figures.
  Surface sheet({kColumns * kCell, 3 * kCell}, kMapColor);
  int place = 0;
  for (const auto& [code, exit_angle, tip] : figures) {
    const Surface picture = Pictogram(code, exit_angle);
    EXPECT_NE(picture.GetPixel(tip), kWhite) << "figure " << place;
    DrawContext(sheet).Blit({place % kColumns * kCell, place / kColumns * kCell}, picture);
    ++place;
  }
  SaveScreenshot(sheet, "pictograms");
  // Codes without a figure draw nothing.
  for (const int unused : {0, 6, 19}) EXPECT_FALSE(HasInk(Pictogram(static_cast<ManeuverCode>(unused))));
}

TEST_F(Prompts, WordsStandOverAFlashingMapForTwoAndAHalfSeconds) {
  prompt_.SetMode(VisualNotifications::kText);
  EXPECT_EQ(prompt_.Trigger(kTurnLeft, 500, 1, true), 500);
  int now_ms = 0;
  // The colours change every 750 ms and start swapped: 0 to 749 swapped, 750 to 1499 normal, 1500
  // to 2249 swapped, then normal to the end.
  for (const auto& [at_ms, swapped] : {std::pair{749, true}, {750, false}, {1500, true}, {2500, false}}) {
    // Advances by the difference from the stage before: 749, 1, 750 and 1000 ms.
    clock_.Advance(at_ms - std::exchange(now_ms, at_ms));
    EXPECT_EQ(prompt_.Tick().swap_colors, swapped) << at_ms;
    EXPECT_TRUE(ShowsWords()) << at_ms;
  }
  // At 2501 ms the words are gone.
  clock_.Advance(1);
  EXPECT_FALSE(ShowsWords());
}

TEST_F(Prompts, KeptWordsStayUntilTheNextManeuver) {
  prompt_.SetMode(VisualNotifications::kText);
  // Triggered at 200 instead of 500, the words do not end after two and a half seconds.
  prompt_.Trigger(kTurnLeft, 200, 1, true);
  clock_.Advance(10'000);
  // Clearing for the maneuver that the words belong to leaves them; only another index removes
  // them.
  prompt_.ClearText(1);
  EXPECT_TRUE(ShowsWords());
  prompt_.ClearText(2);
  EXPECT_FALSE(ShowsWords());
}

TEST_F(Prompts, AtTheJunctionOnlyTheSignShowsButEveryModeLetsTheVoiceSpeak) {
  for (const auto mode : {VisualNotifications::kNone, VisualNotifications::kText, VisualNotifications::kSign}) {
    prompt_.SetMode(mode);
    // The distance comes back even with all visual prompts off, so the voice does not depend on
    // the mode.
    EXPECT_EQ(prompt_.Trigger(kTurnLeft, 30, 1, false), 30);
    const VisualPrompt::Frame frame = prompt_.Tick();
    // At 30 m the text mode shows nothing, just like no mode at all.
    EXPECT_EQ(frame.showing, mode == VisualNotifications::kSign ? mode : VisualNotifications::kNone);
    EXPECT_FALSE(frame.swap_colors || ShowsWords());
  }
}

}  // namespace
}  // namespace wendomarix
