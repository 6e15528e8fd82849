/*
 * Lays out and fills the controls for naming a group or a road. Create comes first, since the
 * other methods work on the controls it makes; Begin and FillGroupChoice set the contents, and
 * Layout decides what is seen. The ids in group_ids_ run parallel to the entries of the choice,
 * which is how ChosenGroup gets from a selection to a group.
 */
#include "places/avoid/name_entry.h"

#include <algorithm>

#include "foundation/interface/fonts.h"
#include "foundation/interface/texts.h"
#include "route/avoid/avoid_roads_manager.h"

namespace wendomarix {
namespace {

constexpr int kMargin = 5;
constexpr int kChoiceGap = 3;
constexpr int kButtonWidth = 83;

}  // namespace

void AvoidNameEntry::Create(Window& parent, int save_command, int cancel_command) {
  prompt_.Create(parent, {}, {.border = true});
  name_.Create(parent, {});
  group_label_.Create(parent, {});
  group_label_.SetText(GetStdMsgParms(u"IDS_COMMONMSG22"));
  SetMainFont(group_label_);
  group_choice_.Create(parent, {});
  SetMainFont(group_choice_);
  buttons_.Create(parent, save_command, cancel_command);
}

void AvoidNameEntry::Layout(const Rect& client, int row_height, Shown shown) {
  // With rows of 20 the name takes 19 to 40 and the group line begins at 43. In a client 240 wide
  // the label ends at 110 and the choice starts at 113.
  const int group_top = 2 * row_height + kChoiceGap;
  const int label_right = (client.Width() - row_height) / 2;
  prompt_.Move({0, 0, client.right, row_height});
  // Starts one pixel up so that it overlaps the lower edge of the prompt.
  name_.Move({0, row_height - 1, client.right, 2 * row_height});
  group_label_.Move({kMargin, group_top + kChoiceGap, label_right, group_top + group_choice_.BoxHeight()});
  group_choice_.Move({label_right + kChoiceGap, group_top, client.right, group_top + group_choice_.BoxHeight()});
  buttons_.Layout(client, kButtonWidth);

  for (Window* control : std::initializer_list<Window*>{&prompt_, &name_, &buttons_.save, &buttons_.cancel})
    control->SetVisible(shown != Shown::kNothing);
  group_label_.SetVisible(shown == Shown::kNameAndGroup);
  group_choice_.SetVisible(shown == Shown::kNameAndGroup);
}

void AvoidNameEntry::Begin(TextView prompt, int prompt_command, TextView name) {
  prompt_.SetLine(prompt, prompt_command, kPromptColor);
  name_.SetTextQuiet(name);
}

void AvoidNameEntry::FillGroupChoice(const CAvoidRoadsManager& store, int group_id) {
  group_ids_.clear();
  std::vector<Text> names;
  for (int index = 0; index < store.GetGroupCount(); ++index) {
    const int id = store.GetGroupIdAt(index);
    // Only the map's own toll roads are ever avoided through that group.
    if (CAvoidRoadsManager::IsTollRoadsGroup(id)) continue;
    group_ids_.push_back(id);
    names.push_back(store.GetGroupName(id).value_or(Text()));
  }
  group_choice_.SetItems(std::move(names));
  const auto own = std::ranges::find(group_ids_, group_id);
  // A group that is not offered, such as the toll group, leads to the first entry.
  group_choice_.Select(own == group_ids_.end() ? 0 : static_cast<int>(own - group_ids_.begin()));
}

int AvoidNameEntry::ChosenGroup() const {
  const int selection = group_choice_.Selection();
  return selection == DropDownList::kNoSelection ? kNoAvoidId : group_ids_[selection];
}

}  // namespace wendomarix
