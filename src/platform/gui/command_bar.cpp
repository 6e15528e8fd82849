#include "platform/gui/command_bar.h"

#include <algorithm>

#include "platform/gfx/smooth_shapes.h"
#include "platform/gui/desktop.h"
#include "platform/gui/screen.h"
#include "platform/gui/theme.h"

namespace wendomarix {
namespace {

constexpr int kImageGap = 2;
constexpr int kArrowWidth = 10;
constexpr int kLeastPadding = 4;  ///< Both sides of a button together.
constexpr int kMostPadding = 16;
constexpr int kGreyedImageCoverage = 90;

struct Look {
  int font_height;
  bool with_images;
};

/// From the best to the most compact.
constexpr Look kLooks[] = {{14, true}, {13, true}, {12, true}, {13, false}, {12, false}};

int ImageWidth(const CommandButton& button, bool with_images) {
  return with_images && button.image != CommandButton::kNoImage ? CommandBar::kImageSide + kImageGap : 0;
}

int ContentWidth(const CommandButton& button, const Font& font, bool with_images) {
  return ImageWidth(button, with_images) + font.Width(button.text) + (button.drop_down ? kArrowWidth : 0);
}

void RefreshShell() {
  if (Desktop* desktop = Desktop::Current()) desktop->GetShell().Refresh();
}

}  // namespace

void CommandBar::SetImages(Surface strip) {
  strip_ = std::move(strip);
  RefreshShell();
}

void CommandBar::SetButtons(std::vector<CommandButton> buttons) {
  buttons_ = std::move(buttons);
  RefreshShell();
}

void CommandBar::ShowPanelToggle(bool shown) {
  has_panel_toggle_ = shown;
  RefreshShell();
}

Rect CommandBar::ButtonRect(int command) const {
  const auto button = std::ranges::find(buttons_, command, &CommandButton::command);
  if (button == buttons_.end()) return {};
  return Arrange().rects[button - buttons_.begin()].Moved({0, ScreenClientArea().bottom});
}

CommandBar::Layout CommandBar::Arrange() const {
  Layout layout;
  if (buttons_.empty()) return layout;
  int padding = 0;
  for (const Look& look : kLooks) {
    layout = {Font({.height = look.font_height}), look.with_images};
    int spare = ScreenSize().width - (has_panel_toggle_ ? kPanelToggleWidth : 0);
    for (const CommandButton& button : buttons_) spare -= ContentWidth(button, layout.font, layout.with_images);
    padding = spare / static_cast<int>(buttons_.size());
    if (padding >= kLeastPadding) break;
  }
  int x = 0;
  for (const CommandButton& button : buttons_) {
    const int width =
        ContentWidth(button, layout.font, layout.with_images) + std::clamp(padding, kLeastPadding, kMostPadding);
    layout.rects.push_back(Rect::At(x, 0, width, kCommandBarHeight));
    x += width;
  }
  return layout;
}

void CommandBar::Paint(DrawContext& context, int pressed_index) const {
  const Layout layout = Arrange();
  context.SetFont(layout.font);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  for (int i = 0; i < std::ssize(buttons_); ++i) {
    const CommandButton& button = buttons_[i];
    if (i == pressed_index)
      FillSmoothRoundRect(context, layout.rects[i].Inset(0, 2), theme::kCornerRadius, theme::kAccentPale);

    Rect content = layout.rects[i].Centred({ContentWidth(button, layout.font, layout.with_images), kImageSide});
    if (layout.with_images) PaintImage(context, button, content.TopLeft());
    content.left += ImageWidth(button, layout.with_images);
    const Color ink = button.enabled ? theme::kInk : theme::kGreyedInk;
    context.SetTextColor(ink);
    context.DrawText(button.text, content, {.lines = Lines::kSingle, .centre_vertically = true});
    if (button.drop_down)
      DrawChevron(context, {content.right - kArrowWidth / 2 + 1, content.Centre().y}, Pointing::kUp, ink);
  }
}

void CommandBar::PaintImage(DrawContext& context, const CommandButton& button, Point top_left) const {
  const Rect cell = Rect::At(button.image * kImageSide, 0, kImageSide, std::min(kImageSide, strip_.Height()));
  const std::optional<Color> key = strip_.GetPixel({});
  if (!key || !strip_.Bounds().Contains(cell)) return;
  Surface image = strip_.Cut(cell);
  for (Pixel& pixel : image.Pixels()) {
    if (button.enabled || pixel == key->ToPixel()) continue;
    const std::uint8_t grey = Color::FromPixel(pixel).green;
    pixel = Blend(theme::kPanel, {grey, grey, grey}, kGreyedImageCoverage).ToPixel();
  }
  context.Blit(top_left, image, key);
}

}  // namespace wendomarix
