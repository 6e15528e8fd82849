#pragma once

#include <variant>
#include <vector>

#include "platform/gui/window.h"

namespace wendomarix {

/// The dark blue of captions and page titles.
inline constexpr Color kCaptionColor = Color::FromRgb(0x002498);

/// The edge that an item is placed from.
enum class BarSide { kLeft, kRight };

struct CButtonBarTextItem {
  Text text;
  Font font;
  Color color;
  std::optional<Color> shadow;

  int GetWidth() const { return MeasureText(font, text).width; }
  /// Shortened to the width. Gives the rectangle drawn, or nothing when there is no room at all.
  std::optional<Rect> Draw(DrawContext& context, int x, int centre_y, int width) const;
};

struct CButtonBarBitmapItem {
  Surface picture;
  Color transparent_color;

  int GetWidth() const { return picture.Width(); }
  std::optional<Rect> Draw(DrawContext& context, int x, int centre_y, int width) const;
};

struct CButtonBarItem {
  std::variant<CButtonBarTextItem, CButtonBarBitmapItem> content;
  BarSide side = BarSide::kLeft;
  int id = -1;
  Rect rect;  ///< Where it was last drawn.
};

/// The skinned strip that captions, tabs, message lines and tappable buttons are made of: a row of texts and pictures.
/// A tap on an item posts its id to the parent as a command. No setter repaints the bar.
class CButtonBar : public Window {
 public:
  static constexpr std::size_t kMaxItems = 16;
  /// An item with a negative id ignores taps.
  static constexpr int kInert = -1;

  enum class ItemKind { kText, kBitmap };

  /// These give false for an empty text or picture, and when the bar is full. A null font means the default one.
  bool AddText(TextView text, BarSide side, int id, const Font* font, Color color);
  bool AddShadowText(TextView text, BarSide side, int id, const Font* font, Color color, Color shadow);
  bool AddBitmap(Surface picture, BarSide side, int id, Color transparent_color);
  /// The colour of that pixel of the picture is the transparent one.
  bool AddBitmapKeyed(Surface picture, BarSide side, int id, Point key_pixel);
  void RemoveAll();

  std::optional<int> FindItem(int id, ItemKind kind) const;
  /// All four edges of an item count.
  std::optional<int> HitTest(Point point) const;

  /// These give false when no text item has that id. A null font leaves the font as it is.
  bool SetItemColor(int id, Color color);
  bool SetItemText(int id, TextView text);
  bool SetItemFont(int id, const Font* font);
  bool SetItemFontColor(int id, const Font* font, Color color) { return Restyle(id, font, color, std::nullopt); }
  bool SetItemFontColorShadow(int id, const Font* font, Color color, Color shadow) {
    return Restyle(id, font, color, shadow);
  }

  /// Shows only while no skin is loaded.
  void SetBackColor(Color color);
  /// A tap anywhere then counts as one on the first item.
  void SetTapAnywhere(bool tap_anywhere) { tap_anywhere_ = tap_anywhere; }

 protected:
  void OnPaint(DrawContext& context) override;
  void OnStylusDown(Point point) override;

 private:
  bool Add(CButtonBarItem item);
  CButtonBarTextItem* FindText(int id);
  bool Restyle(int id, const Font* font, Color color, std::optional<Color> shadow);
  void DrawItems(DrawContext& context);

  std::vector<CButtonBarItem> items_;
  Surface background_;
  Color background_color_ = kWhite;
  bool tap_anywhere_ = false;
};

}  // namespace wendomarix
