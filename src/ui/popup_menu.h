#pragma once

#include <vector>

#include "foundation/interface/interface_records.h"
#include "ui/dyn_dialog.h"

namespace wendomarix {

struct PopupMenuItem {
  int command = -1;
  SkinPiece icon;
  Text caption;
  Rect cell;  ///< Where it was last drawn.
};

/// The icon menu: a skinned picture with a title, a close button and a grid of cells.
class CPopupMenuDlg : public CJdDynDialog {
 public:
  static constexpr std::size_t kMaxItems = 9;

  explicit CPopupMenuDlg(Window* parent) : CJdDynDialog(parent, DialogKind::kPopup) {}

  /// Its size is the menu's.
  void SetBackground(Surface picture) { background_ = std::move(picture); }
  /// Stretched behind every cell.
  void SetCellBitmap(Surface picture) { cell_picture_ = std::move(picture); }
  /// It goes to the top right of the background that is set now.
  void SetCloseBitmap(SkinPiece piece);
  /// A null font leaves the font as it is.
  void SetTitle(TextView text, const Font* font, Point top_left, Color color);
  void SetItemFont(const Font* font);
  /// Ignored when the menu is full, or with neither icon nor caption.
  void AddItem(int command, SkinPiece icon, TextView caption);
  /// Lays the grid out for that many cells, however many items there are.
  void SetGridCount(int count) { grid_count_ = count; }

  /// The chosen cell's command, which is also posted to the parent; else `kDialogCancel` or `kDialogOk`.
  int DoModal() override;

 private:
  void OnInit() override;
  void OnInputPanelChanged() override;
  void OnPaint(DrawContext& context) override;
  void OnStylusDown(Point point) override;

  void DrawItems(DrawContext& context);
  void DrawItem(DrawContext& context, PopupMenuItem& item, const Rect& cell) const;

  Surface background_;
  Surface cell_picture_;
  SkinPiece close_;
  Rect close_rect_;
  Text heading_;
  Font heading_font_;
  Point heading_position_;
  Color heading_color_ = Color::FromRgb(0xC8C8C8);
  Font item_font_;
  std::vector<PopupMenuItem> items_;
  std::optional<int> grid_count_;
  std::optional<int> chosen_command_;
};

}  // namespace wendomarix
