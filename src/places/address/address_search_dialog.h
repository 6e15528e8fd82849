#pragma once

#include "places/address/address_choice.h"
#include "places/common/pickers.h"
#include "places/common/place_dialog.h"
#include "places/common/search_row.h"
#include "ui/list/scroll_list.h"

namespace wendomarix {

/// Finds an address of the current map step by step: a city or zip, a street, and a house or a crossing street.
class CAddressSearchDlg : public PlaceDialog {
 public:
  enum class Use { kMain, kPickAddress, kPickRoad };

  CAddressSearchDlg(Window* parent, NavigationRequest& request, Use use, bool panel_up);

  /// The street that was last made the destination.
  PickedRoad Road() const;
  /// Whether the roads to avoid were opened from here.
  bool RoadsChanged() const { return roads_changed_; }
  /// How the user last had the input panel, wherever that was up to them.
  bool IsSipShown() { return SipShown(); }

 private:
  enum OwnCommand { kOrder = kFirstOwnCommand, kSearch, kAvoidRoad, kFirstField };

  // address_search_dialog.cpp: the screen and its steps.
  void CreateViews() override;
  void LayoutViews(const Rect& client) override;
  bool ShowsPreview() const override { return IsMapShown() || choice_.step == AddressStep::kHouseNumber; }
  Window& VisibleView() override;
  void OnClosed() override { ClearStreetHighlights(*Request().canvas); }
  void UpdateFields();
  void UpdateSummary();
  void ShowMessage(TextView key);
  /// Null while the house number is entered.
  CScrollList* CurrentList();
  void TrackSelection();

  void SetupOrder(SearchOrder order);
  void ChooseOrder();
  void OpenField(int field);
  void ShowAreaList();
  void ShowStreetList();
  void ShowCrossStreetList();
  void EnterHouseNumber();
  void EnterStep(AddressStep step);
  void ShowStepMarkers();
  void ToggleFilter();

  // address_commands.cpp: what is done with the address.
  std::vector<CommandButton> BarButtons() const override;
  std::vector<MenuItem> ToolsMenu() const override;
  void HandleCommand(int command) override;
  void OnOk() override { Close(PlaceResult::kClosed); }
  void Navigate() override;
  void Pick() override { Navigate(); }
  void ShowOnMap() override;
  void LeaveMapView();
  void ShowInfo() override;
  std::optional<GeoPoint> SelectedPoint() override;
  void AddToFavorites() override;
  void AvoidStreet();
  /// Makes the address the destination, as far as it is found, and turns the preview to it.
  std::optional<AddressLocation> LocateAddress();
  /// Shows the message, if there is one, and then gives true.
  bool Refuse(std::optional<TextView> key);

  const MapList& Map() const { return *Request().query_map; }
  const SearchOrderInfo& Order() const { return Describe(choice_.order); }

  Use use_;
  bool has_order_ = false;  ///< False on a map without names.
  bool roads_changed_ = false;
  AddressChoice choice_;

  CScrollList areas_;
  CScrollList streets_;
  CScrollList cross_streets_;
  SearchRow search_;
  TextStrip house_label_;
  CNotifyEdit house_box_;
  MessageStrip message_;
};

}  // namespace wendomarix
