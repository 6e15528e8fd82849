#pragma once

#include "places/common/form_controls.h"
#include "places/common/place_strips.h"
#include "platform/gui/controls/drop_down_list.h"
#include "ui/notify_edit.h"

namespace wendomarix {

class CAvoidRoadsManager;

/// The controls with which a group, or a road to avoid, is named. They start hidden.
class AvoidNameEntry {
 public:
  enum class Shown { kNothing, kName, kNameAndGroup };

  /// The two buttons post these commands to the parent.
  void Create(Window& parent, int save_command, int cancel_command);
  void Layout(const Rect& client, int row_height, Shown shown);

  /// A tap on the prompt posts its command.
  void Begin(TextView prompt, int prompt_command, TextView name);
  /// Offers the user's groups, with that one selected, else the first.
  void FillGroupChoice(const CAvoidRoadsManager& store, int group_id);

  Window& NameEdit() { return name_; }
  const Text& Name() const { return name_.GetText(); }
  /// `kNoAvoidId` when there is none to choose.
  int ChosenGroup() const;

 private:
  TextStrip prompt_;
  CNotifyEdit name_;
  CColorStatic group_label_;
  DropDownList group_choice_;
  std::vector<int> group_ids_;  ///< Of the choice's entries.
  SaveAndCancel buttons_;
};

}  // namespace wendomarix
