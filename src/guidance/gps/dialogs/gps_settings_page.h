#pragma once

#include <deque>

#include "guidance/gps/gps_sensor.h"
#include "platform/gui/controls/drop_down_list.h"
#include "ui/color_controls.h"
#include "ui/drawing_helpers.h"
#include "ui/settings_page.h"

namespace wendomarix {

/// Chooses the receiver's port, speed and protocol. Closing the page stores nothing; Check and Find GPS do, and they
/// leave the link as they have set it up.
class CGpsSettingsDlg : public SettingsPage {
 public:
  CGpsSettingsDlg(Window* parent, GPSSensor& link)
      : SettingsPage(parent, {u"IDS_MENU_SETTINGS_GPS", u"MENU_BUTTON_GPS"}), link_(link) {}

 private:
  void BuildPage() override;
  void OnPaint(DrawContext& context) override;
  void OnCommand(int command) override;

  std::vector<Text> ProbePorts() const;
  void AddList(DropDownList& list, std::vector<Text> items, int top);
  void AddButton(int command, TextView text_key, const Rect& rect);
  void Select(const GPSParms& parms);
  void Check();
  void FindGps();
  /// From the selected port on, and round to the one before it.
  std::optional<GPSParms> SearchPorts();
  void ShowResult(TextView text_key, const BoxColors& colors);

  GPSSensor& link_;
  DropDownList port_list_;
  DropDownList baud_list_;
  DropDownList protocol_list_;
  std::deque<CColorButton> buttons_;
};

}  // namespace wendomarix
