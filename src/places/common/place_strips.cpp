/*
 * Fills the bars of the place dialogs with texts and skin pictures. Each setter empties its bar,
 * adds the new items and invalidates it, so a call replaces the whole content. MessageStrip builds
 * on TextStrip and uses a timer to hide itself again.
 */
#include "places/common/place_strips.h"

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"

namespace wendomarix {
namespace {

constexpr Color kActiveTabColor = Color::FromRgb(0x37821D);
constexpr int kMessageTimer = 1;

void AddTab(CButtonBar& bar, const Tab& tab) {
  // Starts from the main font's style, so that a link differs from the other looks by its
  // underline alone.
  FontStyle style = StyleOf(GetMainFont());
  style.underline = tab.look == TabLook::kLink;
  const Font font(style);
  const Text& text = GetStdMsgParms(tab.key);
  if (tab.look == TabLook::kActive) {
    bar.AddShadowText(text, BarSide::kLeft, tab.command, &font, kActiveTabColor, kCaptionColor);
  } else {
    const Color color = tab.look == TabLook::kActiveFlat ? kActiveTabColor : kCaptionColor;
    bar.AddText(text, BarSide::kLeft, tab.command, &font, color);
  }
}

}  // namespace

void AddSkinPiece(CButtonBar& bar, TextView key, BarSide side, int command) {
  SkinPiece piece = LoadStdBitmap(key);
  bar.AddBitmapKeyed(std::move(piece.picture), side, command, piece.key_pixel);
}

void TabStrip::SetTabs(const std::vector<Tab>& tabs) {
  RemoveAll();
  for (const Tab& tab : tabs) {
    // The first tab is told by its address, which needs the loop to take tabs by reference. Three
    // tabs get two separators.
    if (&tab != &tabs.front()) AddSkinPiece(*this, u"MENU_ADDRESS_SEPARATOR", BarSide::kLeft, tab.separator_command);
    AddTab(*this, tab);
  }
  Invalidate();
}

void InfoStrip::SetInfo(TextView text, int command, Color color) {
  RemoveAll();
  AddSkinPiece(*this, u"INFO_MID", BarSide::kRight, command);
  AddText(text, BarSide::kLeft, command, GetMainFont(), color);
  Invalidate();
}

void TextStrip::SetLine(TextView text, int command, Color color) {
  RemoveAll();
  AddText(text, BarSide::kLeft, command, GetMainFont(), color);
  Invalidate();
}

void MessageStrip::Flash(TextView text, int command) {
  SetLine(text, command, kRefusalColor);
  Show();
  // Set under the same id each time, so a second message does not add a second timer.
  SetTimer(kMessageTimer, kDurationMs);
}

void MessageStrip::OnTimer(int id) {
  // One tick ends the message, so the timer must not go on.
  KillTimer(id);
  Hide();
}

}  // namespace wendomarix
