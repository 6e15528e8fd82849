/*
 * Builds a settings page from a list of choices and stores their final states when the page is
 * destroyed. Until then a click changes only the button.
 */
#include "app/settings/choice_page.h"

#include "foundation/interface/fonts.h"
#include "foundation/interface/texts.h"

namespace wendomarix {

void ChoicePage::AddChoices(std::initializer_list<Choice> choices) {
  for (const Choice& choice : choices) {
    // A deque leaves existing entries in place as it grows, so buttons already created keep their
    // addresses.
    auto& [button, store] = entries_.emplace_back();
    store = choice.store;
    button.SetKind(choice.kind);
    button.Create(*this, Row(choice.top, choice.height));
    button.SetText(GetStdMsgParms(choice.text_key));
    button.SetBkColor(kWhite);
    button.SetTextColor(kBlack);
    SetSmallFont(button);
    button.SetChecked(choice.checked);
  }
}

ChoicePage::Choice ChoicePage::Flag(TextView text_key, int top, bool (CIniSettings::*get)() const,
                                    void (CIniSettings::*set)(bool)) {
  // The callback refers to this page's settings and must not outlive the page.
  return {text_key, ButtonKind::kCheckBox, top, (settings_.*get)(), [this, set](bool on) { (settings_.*set)(on); }};
}

int ChoicePage::SecondLineHeight(TextView text_key) {
  constexpr std::size_t kLongestSingleLine = 30;
  // Texts of more than 30 characters get a second row.
  return GetStdMsgParms(text_key).size() > kLongestSingleLine ? kRowHeight : 0;
}

void ChoicePage::OnDestroy() {
  for (const auto& [button, store] : entries_) {
    if (store) store(button.IsChecked());
  }
}

}  // namespace wendomarix
