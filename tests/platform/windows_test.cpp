/*
 * Checks the order in which windows receive events and which events they do not receive. A Probe
 * writes each event into a list as text; a test drives the user or runs a task inside the main
 * dialog, then takes the list and compares it. A second Probe, owned by the first, serves as the
 * dialog on top.
 */
#include <gmock/gmock.h>

#include "platform/gui/controls/control.h"
#include "platform/gui/screen.h"
#include "support/ui_driver.h"

namespace wendomarix {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Notes what happens to it.
class Probe : public Dialog {
 public:
  using Dialog::Dialog;

  // Hands over the events so far and leaves the list empty, so a test sees just what happened
  // since the last call.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  Label child;

 private:
  void OnSize() override { events.push_back("size " + std::to_string(ClientRect().Height())); }
  void OnInit() override {
    events.emplace_back("init");
    child.Create(*this, {0, 0, 100, 20});
  }
  void OnPaint(DrawContext& /*context*/) override { events.emplace_back("paint"); }
  // "too late" would mean that the child was already gone when its parent heard of its own end.
  void OnDestroy() override { events.emplace_back(child.Exists() ? "destroy" : "too late"); }
  void OnTimer(int id) override { events.push_back("timer " + std::to_string(id)); }
  void OnStylusDown(Point /*point*/) override { events.emplace_back("down"); }
  void OnStylusMove(Point /*point*/) override { events.emplace_back("move"); }
  void OnStylusUp(Point /*point*/) override { events.emplace_back("up"); }
};

class Windows : public ::testing::Test {
 protected:
  Windows() {
    user.Start([this] { result = main.DoModal(); });
  }

  // Runs the task within the dialog's message loop. A task that opens a modal dialog is still
  // waiting in it when this returns, so the test can go on to drive that dialog.
  void Run(std::function<void()> task) {
    main.Post(std::move(task));
    user.Advance(0);
  }

  Probe main;
  Probe inner{&main};
  int result = 0;
  UiDriver user;
};

TEST_F(Windows, ADialogIsSizedThenInitialisedAndDestroyedBeforeItsChildren) {
  user.PressKey(Key::kEscape);
  EXPECT_THAT(main.events, ElementsAre("size 268", "init", "paint", "destroy"));
  EXPECT_EQ(result, kDialogCancel);
}

TEST_F(Windows, ACoveredDialogGetsTimersButNoInputOrPaints) {
  Run([this] { inner.DoModal(); });
  main.Take();
  main.SetTimer(1, 400);
  main.Invalidate();
  user.Tap({50, 100}, 400);
  EXPECT_THAT(main.Take(), ElementsAre("timer 1"));
  user.PressKey(Key::kEnter);
  // The paint asked for while the dialog was covered was held back, not lost, and comes once the
  // inner dialog closes.
  EXPECT_THAT(main.Take(), ElementsAre("paint"));
  EXPECT_TRUE(main.HasFocus());
}

TEST_F(Windows, TimersAreReplacedAndNeverPileUp) {
  main.Take();
  main.SetTimer(1, 10);
  main.SetTimer(1, 100);
  // The second SetTimer replaces the first. Ten periods of 100 pass while the task keeps the loop
  // busy, yet one event comes of them.
  Run([] { Sleep(1050); });
  EXPECT_THAT(main.Take(), ElementsAre("timer 1"));
  Run([this] {
    // The timer is due again by the end of this sleep, but killing it also takes back the event
    // not yet delivered.
    Sleep(100);
    EXPECT_TRUE(main.KillTimer(1));
    EXPECT_FALSE(main.KillTimer(1));
  });
  EXPECT_THAT(main.Take(), IsEmpty());
}

TEST_F(Windows, AStylusHasNoHoverAndLeavesAWindowUnlessCaptured) {
  main.Take();
  user.MoveTo({50, 100});
  user.Press({50, 100});
  user.MoveTo({50, 30});
  // The move just before sent nothing, as the stylus had left the dialog's own area. With the
  // capture set, the release there still reaches it.
  main.SetCapture();
  user.Release({50, 30});
  EXPECT_THAT(main.Take(), ElementsAre("down", "up"));
}

TEST_F(Windows, DrawingOutsideAPaintIsSeenAndSurvivesAPopup) {
  Run([this] {
    main.Draw().DrawText(u"Searching", Point{90, 130});
    Sleep(500);
    // OnPaint draws nothing, so when the box closes this text can come back only from pixels that
    // were kept.
    main.Draw().DrawText(u"Found it!!", Point{90, 130});
    ShowMessageBox(u"Done", u"Search");
  });
  EXPECT_THAT(user.TakeTextsSeen(), Contains("Searching"));
  EXPECT_FALSE(user.Shows("Found"));
  user.Tap("OK");
  EXPECT_TRUE(user.Shows("Found"));
  EXPECT_THAT(user.TakeMessageBoxes(), ElementsAre("Search Done"));
}

TEST_F(Windows, ADialogLearnsOfAPanelChangeMadeAboveIt) {
  // The panel takes 80 from the height, 268 to 188. It goes down when the inner dialog opens, and
  // main hears of it with "size 268".
  user.TapPanelToggle();
  EXPECT_THAT(main.Take(), Contains("size 188"));
  Run([this] { inner.DoModal(); });
  EXPECT_FALSE(IsInputPanelUp());
  user.TapOk();
  EXPECT_THAT(main.Take(), Contains("size 268"));
}

TEST_F(Windows, TheLastMessageBoxSilencesAllOtherWindows) {
  main.Take();
  main.SetTimer(1, 100);
  Run([this] {
    // A paint and a timer are both waiting when the last box opens, and neither may arrive behind
    // it.
    main.Invalidate();
    ShowLastMessageBox(u"No memory", u"Error:");
  });
  user.Advance(1000);
  EXPECT_TRUE(user.Shows("No memory"));
  EXPECT_THAT(main.Take(), IsEmpty());
}

TEST_F(Windows, TheCloseBoxAsksTheMainWindow) {
  Run([this] { inner.DoModal(); });
  user.RequestClose();
  EXPECT_TRUE(main.IsEnding());
  EXPECT_FALSE(inner.IsEnding());
}

}  // namespace
}  // namespace wendomarix
