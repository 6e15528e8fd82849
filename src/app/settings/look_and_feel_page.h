#pragma once

#include "foundation/settings/languages.h"
#include "platform/gui/controls/drop_down_list.h"
#include "ui/settings_page.h"

namespace wendomarix {

/// Chooses the language of the voice, and that of the texts and the skin. It only writes the two choice files; the
/// opener reloads the package.
class CLookFeelSettingsDlg : public SettingsPage {
 public:
  explicit CLookFeelSettingsDlg(Window* parent)
      : SettingsPage(parent, {u"IDS_MENU_SETTINGS_LOOKANDFEEL", u"MENU_BUTTON_LOOKANDFEEL"}) {}

 private:
  void BuildPage() override;
  void OnPaint(DrawContext& context) override;
  void OnDestroy() override;

  DropDownList voice_list_;
  DropDownList visual_list_;
  bool has_defaults_ = false;  ///< Whether both kinds have their default folder. Otherwise no list is shown.
};

}  // namespace wendomarix
