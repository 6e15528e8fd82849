#pragma once

#include <functional>

#include "platform/gui/pressable_window.h"
#include "platform/gui/theme.h"

namespace wendomarix {

/// What the stock controls share: a text, its font and two colours. They report to their owner through callbacks, which
/// run inside the user's action.
class Control : public PressableWindow {
 public:
  virtual void SetText(TextView text);
  const Text& GetText() const { return text_; }

  void SetFont(const Font& font);
  /// Null keeps the current font.
  void SetFont(const Font* font) {
    if (font) SetFont(*font);
  }
  const Font& GetFont() const { return font_; }

  void SetTextColor(Color color);
  void SetBackgroundColor(Color color);

 protected:
  /// The background is filled, and the context has the control's font and text colour.
  virtual void PaintControl(DrawContext& context) = 0;
  virtual void OnFontChanged() {}

  void OnPaint(DrawContext& context) final;
  void OnFocus(bool /*focused*/) override { Invalidate(); }
  int PartAt(Point /*point*/) const override { return kNoPart; }
  void OnPartTapped(int /*part*/) override {}

 private:
  Text text_;
  Font font_;
  Color text_color_ = theme::kInk;
  Color background_color_ = theme::kPaper;
};

/// A text that does nothing.
class Label : public Control {
 public:
  void SetFormat(const TextFormat& format);

 protected:
  void PaintControl(DrawContext& context) override { context.DrawText(GetText(), ClientRect(), format_); }

 private:
  TextFormat format_{.lines = Lines::kWrapped};
};

}  // namespace wendomarix
