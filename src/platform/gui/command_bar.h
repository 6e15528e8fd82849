#pragma once

#include <vector>

#include "platform/gfx/draw_context.h"

namespace wendomarix {

struct CommandButton {
  static constexpr int kNoImage = -1;

  int command = 0;  ///< Posted to the dialog when the button is tapped.
  Text text;
  int image = kNoImage;  ///< Cell of the bar's strip.
  bool enabled = true;
  bool drop_down = false;  ///< Shows an arrow, since the command opens a menu.

  bool operator==(const CommandButton&) const = default;
};

/// A dialog's buttons, which the shell shows at the bottom of the screen while that dialog is the top full-screen one.
/// Buttons that would not fit get a smaller font, and then lose their pictures.
class CommandBar {
 public:
  static constexpr int kImageSide = 16;

  /// Square cells side by side. The colour of the top left pixel is transparent.
  void SetImages(Surface strip);
  void SetButtons(std::vector<CommandButton> buttons);
  const std::vector<CommandButton>& Buttons() const { return buttons_; }
  /// Hiding the input panel's toggle gives its room to the buttons.
  void ShowPanelToggle(bool shown);
  bool HasPanelToggle() const { return has_panel_toggle_; }

  /// On the screen; its top left is where the button's menu opens. Empty when no button has that command.
  Rect ButtonRect(int command) const;

 private:
  friend class BottomBar;

  struct Layout {
    Font font;
    bool with_images = true;
    std::vector<Rect> rects;  ///< In the bar.
  };

  Layout Arrange() const;
  void Paint(DrawContext& context, int pressed_index) const;
  void PaintImage(DrawContext& context, const CommandButton& button, Point top_left) const;

  Surface strip_;
  std::vector<CommandButton> buttons_;
  bool has_panel_toggle_ = true;
};

}  // namespace wendomarix
