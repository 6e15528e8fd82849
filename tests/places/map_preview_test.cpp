/*
 * Drags and key presses on the map that Show opens for a recent destination, measured by where
 * that place appears on screen.
 */
#include "place_fixture.h"
#include "places/recent/history_dialog.h"

namespace wendomarix {
namespace {

class MapPreview : public PlaceTest {
 protected:
  static constexpr Point kStart{60, 200};

  MapPreview() {
    AddToHistory(Place(u"Dock", 'D', 'K'));
    canvas_.SetScale(168);
    Open<CHistoryDlg>(PlaceMode::kMain);
    Tap("Show");
  }

  Point PlaceOnScreen() const { return canvas_.GeoToScreen(request_.destination.point.point)->point; }
};

TEST_F(MapPreview, ADragPansAndAShakyTapDoesNot) {
  const Point before = PlaceOnScreen();
  // Ten pixels each way still count as a tap, 50 pixels as a drag.
  user_.Drag(kStart, kStart + Point{10, -10});
  EXPECT_EQ(PlaceOnScreen(), before);

  user_.Drag(kStart, kStart + Point{50, 0});
  EXPECT_NEAR(PlaceOnScreen().x, before.x + 50, 1);
  EXPECT_NEAR(PlaceOnScreen().y, before.y, 1);
  EXPECT_FALSE(canvas_.View().dragging);
}

TEST_F(MapPreview, TheKeysTurnAndZoom) {
  // Each press turns by 45 degrees: four make 180, eight wrap round to 0, and one to the right
  // from 0 gives 315.
  user_.PressKey(Key::kLeft, 4);
  EXPECT_EQ(canvas_.View().angle_deg, 180);
  user_.PressKey(Key::kLeft, 4);
  EXPECT_EQ(canvas_.View().angle_deg, 0);
  user_.PressKey(Key::kRight);
  EXPECT_EQ(canvas_.View().angle_deg, 315);
  user_.PressKey(Key::kDown);
  EXPECT_GT(canvas_.GetZoom(), 168U);
}

}  // namespace
}  // namespace wendomarix
