/*
 * Lays out texts and pictures along a strip and turns taps on them into commands for the parent.
 * Painting fills the background, then walks the items in the order they were added, each taking
 * its room from the left or right edge inward. The rectangle stored while drawing is what HitTest
 * later compares a tap with, so an item that was never drawn has no place of its own yet. The text
 * setters look an item up by id and change it in place.
 */
#include "ui/button_bar.h"

#include "foundation/interface/skin.h"

namespace wendomarix {
namespace {

/// Before every item, on the side that it is placed from.
constexpr int kGap = 5;

}  // namespace

std::optional<Rect> CButtonBarTextItem::Draw(DrawContext& context, int x, int centre_y, int width) const {
  const Text shown = GetWidth() <= width ? text : ShortenToWidth(font, text, width);
  if (shown.empty()) return std::nullopt;
  const Size size = MeasureText(font, shown);
  // Halving drops an odd pixel: height 15 about 20 gives 13 to 27. Without clipping the text still
  // keeps its last row.
  const Rect rect{x, centre_y - size.height / 2, x + size.width, centre_y + size.height / 2};
  context.SetFont(font);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  if (shadow) {
    // Drawn first, one pixel right and down, so that the text covers it.
    context.SetTextColor(*shadow);
    context.DrawText(shown, rect.Moved({1, 1}), {.clip = false});
  }
  context.SetTextColor(color);
  context.DrawText(shown, rect, {.clip = false});
  return rect;
}

std::optional<Rect> CButtonBarBitmapItem::Draw(DrawContext& context, int x, int centre_y, int /*width*/) const {
  const Rect rect = Rect::At({x, centre_y - picture.Height() / 2}, picture.GetSize());
  context.Blit(rect.TopLeft(), picture, transparent_color);
  return rect;
}

bool CButtonBar::AddText(TextView text, BarSide side, int id, const Font* font, Color color) {
  return !text.empty() && Add({CButtonBarTextItem{Text(text), font ? *font : Font(), color}, side, id});
}

bool CButtonBar::AddShadowText(TextView text, BarSide side, int id, const Font* font, Color color, Color shadow) {
  if (!AddText(text, side, id, font, color)) return false;
  std::get<CButtonBarTextItem>(items_.back().content).shadow = shadow;
  return true;
}

bool CButtonBar::AddBitmap(Surface picture, BarSide side, int id, Color transparent_color) {
  return !picture.IsEmpty() && Add({CButtonBarBitmapItem{std::move(picture), transparent_color}, side, id});
}

bool CButtonBar::AddBitmapKeyed(Surface picture, BarSide side, int id, Point key_pixel) {
  // Read before the picture is moved away; white stands in where there is no such pixel.
  const Color key = picture.GetPixel(key_pixel).value_or(kWhite);
  return AddBitmap(std::move(picture), side, id, key);
}

bool CButtonBar::Add(CButtonBarItem item) {
  if (items_.size() == kMaxItems) return false;
  items_.push_back(std::move(item));
  return true;
}

void CButtonBar::RemoveAll() {
  items_.clear();
  // The next painting asks the skin again, while the colour and the tap mode stay.
  background_ = {};
}

std::optional<int> CButtonBar::FindItem(int id, ItemKind kind) const {
  for (int i = 0; i < std::ssize(items_); ++i) {
    const bool is_text = std::holds_alternative<CButtonBarTextItem>(items_[i].content);
    // A text and a picture may share an id, so the kind decides; among equals the first added
    // wins.
    if (items_[i].id == id && is_text == (kind == ItemKind::kText)) return i;
  }
  return std::nullopt;
}

std::optional<int> CButtonBar::HitTest(Point point) const {
  for (int i = 0; i < std::ssize(items_); ++i) {
    const Rect& rect = items_[i].rect;
    if (Rect{rect.left, rect.top, rect.right + 1, rect.bottom + 1}.Contains(point)) return i;
  }
  return std::nullopt;
}

// The pointer holds only until items are added or removed.
CButtonBarTextItem* CButtonBar::FindText(int id) {
  const std::optional<int> index = FindItem(id, ItemKind::kText);
  return index ? &std::get<CButtonBarTextItem>(items_[*index].content) : nullptr;
}

bool CButtonBar::SetItemColor(int id, Color color) {
  CButtonBarTextItem* item = FindText(id);
  if (item) item->color = color;
  return item != nullptr;
}

bool CButtonBar::SetItemText(int id, TextView text) {
  CButtonBarTextItem* item = FindText(id);
  if (item) item->text = Text(text);
  return item != nullptr;
}

bool CButtonBar::SetItemFont(int id, const Font* font) {
  CButtonBarTextItem* item = FindText(id);
  if (item && font) item->font = *font;
  return item != nullptr;
}

bool CButtonBar::Restyle(int id, const Font* font, Color color, std::optional<Color> shadow) {
  // Past this line the text item exists, so FindText is not null. An absent shadow removes the old
  // one.
  if (!SetItemFont(id, font)) return false;
  FindText(id)->shadow = shadow;
  return SetItemColor(id, color);
}

void CButtonBar::SetBackColor(Color color) {
  background_ = {};
  background_color_ = color;
}

void CButtonBar::OnPaint(DrawContext& context) {
  // Kept once fetched; while there is none, each painting asks again.
  if (background_.IsEmpty()) background_ = GetMenuItemBitmap();
  if (background_.IsEmpty()) {
    context.FillRect(ClientRect(), background_color_);
  } else {
    context.StretchBlit(ClientRect(), background_, background_.Bounds());
  }
  DrawItems(context);
}

void CButtonBar::DrawItems(DrawContext& context) {
  int left = 0;
  int right = ClientRect().right;
  for (CButtonBarItem& item : items_) {
    const bool from_left = item.side == BarSide::kLeft;
    const auto draw = [&](const auto& content) {
      // A left item may use all that remains, a right one takes its full width. In a bar 200 wide,
      // a picture of 30 on the right gets 165 to 195, and a text added after it on the left starts
      // at 5 with 160 to fill.
      const int width = from_left ? right - left - kGap : content.GetWidth();
      return content.Draw(context, from_left ? left + kGap : right - width - kGap, ClientRect().Height() / 2, width);
    };
    // Once the bar is full, the items that are left can be neither seen nor tapped.
    item.rect = left < right ? std::visit(draw, item.content).value_or(item.rect) : Rect{};
    if (from_left) {
      left += item.rect.Width() + kGap;
    } else {
      right -= item.rect.Width() + kGap;
    }
  }
}

void CButtonBar::OnStylusDown(Point point) {
  // With tap anywhere on, an inert first item swallows the tap, whatever lies under it.
  const std::optional<int> index = tap_anywhere_ && !items_.empty() ? 0 : HitTest(point);
  if (index && items_[*index].id >= 0) Parent()->PostCommand(items_[*index].id);
}

}  // namespace wendomarix
