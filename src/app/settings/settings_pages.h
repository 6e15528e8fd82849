#pragma once

#include "app/settings/choice_page.h"

// The pages change the canvas's view and the request themselves, so that a choice is in force as soon as they close.

namespace wendomarix {

struct NavigationRequest;
struct ViewSettings;

/// Units, the large font, and what the status line shows.
class CGeneralSettingsDlg : public ChoicePage {
 public:
  CGeneralSettingsDlg(Window* parent, ViewSettings& view)
      : ChoicePage(parent, {u"IDS_MENU_SETTINGS_GENERAL", u"MENU_BUTTON_GENERAL"}), view_(view) {}

 private:
  void BuildPage() override;

  ViewSettings& view_;
};

/// Orientation, automatic zoom and the size of the labels.
class CMapSettingsDlg : public ChoicePage {
 public:
  CMapSettingsDlg(Window* parent, ViewSettings& view)
      : ChoicePage(parent, {u"IDS_MENU_SETTINGS_MAP", u"MENU_BUTTON_MAP"}), view_(view) {}

 private:
  void BuildPage() override;
  void StoreMapFont(bool large);

  ViewSettings& view_;
};

/// Car or pedestrian, quickest or shortest.
class CRouteSettingsDlg : public ChoicePage {
 public:
  CRouteSettingsDlg(Window* parent, NavigationRequest& request)
      : ChoicePage(parent, {u"IDS_MENU_SETTINGS_ROUTE", u"MENU_BUTTON_ROUTE"}), request_(request) {}

 private:
  void BuildPage() override;

  NavigationRequest& request_;
};

/// The spoken alerts, and how a turn is shown on the map.
class CAlertsSettingsDlg : public ChoicePage {
 public:
  explicit CAlertsSettingsDlg(Window* parent)
      : ChoicePage(parent, {u"IDS_MENU_SETTINGS_ALERTS", u"MENU_BUTTON_ALERTS", {9, 34}, 50}) {}

 private:
  void BuildPage() override;
};

}  // namespace wendomarix
