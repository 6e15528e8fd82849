/*
 * Gives the place dialogs their common frame: two strips at the top, the views, a map preview, and
 * the command bar with its actions. `OnCommand` passes a command to `HandleCommand`, and actions
 * that need a destination first go through `UseSelection`, which makes the selection the request's
 * destination. They then end the dialog through `Close`, switch to the map, or open another dialog
 * with `RunChild`. The preview draws on the canvas of the shared request, so `RunChild` and
 * `LayoutControls` keep it hidden while a full-screen child is open.
 */
#include "places/common/place_dialog.h"

#include <utility>

#include "display/map_canvas.h"
#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "places/common/pickers.h"
#include "places/common/place_info_dialog.h"

namespace wendomarix {
namespace {

/// The cells of the usual command bar's strip.
enum BarImage { kNavigateImage, kShowImage, kToolsImage, kSetImage, kCancelImage };

}  // namespace

PlaceDialog::PlaceDialog(Window* parent, NavigationRequest& request, const Setup& setup)
    : CTitledDlg(parent, setup.panel_up, GetStdControlHeight(), GetMainFont()), request_(request), setup_(setup) {}

int PlaceDialog::DoModal() {
  const int answer = CTitledDlg::DoModal();
  // Runs after the modal loop however the dialog ended, and before the caller gets the answer.
  OnClosed();
  return answer;
}

int PlaceDialog::RunChild(Dialog& child) {
  const bool panel_was_up = IsInputPanelUp();
  // A child that covers this dialog may take the canvas's view over, and must not have it drawn from here meanwhile.
  if (child.Kind() == DialogKind::kFullScreen) preview_.SetShown(false);
  // The former child is kept and put back afterwards, so nested runs leave `child_` as they found
  // it.
  Dialog* const outer_child = std::exchange(child_, &child);
  const int answer = child.DoModal();
  child_ = outer_child;
  ShowInputPanel(panel_was_up);
  // Showing the preview again also takes the view back with this dialog's own rectangle and angle,
  // whatever the child did to them.
  preview_.SetShown(ShowsPreview());
  return answer;
}

int PlaceDialog::CreateControls(const Rect& rect) {
  const int top = CTitledDlg::CreateControls(rect);
  tabs_.Create(*this, {}, {.border = true});
  info_.Create(*this, {}, {.border = true});
  preview_.Create(request_, *this);
  CreateViews();
  // Set only when the controls and views exist, because `FocusView` relies on it before it touches
  // them.
  LaidOut() = true;
  return top;
}

std::optional<int> PlaceDialog::LayoutControls(const Rect& rect) {
  const std::optional<int> top = CTitledDlg::LayoutControls(rect);
  if (!top) return std::nullopt;
  tabs_.Move(StripRect(0));
  info_.Move(StripRect(1));
  preview_.Move(BelowStrips(2));
  LayoutViews(rect);
  // A layout that happens while a child is open must not bring the preview back; `RunChild` does
  // that once the child has closed.
  preview_.SetShown(ShowsPreview() && !child_);
  UpdateCommandBarButtons();
  FocusView();
  return top;
}

Rect PlaceDialog::StripRect(int row) const {
  // One pixel higher than the caption, so that neighbouring strips overlap by their border: at a
  // caption height of 20, row 0 covers 0 to 21 and row 1 covers 20 to 41.
  return Rect::At(0, row * CaptionHeight(), ClientRect().Width(), CaptionHeight() + 1);
}

Rect PlaceDialog::BelowStrips(int rows) const {
  return {0, rows * CaptionHeight(), ClientRect().right, ClientRect().bottom};
}

void PlaceDialog::SetMapShown(bool shown) {
  map_shown_ = shown;
  // The panel goes away before the new layout is made, not after it.
  if (shown) ShowInputPanel(false);
  Relayout();
}

void PlaceDialog::FocusView() {
  if (LaidOut()) (map_shown_ ? preview_ : VisibleView()).SetFocus();
}

void PlaceDialog::SetupCommandBar() { Bar().SetImages(LoadStdBitmapPiece(setup_.bar_images)); }

std::vector<CommandButton> PlaceDialog::UsualButtons(const UsableButtons& usable) const {
  // A picker offers only set and cancel, and its set button is usable under the same condition as
  // the navigate button elsewhere.
  if (!IsPicker()) return MainButtons(usable);
  return {{kSet, GetStdMsgParms(u"IDS_COMMANDBAR_TOOLS_SET"), kSetImage, usable.navigate},
          {kCancel, GetStdMsgParms(u"BTN_TXT_CANCEL"), kCancelImage}};
}

std::vector<CommandButton> PlaceDialog::MainButtons(const UsableButtons& usable) {
  CommandButton tools = ToolsButton(kToolsImage);
  tools.enabled = usable.tools;
  return {{kNavigate, GetStdMsgParms(u"BTN_TXT_NAVIGATE"), kNavigateImage, usable.navigate},
          ShowButton(usable.show),
          tools};
}

CommandButton PlaceDialog::ShowButton(bool enabled) {
  return {kShow, GetStdMsgParms(u"BTN_TXT_SHOW"), kShowImage, enabled};
}

CommandButton PlaceDialog::ToolsButton(int image) {
  return {.command = kTools, .text = GetStdMsgParms(u"IDS_COMMANDBAR_THIRD"), .image = image, .drop_down = true};
}

void PlaceDialog::OnCommand(int command) {
  // A command that arrives once the dialog is ending is dropped, so no action runs twice or opens
  // a child on the way out.
  if (IsEnding()) return;
  HandleCommand(command);
  FocusView();
}

void PlaceDialog::HandleCommand(int command) {
  switch (command) {
    case kNavigate:
      return Navigate();
    case kShow:
      return ShowOnMap();
    case kTools:
      return ShowPopupMenu(*this, ToolsMenu(), Bar().ButtonRect(kTools).TopLeft());
    case kAddToFavorites:
      return AddToFavorites();
    case kSetAsOrigin:
      return SetAsOrigin();
    case kSet:
      return Pick();
    case kCancel:
      return OnCancel();
    case kInfo:
      return ShowInfo();
    default:
      return;
  }
}

void PlaceDialog::OnOk() { IsPicker() ? Pick() : Close(PlaceResult::kClosed); }

void PlaceDialog::OnClose() {
  // The child's modal loop runs inside this dialog's own, so it is asked to close first. A child
  // that is itself a place dialog passes the request on to its own child.
  if (child_) child_->SendClose();
  EndDialog(kDialogCancel);
}

void PlaceDialog::Close(PlaceResult result) {
  // The first result stands: a later call while the dialog is ending does not replace it.
  if (!IsEnding()) result_ = result;
  EndDialog(kDialogOk);
}

void PlaceDialog::Navigate() {
  if (UseLocatedSelection()) Close(PlaceResult::kNavigate);
}

void PlaceDialog::ShowOnMap() {
  if (UseSelection()) SetMapShown(true);
}

void PlaceDialog::AddToFavorites() {
  if (UseSelection()) AddDestinationToFavorites();
}

void PlaceDialog::AddDestinationToFavorites() {
  // Without a result the place was not stored and this dialog stays open. Any result closes it
  // too, even when the favourites were merely closed.
  if (const auto result = AddFavorite(request_, [this](Dialog& child) { RunChild(child); })) Close(*result);
}

void PlaceDialog::SetAsOrigin() {
  const std::optional<GeoPoint> point = SelectedPoint();
  if (!point) return;
  request_.canvas->SetCurrentPosition(*point);
  request_.SetStart(*point, {.centre_view = true});
  preview_.Invalidate();
}

// Without a usable selection the picker still ends, but as closed, which its opener sees as
// nothing picked.
void PlaceDialog::Pick() { Close(UseSelection() ? PlaceResult::kPicked : PlaceResult::kClosed); }

void PlaceDialog::ShowInfo() {
  if (UseSelection()) ShowDestinationInfo();
}

bool PlaceDialog::UseSelection() {
  // With the list showing, the selection has yet to become the destination. With the map showing,
  // the destination is taken as it stands and the view is only centred on it.
  if (!map_shown_) return ApplyDestination();
  request_.canvas->View().centre = request_.destination.point.point;
  return true;
}

bool PlaceDialog::UseLocatedSelection() {
  if (!UseSelection()) return false;
  // For a place without a located point the user sees its details, and the false result keeps
  // `Navigate` from closing the dialog.
  if (!request_.destination.point.located) ShowDestinationInfo();
  return request_.destination.point.located;
}

void PlaceDialog::ShowDestinationInfo() {
  CPlaceInfoDlg popup(this, FormatAddressRecord(request_.destination));
  RunChild(popup);
}

}  // namespace wendomarix
