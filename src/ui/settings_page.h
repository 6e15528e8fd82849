#pragma once

#include <vector>

#include "platform/gui/dialog.h"

namespace wendomarix {

/// The frame of every settings page: a title over a rule, an icon, and beside it a column of captions and controls. A
/// page has no Cancel; however it is closed, its choices hold.
class SettingsPage : public Dialog {
 public:
  static constexpr int kRowHeight = 15;

  struct Heading {
    TextView title_key;
    TextView icon_key;
    Point icon = {10, 35};  ///< Its x is also the page's margin on both sides.
    int column_left = 52;
  };

  SettingsPage(Window* parent, const Heading& heading) : Dialog(parent), heading_(heading) {}

 protected:
  virtual void BuildPage() = 0;

  void AddCaption(TextView text_key, int top, int height = kRowHeight);
  /// Across the column.
  Rect Row(int top, int height = kRowHeight) const;

  void OnPaint(DrawContext& context) override;
  bool WantsAllKeys() const override { return true; }

 private:
  struct Caption {
    Text text;
    Rect rect;
  };

  void OnInit() final;

  Heading heading_;
  Surface icon_;
  std::vector<Caption> captions_;
};

}  // namespace wendomarix
