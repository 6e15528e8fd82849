/*
 * Keeps the records of one file in memory, shows them as rows and writes them back when they have
 * changed. A row's id is the index of its record, which ties the selection to the record whatever
 * the order of the rows. A copy of the records as last loaded or saved tells whether there is
 * anything to write. Code that changes the records calls FillList to bring the rows and their ids
 * up to date.
 */
#include "places/common/record_list_dialog.h"

#include <algorithm>

#include "places/common/place_messages.h"
#include "places/common/place_texts.h"

namespace wendomarix {

RecordListDialog::RecordListDialog(Window* parent, NavigationRequest& request, const Setup& setup,
                                   const ListSetup& list_setup)
    : PlaceDialog(parent, request, setup), list_setup_(list_setup) {
  SipLock() = PanelLock::kDown;
}

void RecordListDialog::CreateViews() {
  rows_.row_numbers = true;
  rows_.letter_jumps = false;
  rows_.Create(
      *this, BelowStrips(2), [this] { OnSelectionChanged(); }, ListMode::kStrings);
}

bool RecordListDialog::ApplyDestination() {
  const std::optional<int> slot = RequireSelection();
  if (!slot) return false;
  // The stored line number may be that of another map.
  Request().destination = Records()[*slot];
  // Must follow the copy, which replaces the whole destination and would undo what is set here.
  Request().SetDestination(Records()[*slot].point.road_point, {.centre_view = true});
  return true;
}

std::optional<GeoPoint> RecordListDialog::SelectedPoint() {
  const std::optional<int> slot = RequireSelection();
  return slot ? std::optional(Records()[*slot].point.road_point) : std::nullopt;
}

void RecordListDialog::SetAsOrigin() {
  // The base class is reached only with a selected place, already applied as the destination.
  if (ApplyDestination()) PlaceDialog::SetAsOrigin();
}

void RecordListDialog::OpenRecords(const Path& file) {
  // Comes first, because adopting the new list discards the old records and their path.
  SaveRecords();
  AdoptRecords(file, LoadAddressRecords(file));
}

void RecordListDialog::CloseRecords() {
  SaveRecords();
  file_.reset();
  list_ = {};
  saved_records_.clear();
  FillList();
}

// Does not save what was open, so a caller with changed records saves them first. The new records
// count as unchanged.
void RecordListDialog::AdoptRecords(const Path& file, AddressRecordList list) {
  file_ = file;
  list_ = std::move(list);
  saved_records_ = list_.records;
  FillList();
}

bool RecordListDialog::SaveRecords() {
  // With no file open there is nothing to lose, which counts as success.
  if (!file_ || list_.records == saved_records_) return true;
  if (!SaveAddressRecords(list_, *file_)) {
    ReportFailedSave();
    return false;
  }
  // Reached only after a successful write, so after a failed one the records still differ and the
  // next call tries again.
  saved_records_ = list_.records;
  return true;
}

void RecordListDialog::ReloadRecords() {
  // Passes a copy, because AdoptRecords assigns to file_ while the argument is still in use.
  if (file_) OpenRecords(Path(*file_));
}

std::optional<int> RecordListDialog::RequireSelection() const {
  if (!SelectedSlot()) WarnOfEmptyList();
  return SelectedSlot();
}

void RecordListDialog::FillList() {
  std::vector<ListItem> items;
  items.reserve(Records().size());
  for (const AddressRecord& record : Records())
    items.push_back({static_cast<int>(items.size()), PlaceRowText(record, list_setup_.coordinate_label_key)});
  // Stable, so places with equal texts keep their order in the file.
  if (list_setup_.sorted) std::ranges::stable_sort(items, LessNoCase, &ListItem::text);
  rows_.AdoptItems(std::move(items));
  OnSelectionChanged();
}

Text RecordListDialog::SelectionText(TextView collection) const {
  return JoinNonEmpty({collection, rows_.GetSelectedText().value_or(GetStdMsgParms(u"IDS_EMPTY_LIST"))}, u": ");
}

void RecordListDialog::WarnOfEmptyList() { ShowPlaceMessage(u"IDS_ADDRESSBOOK_MSG4", Icon::kWarning); }

bool RecordListDialog::ConfirmDelete() { return AskPlaceQuestion(u"IDS_ADDRESSBOOK_MSG1"); }

}  // namespace wendomarix
