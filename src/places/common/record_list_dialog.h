#pragma once

#include "places/common/place_dialog.h"
#include "records/record_files.h"
#include "ui/list/scroll_list.h"

namespace wendomarix {

/// A place dialog whose list shows the places of a record file. They are saved to the file that they came from, at the
/// latest when the dialog closes. The input panel stays down.
class RecordListDialog : public PlaceDialog {
 protected:
  struct ListSetup {
    TextView coordinate_label_key;  ///< For a place with neither name nor address.
    bool sorted = false;            ///< By the rows' texts, not as in the file.
  };

  RecordListDialog(Window* parent, NavigationRequest& request, const Setup& setup, const ListSetup& list_setup);

  /// Creates the list; an override calls this first.
  void CreateViews() override;
  /// The list's selection has changed, or the list was filled.
  virtual void OnSelectionChanged() = 0;
  void OnClosed() override { SaveRecords(); }

  /// Both use the stored point on the road, and warn when the list is empty.
  bool ApplyDestination() override;
  std::optional<GeoPoint> SelectedPoint() override;
  /// The place also becomes the destination.
  void SetAsOrigin() override;

  /// These save the places that are open, and then list those of another file, or none.
  void OpenRecords(const Path& file);
  void CloseRecords();
  /// For a file with a loader of its own.
  void AdoptRecords(const Path& file, AddressRecordList list);
  /// False, after a message, when the file does not hold the places as they are now.
  bool SaveRecords();
  /// Saves, and then lists what the file really holds.
  void ReloadRecords();

  std::vector<AddressRecord>& Records() { return list_.records; }
  /// The selected place's index in `Records`, which is its row's id.
  std::optional<int> SelectedSlot() const { return rows_.GetSelectedId(); }
  /// The same, with a warning when the list is empty.
  std::optional<int> RequireSelection() const;
  CScrollList& List() { return rows_; }
  /// Selects the first row.
  void FillList();
  /// "Collection: the selected row", for the info strip.
  Text SelectionText(TextView collection) const;

  static void WarnOfEmptyList();
  static bool ConfirmDelete();

 private:
  ListSetup list_setup_;
  std::optional<Path> file_;
  AddressRecordList list_;
  std::vector<AddressRecord> saved_records_;  ///< What the file holds.
  CScrollList rows_;
};

}  // namespace wendomarix
