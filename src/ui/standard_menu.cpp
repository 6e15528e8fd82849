/*
 * Dresses a popup menu in the skin's pictures and two sizes of the main font, then fills it with
 * entries looked up by key.
 */
#include "ui/standard_menu.h"

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"

namespace wendomarix {
namespace {

// Height and weight change; the rest of the style follows the main font.
Font MainFontAt(int height, int weight) {
  FontStyle style = StyleOf(GetMainFont());
  style.height = height;
  style.weight = weight;
  return Font(style);
}

}  // namespace

void FillStandardMenu(CPopupMenuDlg& menu, TextView title_key, std::span<const MenuEntry> entries, int grid_count) {
  constexpr int kExtraBoldWeight = 800;
  const Font title_font = MainFontAt(16, kExtraBoldWeight);
  const Font item_font = MainFontAt(14, kBoldWeight);
  menu.SetBackground(GetMenuBackgroundBitmap());
  menu.SetCellBitmap(GetMenuItemBitmap());
  menu.SetGridCount(grid_count);
  // Needs the background set already, as the button takes its place from it.
  menu.SetCloseBitmap(LoadStdBitmap(u"MENU_BUTTON_OK"));
  menu.SetTitle(GetStdMsgParms(title_key), &title_font, {5, 5}, kWhite);
  menu.SetItemFont(&item_font);
  // Once the menu holds `kMaxItems`, nine, further entries are dropped.
  for (const MenuEntry& entry : entries)
    menu.AddItem(entry.command, LoadStdBitmap(entry.icon_key), GetStdMsgParms(entry.text_key));
}

}  // namespace wendomarix
