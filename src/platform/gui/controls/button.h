#pragma once

#include "platform/gui/controls/control.h"

namespace wendomarix {

enum class ButtonKind {
  kPush,
  kCheckBox,
  kFirstRadio,  ///< Begins a group, which takes in the radio buttons created after it in the same parent.
  kRadio,
};

/// A push button, check box or radio button. Its text wraps where the button is high enough for a second line.
class Button : public Control {
 public:
  explicit Button(ButtonKind kind = ButtonKind::kPush) : kind_(kind) {}

  void SetKind(ButtonKind kind) { kind_ = kind; }
  /// Checking a radio button clears the others of its group.
  void SetChecked(bool checked);
  bool IsChecked() const { return checked_; }
  /// Posted to the parent after each tap.
  void SetCommand(int command) { command_ = command; }

 protected:
  void PaintControl(DrawContext& context) override;
  int PartAt(Point point) const override { return ClientRect().Contains(point) ? 0 : kNoPart; }
  void OnPartTapped(int part) override;
  void OnCharacter(char16_t character) override;
  bool IsTabStop() const override { return true; }

 private:
  bool IsRadio() const { return kind_ == ButtonKind::kFirstRadio || kind_ == ButtonKind::kRadio; }
  std::vector<Button*> RadioGroup();
  Lines TextLines() const;

  ButtonKind kind_;
  bool checked_ = false;
  std::optional<int> command_;
};

inline constexpr int kCheckBoxSide = 13;

/// The box alone, for controls that have one in each row.
void DrawCheckBox(DrawContext& context, Point top_left, bool checked);

}  // namespace wendomarix
