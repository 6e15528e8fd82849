#include "platform/gui/controls/control.h"

namespace wendomarix {

void Control::SetText(TextView text) {
  text_ = Text(text);
  Invalidate();
}

void Control::SetFont(const Font& font) {
  font_ = font;
  Invalidate();
  OnFontChanged();
}

void Control::SetTextColor(Color color) {
  text_color_ = color;
  Invalidate();
}

void Control::SetBackgroundColor(Color color) {
  background_color_ = color;
  Invalidate();
}

void Control::OnPaint(DrawContext& context) {
  context.FillRect(ClientRect(), background_color_);
  context.SetFont(font_);
  context.SetTextColor(IsEnabled() ? text_color_ : theme::kGreyedInk);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  PaintControl(context);
}

void Label::SetFormat(const TextFormat& format) {
  format_ = format;
  Invalidate();
}

}  // namespace wendomarix
