#pragma once

#include "places/common/form_controls.h"
#include "places/common/icon_picker.h"
#include "platform/gui/controls/drop_down_list.h"
#include "platform/gui/dialog.h"
#include "records/address_record.h"
#include "ui/notify_edit.h"

namespace wendomarix {

/// The form that names a favourite, a category, a waypoint or a trip. It touches no record file.
class CEditPropertiesDlg : public Dialog {
 public:
  /// What `DoModal` gives when the form was saved.
  static constexpr int kSaved = 1816;
  /// The category whose icon file holds the icon chosen in `Mode::kCategory`, until the opener moves it.
  static constexpr TextView kChosenIconName = u"TempBMP";

  /// The two for a new collection are only entered from inside the form.
  enum class Mode { kCategory, kNewCategory, kFavorite, kWaypoint, kTrip, kNewTrip };

  /// For a category or a trip.
  CEditPropertiesDlg(Mode mode, Text name);
  /// For a place, whose name and note are changed where it is. It lies in `collection`, and may go to another.
  CEditPropertiesDlg(Mode mode, AddressRecord& record, Text collection, const std::vector<Text>& collections);

  /// Of the category or trip that was chosen or typed. It is valid as such a name, but may be empty.
  const Text& Name() const { return name_; }

 private:
  void OnInit() override;
  void OnSize() override;
  void OnPaint(DrawContext& context) override;
  void OnCommand(int command) override;
  void OnOk() override;
  void OnInputPanelChanged() override;

  bool EditsPlace() const { return mode_ == Mode::kFavorite || mode_ == Mode::kWaypoint; }
  bool NamesCategory() const { return mode_ == Mode::kCategory || mode_ == Mode::kNewCategory; }
  bool EditsDefaultCategory() const;
  TextView HeadingKey() const;

  void CreateControls();
  void SetMode(Mode mode);
  void OnCollectionChosen();
  void BackToPlace();
  void StorePlace();
  /// False, after a message, for a name that is refused.
  bool StoreName();

  Mode mode_;
  Text name_;
  AddressRecord* record_ = nullptr;
  int initial_entry_ = DropDownList::kNoSelection;

  CColorStatic name_label_;
  CColorStatic note_label_;
  CColorStatic image_label_;
  CColorStatic collection_label_;
  CNotifyEdit name_field_;
  CNotifyEdit note_field_;
  DropDownList collections_;
  CColorEdit address_box_;
  IconPicker icons_;
  CColorButton previous_icon_;
  CColorButton next_icon_;
  SaveAndCancel buttons_;
};

}  // namespace wendomarix
