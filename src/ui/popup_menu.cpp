/*
 * Runs a menu of picture buttons as a modal dialog on a background bitmap. Painting lays the items
 * out in a grid and stores each one's cell, and a touch is later looked up in those cells. The
 * touch records the command and ends the dialog; `DoModal` then posts the command to the owner and
 * returns it. The input panel is kept down while the menu is open, and afterwards put back as it
 * was.
 */
#include "ui/popup_menu.h"

#include "platform/gui/screen.h"

namespace wendomarix {
namespace {

/// The grid's distance from each edge of the background, and a cell's picture's from each edge of the cell.
constexpr Rect kGridMargins{6, 35, 9, 3};
constexpr Rect kCellMargins{3, 1, 3, 4};

// `margins` holds four distances, not corners: a background of 200 by 200 with the grid's margins
// leaves 6, 35 to 191, 197.
Rect Within(const Rect& rect, const Rect& margins) {
  return {rect.left + margins.left, rect.top + margins.top, rect.right - margins.right, rect.bottom - margins.bottom};
}

struct Grid {
  int columns;
  int rows;
};

// Up to four cells stand in two columns, more in three: five or six take two rows, and seven or
// more take three.
Grid CalcGrid(int cells) {
  if (cells <= 2) return {2, 1};
  if (cells <= 4) return {2, 2};
  return {3, cells <= 6 ? 2 : 3};
}

void DrawKeyed(DrawContext& context, Point top_left, const SkinPiece& piece) {
  context.Blit(top_left, piece.picture, piece.KeyColor());
}

/// As much of the caption as fits, ending in ".." where some is missing; nothing when not even one letter does.
void DrawCaption(DrawContext& context, Text caption, const Rect& room) {
  constexpr TextView kDots = u"..";
  Size size = context.MeasureText(caption, Lines::kWrapped, room.Width());
  while (size.height > room.Height() || size.width > room.Width()) {
    if (caption.size() <= kDots.size() + 1) return;
    // Each round drops three characters and adds two dots, so the caption gets one shorter:
    // "Settings" becomes "Setti..", then "Sett..".
    caption.resize(caption.size() - kDots.size() - 1);
    caption += kDots;
    size = context.MeasureText(caption, Lines::kWrapped, size.width);
  }
  const int left = room.left + room.Width() / 2 - size.width / 2;
  context.DrawText(caption, {left, room.top, left + size.width, room.bottom},
                   {.align = Align::kCentre, .lines = Lines::kWrapped});
}

}  // namespace

void CPopupMenuDlg::SetCloseBitmap(SkinPiece piece) {
  close_ = std::move(piece);
  // Placed in the top right corner by the background's width, so the background must be there
  // first.
  close_rect_ = Rect::At({background_.Width() - close_.picture.Width(), 0}, close_.picture.GetSize());
}

void CPopupMenuDlg::SetTitle(TextView text, const Font* font, Point top_left, Color color) {
  heading_ = Text(text);
  if (font) heading_font_ = *font;
  heading_position_ = top_left;
  heading_color_ = color;
}

void CPopupMenuDlg::SetItemFont(const Font* font) {
  if (font) item_font_ = *font;
}

void CPopupMenuDlg::AddItem(int command, SkinPiece icon, TextView caption) {
  // Items beyond the limit, and those with neither picture nor caption, are dropped silently.
  if (items_.size() == kMaxItems || (icon.picture.IsEmpty() && caption.empty())) return;
  items_.push_back({command, std::move(icon), Text(caption)});
}

int CPopupMenuDlg::DoModal() {
  if (background_.IsEmpty()) return kDialogCancel;
  // Forgets the choice of an earlier run, so that closing the menu does not send it again.
  chosen_command_.reset();
  const bool panel_was_up = IsInputPanelUp();
  const int result = CJdDynDialog::DoModal();
  ShowInputPanel(panel_was_up);
  if (!chosen_command_) return result;
  // Only the low 16 bits are used: 70000 would become 4464.
  const int command = static_cast<std::uint16_t>(*chosen_command_);
  if (Owner()) Owner()->PostCommand(command);
  return command;
}

void CPopupMenuDlg::OnInit() {
  ShowInputPanel(false);
  CentreOnScreen(background_.GetSize());
}

void CPopupMenuDlg::OnInputPanelChanged() { ShowInputPanel(false); }

void CPopupMenuDlg::OnPaint(DrawContext& context) {
  context.Blit({}, background_);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  {
    // The heading's font and colour end with this block and do not reach the captions.
    const ScopedDrawState saved(context);
    context.SetFont(heading_font_);
    context.SetTextColor(heading_color_);
    context.DrawText(heading_, Rect::At(heading_position_, background_.GetSize()));
  }
  DrawKeyed(context, close_rect_.TopLeft(), close_);
  context.SetFont(item_font_);
  DrawItems(context);
}

void CPopupMenuDlg::DrawItems(DrawContext& context) {
  const Rect area = Within(background_.Bounds(), kGridMargins);
  const int count = static_cast<int>(items_.size());
  // A set `grid_count_` fixes the layout whatever the number of items.
  const Grid grid = CalcGrid(grid_count_.value_or(count));
  const Size cell{area.Width() / grid.columns, area.Height() / grid.rows};
  for (int i = 0; i < count; ++i) {
    // In three columns, item 4 stands in the second column of the second row.
    const Point offset{i % grid.columns * cell.width, i / grid.columns * cell.height};
    DrawItem(context, items_[i], Rect::At(area.TopLeft() + offset, cell));
  }
}

void CPopupMenuDlg::DrawItem(DrawContext& context, PopupMenuItem& item, const Rect& cell) const {
  // `OnStylusDown` tests this same rectangle, so an item answers touches only where it was last
  // painted.
  item.cell = Within(cell, kCellMargins);
  context.StretchBlit(item.cell, cell_picture_, cell_picture_.Bounds());
  // Moved after the button's picture is drawn, so the contents and the touch area start one pixel
  // lower.
  ++item.cell.top;

  Rect room = item.cell;
  const Size icon = item.icon.picture.GetSize();
  // An icon that does not fit inside the cell is left out, and the caption gets all the room.
  if (icon.width < room.Width() && icon.height < room.Height()) {
    DrawKeyed(context, {room.left + room.Width() / 2 - icon.width / 2, room.top}, item.icon);
    room.top += icon.height;
  }
  DrawCaption(context, item.caption, room);
}

void CPopupMenuDlg::OnStylusDown(Point point) {
  if (close_rect_.Contains(point)) return EndDialog(kDialogCancel);
  for (int i = 0; i < std::ssize(items_); ++i) {
    if (!items_[i].cell.Contains(point)) continue;
    chosen_command_ = items_[i].command;
    // `DoModal` returns the recorded command in place of this number.
    return EndDialog(i + 1);
  }
}

}  // namespace wendomarix
