/*
 * Lays out and runs a popup of four command rows above a text label. `Create` builds it hidden,
 * and `SetObject` stores the request, colours the rows by what is allowed and focuses the label. A
 * chosen row hides the popup and posts the choice to the parent, while deactivation hides it and
 * clears the marked point on the canvas. Both paths go through the stored request, so `Unbind`
 * empties it to cut them off.
 */
#include "app/cursor/cursor_popup.h"

#include <algorithm>

#include "app/cursor/identify_object.h"
#include "display/map_canvas.h"
#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"

namespace wendomarix {
namespace {

constexpr Color kBackground = Color::FromRgb(0xECECEC);
constexpr Color kAllowedColor = Color::FromRgb(0x0000FF);
constexpr Color kRefusedColor = Color::FromRgb(0x010101);
constexpr int kRowHeight = 20;
constexpr int kLabelTop = 84;
constexpr int kLabelMargin = 5;
// Row i uses this number plus i as its command, and `OnCommand` subtracts it again to find the
// row.
constexpr int kFirstRowCommand = 77'777;

struct Row {
  TextView piece;
  TextView text;
};

/// In the order of `PopupChoice`.
constexpr Row kRows[] = {{u"CONTEXT_NAVIGATE", u"BTN_TXT_NAVIGATE"},
                         {u"CONTEXT_RECALCULATE", u"IDS_CONTEXTMENU_RECALCULATE"},
                         {u"CONTEXT_FAVORITES", u"IDS_COMMANDBAR_TOOLS_FAVORITES"},
                         {u"CONTEXT_SETASORIGIN", u"IDS_SET_AS_ORIGIN"}};

// Puts name and note on one line and the address on the next: "Cafe", house 12, "Main St" and
// "Springfield" give "Cafe", then "# 12, Main St, Springfield". A house number without street and
// city is left out.
Text LabelFor(const AddressRecord& place) {
  Text address;
  if (!place.street.empty() || !place.city.empty()) {
    const Text house = place.house_number.empty() ? Text() : u"# " + place.house_number + u", ";
    address = JoinNonEmpty({house + place.street, place.city}, u", ");
  }
  return JoinNonEmpty({JoinNonEmpty({place.name, place.note}, u", "), address}, u"\r\n");
}

}  // namespace

// In a 240 by 320 client area at the origin, an anchor at (60, 100) gives left 30, top 106, width
// 150 and height 154. An anchor at (200, 200) gives left 80 and top 40, so that the popup ends 30
// to the right of the anchor and 6 above it.
Rect CMapCursorPopup::PlaceBeside(Point anchor, const Rect& client) {
  constexpr int kOverhang = 30;
  constexpr int kLargestSide = 200;
  constexpr int kGap = 6;
  const int width = std::min(client.Width() / 2, kLargestSide - kOverhang);
  const int height = std::min(client.Height() / 2, kLargestSide);

  // It reaches a little past the anchor where the screen has room for that.
  const int left = anchor.x < client.Centre().x
                       ? anchor.x - (anchor.x > kOverhang ? kOverhang : 0)
                       : anchor.x - width - (client.right - anchor.x > kOverhang ? 0 : kOverhang);
  const int top = anchor.y < client.Centre().y ? anchor.y + kGap : anchor.y - height;
  return Rect::At(left, top, width + kOverhang, height - kGap);
}

void CMapCursorPopup::Create(Window& owner, const Rect& screen_bounds, const Font* font) {
  FontStyle bold = StyleOf(font);
  bold.weight = kBoldWeight;
  bold_font_ = Font(bold);
  CreatePopup(&owner, screen_bounds, {.visible = false, .border = true, .top_most = true});
  const Rect client = ClientRect();
  for (int i = 0; i < kRowCount; ++i) {
    // From the second row on, each starts one pixel early and overlaps the row above: the first
    // covers 0 to 20, the second 19 to 40.
    rows_[i].Create(*this, {0, std::max(0, i * kRowHeight - 1), client.right, (i + 1) * kRowHeight});
    rows_[i].SetTapAnywhere(true);
  }
  label_.Create(*this, {kLabelMargin, kLabelTop, client.right - kLabelMargin, client.bottom});
  label_.SetBkColor(kBackground);
  LayoutButtons();
}

// Can be called again to reload pictures and texts, since each row is emptied first. The new texts
// start in the allowed colour, until `SetObject` colours them by `allowed_`.
void CMapCursorPopup::LayoutButtons() {
  for (int i = 0; i < kRowCount; ++i) {
    const SkinPiece icon = LoadStdBitmap(kRows[i].piece);
    rows_[i].RemoveAll();
    rows_[i].AddBitmapKeyed(icon.picture, BarSide::kLeft, kFirstRowCommand + i, icon.key_pixel);
    rows_[i].AddText(GetStdMsgParms(kRows[i].text), BarSide::kLeft, kFirstRowCommand + i, &bold_font_, kAllowedColor);
    rows_[i].Invalidate();
  }
}

void CMapCursorPopup::SetObject(const NavigationRequest& request, bool has_route) {
  request_ = request;
  // In the order of `PopupChoice`. Recalculating needs a route, and a tapped favourite cannot be
  // added to the favourites again.
  allowed_ = {true, has_route, request.destination.kind != kTappedFavoriteKind, true};
  for (int i = 0; i < kRowCount; ++i) {
    rows_[i].SetItemColor(kFirstRowCommand + i, allowed_[i] ? kAllowedColor : kRefusedColor);
    rows_[i].Invalidate();
  }
  label_.SetText(LabelFor(request.destination));
  label_.SetFocus();
}

void CMapCursorPopup::Unbind() {
  // Emptied before hiding, so that an `OnClose` from here on finds no canvas to touch.
  request_ = {};
  Hide();
}

void CMapCursorPopup::OnPaint(DrawContext& context) { context.FillRect(ClientRect(), kBackground); }

void CMapCursorPopup::OnFocus(bool focused) {
  if (focused) Show();
}

void CMapCursorPopup::OnActivate(bool active) {
  if (active) return;
  // Noted only when activation is lost, so `Unbind` and a chosen row do not set it themselves.
  last_deactivation_ = TickCount();
  OnClose();
}

void CMapCursorPopup::OnClose() {
  Hide();
  if (request_.canvas) request_.canvas->ClearMarkedPoint();
}

void CMapCursorPopup::OnCommand(int command) {
  const int row = command - kFirstRowCommand;
  // A refused row stays visible but does nothing when tapped. The range is tested before
  // `allowed_` is indexed.
  if (!request_.canvas || row < 0 || row >= kRowCount || !allowed_[row]) return;
  Hide();
  // Captures copies of the callback and the request, so a later `SetObject` or `Unbind` does not
  // change what is delivered.
  Parent()->Post([choose = on_choice, row, request = request_] { choose(static_cast<PopupChoice>(row), request); });
}

}  // namespace wendomarix
