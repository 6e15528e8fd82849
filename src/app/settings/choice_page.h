#pragma once

#include <deque>
#include <functional>

#include "foundation/settings/ini_settings.h"
#include "ui/color_controls.h"
#include "ui/settings_page.h"

namespace wendomarix {

/// A settings page of check boxes and radio buttons, which stores them as it closes.
class ChoicePage : public SettingsPage {
 public:
  using SettingsPage::SettingsPage;

 protected:
  struct Choice {
    TextView text_key;
    ButtonKind kind = ButtonKind::kCheckBox;
    int top = 0;
    bool checked = false;
    /// Told of the final state. May be empty for a radio button whose group is stored by another.
    std::function<void(bool checked)> store;
    int height = kRowHeight;
  };

  /// In the order of the Tab key, which also forms the radio groups.
  void AddChoices(std::initializer_list<Choice> choices);
  /// A check box for one flag of the settings.
  Choice Flag(TextView text_key, int top, bool (CIniSettings::*get)() const, void (CIniSettings::*set)(bool));
  /// What a radio button with that text needs beyond one row.
  static int SecondLineHeight(TextView text_key);

  CIniSettings& Settings() { return settings_; }

 private:
  struct Entry {
    CColorButton button;
    std::function<void(bool checked)> store;
  };

  void OnDestroy() override;

  CIniSettings settings_;
  std::deque<Entry> entries_;
};

}  // namespace wendomarix
