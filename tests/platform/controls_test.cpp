/*
 * Drives a ControlsDialog the way a user would, by taps on visible texts, keys and drags, and then
 * reads the state of its controls. The fixture starts the dialog before each test body, so the
 * steps act on a page that is already open.
 */
#include <gmock/gmock.h>

#include "controls_dialog.h"
#include "platform/gui/screen.h"
#include "support/ui_driver.h"

namespace wendomarix {
namespace {

using ::testing::ElementsAre;

class Controls : public ::testing::Test {
 protected:
  Controls() {
    user.Start([this] { dialog.DoModal(); });
  }

  // The dialog is declared before the driver that runs it, so it is destroyed after it.
  ControlsDialog dialog;
  UiDriver user;
};

TEST_F(Controls, RadioGroupsFollowTheOrderOfCreation) {
  // Quickest is tapped between the two units and stays checked, while Kilometres takes the mark
  // from Miles.
  for (const char* text : {"Miles", "Quickest", "Kilometres", "Automatic zoom"}) user.Tap(text);
  EXPECT_FALSE(dialog.miles.IsChecked());
  EXPECT_TRUE(dialog.kilometres.IsChecked() && dialog.quick.IsChecked() && dialog.check.IsChecked());
  user.Screenshot("controls");
  user.Drag(user.Where("Automatic zoom").Centre(), {5, 250});
  EXPECT_TRUE(dialog.check.IsChecked()) << "a press that slides off does nothing";
}

TEST_F(Controls, BothKeyboardsTypeIntoTheFocusedEdit) {
  int changes = 0;
  dialog.edit.on_change = [&] { ++changes; };
  user.Type("stx");
  user.PressKey(Key::kBackspace);
  user.TapPanelToggle();
  EXPECT_EQ(dialog.ScreenBounds().bottom, InputPanelRect().top);
  user.Tap("äéñ");
  user.Tap("ä");
  user.Tap("d");
  user.PressKey(Key::kHome);
  user.Type("1 ");
  EXPECT_EQ(dialog.edit.GetText(), u"1 STÄD");
  // Three letters, one backspace, "ä", "d" and the two characters of "1 " make eight. The key that
  // shows the accented letters and Home change no text.
  EXPECT_EQ(changes, 8);
  user.Screenshot("controls-keyboard");
}

TEST_F(Controls, ListsAndTextsScroll) {
  // The tap opens the list, and eight steps down from COM1 reach COM9, which scrolls COM8 into
  // view for the tap.
  user.Tap("COM1");
  user.PressKey(Key::kDown, 8);
  user.Screenshot("controls-list");
  user.Tap("COM8");
  EXPECT_EQ(dialog.list.Selection(), 7);

  EXPECT_FALSE(user.Shows("five"));
  const Rect notes = dialog.notes.ScreenBounds();
  user.Tap({notes.right - 5, notes.bottom - 5}, 1000);
  EXPECT_TRUE(user.Shows("five"));
  EXPECT_FALSE(user.Shows("one"));
}

TEST_F(Controls, TheTrackBarPagesAndDrags) {
  const Rect bar = dialog.track.ScreenBounds();
  // A tap beside the thumb moves it one page of 10 towards the stylus, not to the middle of the
  // bar. The drag then starts on the thumb at its new place and ends far to the right, where the
  // position stops at 100.
  user.Tap(bar.Centre());
  EXPECT_EQ(dialog.track.Position(), 10);
  user.Drag({bar.left + 27, bar.Centre().y}, {500, 0});
  EXPECT_EQ(dialog.track.Position(), 100);
}

TEST_F(Controls, MenusAndBoxesIgnoreWhatIsGreyedOrOutside) {
  user.Tap("Navigate");
  user.Tap("Tools");
  user.Screenshot("controls-menu");
  // The greyed entry sends nothing and leaves the menu open, so Rename can still be tapped.
  user.Tap("Remove");
  user.Tap("Rename");
  user.Tap("Tools");
  // The first tap on Ask is outside the open menu and only closes it; the second one presses the
  // button. With the box open, the tap on the dialog's own OK has no effect either, so Yes can
  // still be answered.
  user.Tap("Ask");
  user.Tap("Ask");
  user.Screenshot("controls-box");
  user.TapOk();
  user.Tap("Yes");
  using enum ControlsDialog::Command;
  EXPECT_THAT(dialog.commands, ElementsAre(kTools, kRename, kTools, kAsk));
  EXPECT_EQ(dialog.answer, Answer::kYes);
  user.TapOk();
  EXPECT_FALSE(user.IsRunning());
}

}  // namespace
}  // namespace wendomarix
