/*
 * Tests the smaller widgets, mostly on the empty page of the fixture. Widgets report by command
 * numbers, which the page collects in the order of their arrival. What opens a dialog goes through
 * Run, which posts it to the page, so that the test can go on tapping while the dialog is open.
 * The marker test needs no page and draws straight onto a surface.
 */
#include <gmock/gmock.h>

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "ui/drawing_helpers.h"
#include "ui/notify_edit.h"
#include "ui/popup_menu.h"
#include "ui/titled_dialog.h"
#include "ui/zoom_slider.h"
#include "widget_fixture.h"

namespace wendomarix {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using Widgets = WidgetTest;

TEST_F(Widgets, AButtonBarShortensItsLeftTextsAndPostsWhatIsTapped) {
  CButtonBar bar;
  bar.Create(page, {0, 0, 240, 20}, {.border = true});
  bar.AddText(u"i", BarSide::kRight, 7, GetMainFont(), kCaptionColor);
  bar.AddText(u"Inert", BarSide::kLeft, CButtonBar::kInert, GetMainFont(), kBlack);
  bar.AddShadowText(u"A text that is a good deal too long for the bar", BarSide::kLeft, 8, GetMainFont(), kBlack,
                    kWhite);
  user.Advance(0);
  EXPECT_THAT(user.Texts(), Contains(EndsWith("...")));
  // The long text is found by its beginning, since its end has been cut off.
  for (const char* text : {"i", "Inert", "A text"}) user.Tap(text);
  bar.SetTapAnywhere(true);
  user.Tap("Inert");
  // The inert text posts nothing at first. Once taps count anywhere on the bar, the same tap posts
  // 7.
  EXPECT_THAT(page.commands, ElementsAre(7, 8, 7));
}

TEST_F(Widgets, AnIconMenuReturnsAndPostsItsChoiceButNotItsClosing) {
  CPopupMenuDlg menu(&page);
  menu.SetBackground(GetMenuBackgroundBitmap());
  menu.SetCellBitmap(GetMenuItemBitmap());
  menu.SetCloseBitmap(LoadStdBitmap(u"MENU_BUTTON_OK"));
  menu.SetTitle(u"Menu", GetMainFont(), {10, 10}, kWhite);
  menu.SetItemFont(GetSmallFont());
  for (int i = 0; i < 8; ++i)
    menu.AddItem(1800 + i, LoadStdBitmap(u"MENU_BUTTON_MAP"), i == 4 ? u"Recent places" : u"Map");
  menu.AddItem(1809, {}, u"Incomprehensibilities");
  std::vector<int> results;
  // The result is added only when the menu closes, so show() returns while the menu is still open.
  const auto show = [&] { Run([&] { results.push_back(menu.DoModal()); }); };

  user.TapPanelToggle();
  show();
  EXPECT_FALSE(IsInputPanelUp());
  EXPECT_THAT(user.Texts(), Contains(EndsWith("..")));
  user.Screenshot("icon-menu");
  user.Tap("Recent places");
  // The menu lowered the panel while it was open and has to raise it again.
  EXPECT_TRUE(IsInputPanelUp());
  show();
  user.Tap(menu.ToScreen({menu.ClientRect().right - 5, 5}));
  // "Recent places" is item 4, hence 1804. Closing by the corner returns a cancel, which must not
  // reach the page as a command.
  EXPECT_THAT(results, ElementsAre(1804, kDialogCancel));
  EXPECT_THAT(page.commands, ElementsAre(1804));
}

class SearchPage : public CTitledDlg {
 public:
  explicit SearchPage(Window* parent) : CTitledDlg(parent, true, GetStdControlHeight(), GetMainFont()) {
    CaptionText() = u"Search";
  }

  CNotifyEdit edit;
  int changes = 0;
  int laid_out_height = 0;

 private:
  int CreateControls(const Rect& rect) override {
    // The base class returns where its own controls end, and the edit field starts there. Its
    // lower edge is returned in turn as the new end.
    edit.stored_rect = Rect::At(0, CTitledDlg::CreateControls(rect), rect.right, CaptionHeight());
    edit.Create(*this, [this] { ++changes; }, {.upper_case = true});
    LaidOut() = true;
    return edit.stored_rect.bottom;
  }
  std::optional<int> LayoutControls(const Rect& rect) override {
    laid_out_height = rect.Height();
    return CTitledDlg::LayoutControls(rect);
  }
};

TEST_F(Widgets, ATitledDialogFollowsLocksAndRestoresTheInputPanel) {
  SearchPage search(&page);
  Run([&] { search.DoModal(); });
  EXPECT_EQ(search.laid_out_height, 188);
  search.edit.SetTextQuiet(u"mill");
  user.Type("b");
  EXPECT_EQ(search.edit.GetText(), u"MILLB");
  // Only the typed letter counts, because SetTextQuiet gives no notice.
  EXPECT_EQ(search.changes, 1);
  user.Screenshot("titled-dialog");

  user.TapPanelToggle();
  // Without the panel the dialog has 81 pixels more, 269 instead of 188.
  EXPECT_EQ(search.laid_out_height, 269);
  // While this lock holds, the toggle must not bring the panel up.
  search.SipLock() = PanelLock::kDown;
  user.TapPanelToggle();
  EXPECT_FALSE(IsInputPanelUp());
  search.SipLock() = PanelLock::kNone;
  user.TapPanelToggle();
  user.TapOk();
  // The panel was raised again just before OK, but it was down before the dialog opened, and that
  // state returns.
  EXPECT_FALSE(IsInputPanelUp());
}

TEST_F(Widgets, TheZoomSliderStepsOnTapsAndReportsADragAtItsEnd) {
  CZoomSlider slider;
  slider.Create(page, {220, 0, 240, 200}, 777);
  user.Advance(0);
  slider.SetPos(slider.GetRange() / 2);
  const int middle = slider.GetPos();
  user.Screenshot("zoom-slider");
  user.Tap(slider.ToScreen({5, 5}));
  EXPECT_EQ(slider.GetPos(), middle + 1);
  user.Tap(slider.ToScreen({5, 160}));
  // A tap near the top moves by one step, a tap on the track further down by eight.
  EXPECT_EQ(slider.GetPos(), middle + 1 - 8);

  // The taps above have posted commands of their own.
  page.commands.clear();
  user.Press(slider.ToScreen({5, 107}));
  user.MoveTo(slider.ToScreen({-50, 60}));
  // The drag goes on although the pointer has left the slider.
  user.MoveTo(slider.ToScreen({-50, -10}));
  // A position set during a drag must not disturb it: the slider ends near middle + 40, and the
  // command comes once, on release.
  slider.SetPos(0);
  EXPECT_TRUE(page.commands.empty());
  user.Release({});
  EXPECT_NEAR(slider.GetPos(), middle + 40, 1);
  EXPECT_THAT(page.commands, ElementsAre(777));
}

TEST_F(Widgets, AFlashMessageIsSeenWhileTheProgramWaits) {
  const Tick start = TickCount();
  Run([this] {
    FlashMessage(page, {20, 20, 220, 50}, u"No route", {.colors = {kWhite, kBlack}, .duration_ms = 1500, .beep = true});
  });
  // The message is gone by now, so the test asks for the texts seen in the meantime.
  EXPECT_THAT(user.TakeTextsSeen(), Contains("No route"));
  EXPECT_EQ(TicksSince(start), 1500u);
  EXPECT_EQ(user.Beeps(), 1);
}

TEST(Markers, AreCutAtTheEdgeOfTheView) {
  Surface marker({16, 2}, kBlack);
  marker.SetPixel({}, kWhite);
  Surface screen({40, 2}, kWhite);
  DrawContext context(screen);
  // With its column 8 placed at x = 10, the marker would cover 2 to 17. The view starts at 10,
  // which leaves the 8 pixels from 10 to 17.
  DrawMarker(context, marker, {8, 0}, {10, 0}, {10, 0, 30, 2});
  EXPECT_EQ(std::ranges::count(screen.Row(1), kBlack.ToPixel()), 8);
  EXPECT_EQ(screen.GetPixel({9, 1}), kWhite);
}

}  // namespace
}  // namespace wendomarix
