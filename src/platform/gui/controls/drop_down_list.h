#pragma once

#include <vector>

#include "platform/gui/controls/control.h"

namespace wendomarix {

/// One choice out of a list that opens under the box. Its bounds are those of the closed box alone.
class DropDownList : public Control {
 public:
  static constexpr int kNoSelection = -1;

  /// The user has chosen an entry, which may be the one that was selected.
  std::function<void()> on_select;

  /// The height that suits its font.
  int BoxHeight() const;

  /// Nothing is selected afterwards.
  void SetItems(std::vector<Text> items);
  const std::vector<Text>& Items() const { return items_; }
  /// An index outside the list selects nothing. `GetText` gives the selected entry.
  void Select(int index);
  /// Selects the entry with that text, in any letter case, or else the first.
  void SelectOrFirst(TextView text);
  int Selection() const { return selection_; }

 protected:
  void PaintControl(DrawContext& context) override;
  int PartAt(Point point) const override { return ClientRect().Contains(point) ? 0 : kNoPart; }
  void OnPartTapped(int part) override;
  void OnKeyDown(Key key) override;
  bool IsTabStop() const override { return true; }

 private:
  void Choose(int index);

  std::vector<Text> items_;
  int selection_ = kNoSelection;
};

}  // namespace wendomarix
