#pragma once

#include "foundation/settings/ini_settings.h"
#include "platform/gui/controls/drop_down_list.h"
#include "ui/color_controls.h"

namespace wendomarix {

class MapList;

/// In the order of the pane's list.
enum class PoiCentreChoice { kCurrentLocation, kAddress, kFavorite, kRecent };

/// Where the user says how far a search for points of interest goes, and around what. It only keeps the choices; its
/// parent has the centre picked.
class CPoiLocationPane : public Window {
 public:
  /// `apply_command` is posted to the parent when the user wants to pick a centre. The map must outlive the pane.
  void Create(Window& parent, const MapList& map, DistanceUnits units, int apply_command);

  /// 0 for no limit.
  int GetRadiusDots() const;
  PoiCentreChoice GetCentreChoice() const { return static_cast<PoiCentreChoice>(centres_.Selection()); }
  /// The last choice that gave a centre.
  PoiCentreChoice GetCommittedChoice() const { return committed_; }
  void CommitCentreChoice() { committed_ = GetCentreChoice(); }
  void RevertCentreChoice() { SelectCentreChoice(committed_); }

 private:
  void OnSize() override;
  void OnPaint(DrawContext& context) override;
  void OnCommand(int command) override { Parent()->PostCommand(command); }

  void CreateList(DropDownList& list, std::vector<Text> rows);
  void SelectCentreChoice(PoiCentreChoice choice);

  const MapList* map_ = nullptr;
  DistanceUnits units_ = DistanceUnits::kKilometres;
  PoiCentreChoice committed_ = PoiCentreChoice::kCurrentLocation;
  Surface picture_;
  DropDownList radii_;
  DropDownList centres_;
  CColorButton apply_;
};

}  // namespace wendomarix
