#pragma once

#include "foundation/settings/ini_settings.h"
#include "foundation/settings/maps.h"
#include "platform/gui/dialog.h"
#include "platform/os/date_time.h"
#include "ui/color_controls.h"
#include "ui/list/scroll_list.h"

namespace wendomarix {

/// Whether a title like "Version 2003 Q2" is more than four quarters old.
bool IsMapOutdated(TextView title, const DateTime& today);

/// Lists the other installed maps, to make one the current map or to delete it. It loads none.
class CChooseMapDlg : public Dialog {
 public:
  enum class Reason { kSwitch, kLoadFailed };

  CChooseMapDlg(Window* parent, Reason reason) : Dialog(parent), explain_(reason == Reason::kLoadFailed) {}

  /// The program to start for coming up again on the chosen map; nothing when none was chosen.
  const std::optional<Path>& Relauncher() const { return relauncher_; }

 private:
  void OnInit() override;
  void OnSize() override;
  void OnPaint(DrawContext& context) override;
  void OnCommand(int command) override;
  void OnKeyDown(Key key) override { list_.HandleKeyDown(key); }
  void OnKeyUp(Key key) override { key == Key::kEnter ? PostClose() : list_.HandleKeyUp(key); }
  bool WantsAllKeys() const override { return true; }

  void FillList();
  void ShowSelected();
  void CheckMapAge() const;
  void DeleteSelected();
  Text SelectedName() const { return list_.GetSelectedText().value_or(Text()); }
  Text CurrentName() const { return maps_.empty() ? Text() : maps_.front().name; }

  CIniSettings settings_;
  bool explain_;
  std::vector<InstalledMap> maps_;  ///< The current one first.
  std::optional<Path> relauncher_;
  CScrollList list_;
  CColorEdit current_box_;
  CColorEdit description_box_;
};

}  // namespace wendomarix
