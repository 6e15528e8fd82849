/*
 * Checks which names and road numbers reach the screen, by recording texts as they are drawn and
 * asking where they are still legible. The fixture switches the recording on and off, and Boxes
 * turns the recorded copies into one box per label. The two plain tests at the end cover the label
 * store and the occupancy grid without a canvas.
 */
#include "canvas_fixture.h"
#include "display/labels/map_labels.h"
#include "display/occupancy_grid.h"
#include "support/map_messages.h"

namespace wendomarix {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Labels : public CanvasTest {
 protected:
  Labels() { DrawnTexts::SetEnabled(true); }
  // The switch is static, so it must not stay on for the tests that follow.
  ~Labels() override { DrawnTexts::SetEnabled(false); }

  /// Where a text stands on the screen. The copies that make up its halo count as one.
  std::vector<Rect> Boxes(TextView text) const {
    std::vector<Rect> boxes;
    for (const DrawnText& drawn : screen_.Texts().All()) {
      // The halo's copies overlap, so a box that meets one already kept belongs to the same label.
      const auto overlaps = [&](const Rect& box) { return !box.Intersection(drawn.box).IsEmpty(); };
      if (drawn.text == text && drawn.IsLegibleOn(screen_) && std::ranges::none_of(boxes, overlaps)) {
        boxes.push_back(drawn.box);
      }
    }
    return boxes;
  }
};

TEST_F(Labels, ANameIsNotRepeatedNearbyAndNeverCoversAnother) {
  Load("A-B\n\n\nC-D\n\n\nE-F\n\nG-H\n\n\nI-J", {{"AB", Named(kResidential, "Elm")},
                                                 {"CD", Named(kResidential, "Elm")},
                                                 {"EF", Named(kPrimary, "Oak")},
                                                 {"GH", Named(kResidential, "Ash")},
                                                 {"IJ", Named(kResidential, "Exit 5")}});
  // The two Elm roads lie three rows apart and share one label, while Oak and Ash, two rows apart,
  // both have room. At 168 only Oak is left of those two.
  LookAt('E', 42);
  EXPECT_THAT(Boxes(u"Elm"), SizeIs(1));
  EXPECT_THAT(Boxes(u"Oak"), SizeIs(1));
  EXPECT_THAT(Boxes(u"Ash"), SizeIs(1));
  EXPECT_THAT(Boxes(u"Exit 5"), IsEmpty());

  LookAt('E', 168);
  EXPECT_THAT(Boxes(u"Oak"), SizeIs(1)) << "the road drawn last is named first";
  EXPECT_THAT(Boxes(u"Ash"), IsEmpty());
}

TEST_F(Labels, RunUpwardAlongASteepRoadUnlessTheyAreShort) {
  Load("A    C\n\nB    D", {{"AB", Named(kResidential, "Church Lane")}, {"CD", Named(kResidential, "Elm")}});
  LookAt('B', 42);
  EXPECT_GT(Boxes(u"Church Lane").at(0).Height(), Boxes(u"Church Lane").at(0).Width());
  // Elm's road is just as steep, but its short name stays level, over the middle of the road.
  const Rect small = Boxes(u"Elm").at(0);
  EXPECT_LT(small.Height(), small.Width());
  EXPECT_TRUE(small.Contains(ScreenOf(map_->Between('C', 'D'))));

  view_.font.scale = {2, 1};
  Frame();
  EXPECT_EQ(Boxes(u"Elm").at(0).Height(), 2 * small.Height());
}

TEST_F(Labels, ShowARoadsNumberFromAfarAndTheNamesOfTowns) {
  Load("A--B\n\n\n\n\n\n\n\n\n\nt", {{"AB", Named(kPrimary, "High Street").With("ref", "A12")}},
       {{'t', Town("Millbrook")}}, {.metres_per_character = 100});
  // 1000 is the last zoom with the street's name; one more and its number takes over.
  LookAt('A', 1000);
  EXPECT_THAT(Boxes(u"High Street"), SizeIs(1));
  EXPECT_THAT(Boxes(u"Millbrook"), SizeIs(1));
  LookAt('A', 1001);
  EXPECT_THAT(Boxes(u"High Street"), IsEmpty());
  EXPECT_THAT(Boxes(u"A12"), SizeIs(1));
}

TEST(LabelStore, GrantsRoomToTwentyFivePagesAndSaysSoOnce) {
  MapMessages messages;
  std::vector<PageDesc> pages(26);
  for (std::uint32_t code = 0; code < pages.size(); ++code) pages[code].code = code;
  CERkMapLabels labels(pages, {100, 100});
  for (const PageDesc& page : pages) {
    labels.SetCurrentPage(page.code);
    // Both ends of 0 to 100 count as inside, so two of the four points are kept. The page with
    // code 25 is the twenty-sixth and keeps none, with one message for four attempts.
    for (const Point position : {Point{0, 0}, {100, 100}, {-1, 0}, {0, 101}}) labels.AddLabel({position});
    EXPECT_THAT(labels.GetLabels(), SizeIs(page.code < 25 ? 2 : 0));
  }
  EXPECT_FALSE(labels.SetCurrentPage(99));
  EXPECT_THAT(messages.Take(), testing::ElementsAre("RkMapLabels Error: Too many labels!",
                                                    "SetCurrentPage Error: Page code not found!"));
}

TEST(OccupancyGrid, TakesNegativeSizesAndIgnoresWhatLiesOutside) {
  COccupancyGrid grid;
  grid.Allocate({80, 80});
  // Negative sizes reach back from the corner, so this covers 5 to 9 both ways.
  grid.SetRect({10, 10}, {-5, -5});
  grid.SetRect({18, 0}, {5, 1});
  EXPECT_TRUE(grid.TestRect({5, 5}, {1, 1}));
  EXPECT_TRUE(grid.TestRect({9, 9}, {1, 1}));
  // Starts right of the first area and below the row of the second; what juts beyond the grid
  // counts as free.
  EXPECT_FALSE(grid.TestRect({10, 1}, {100, 100}));
  // Ends at column 4, just short of the first area.
  EXPECT_FALSE(grid.TestRect({-50, -50}, {55, 100}));
}

}  // namespace
}  // namespace wendomarix
