/*
 * Loads, repairs and saves files of address records, with one limit for favourites and trips and
 * another for the history. The public loads and saves choose a path and a limit, and LoadList and
 * WriteAddressRecordFile do the work. A list that may lack places of its file carries load_failed,
 * which blocks a later save, so callers must save the list that they loaded and not a fresh copy
 * of its records. Adding a place loads the whole file, changes the list and writes everything
 * back.
 */
#include "records/record_files.h"

#include <algorithm>
#include <tuple>

#include "foundation/settings/folders.h"
#include "foundation/settings/maps.h"
#include "foundation/util/damaged_files.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"
#include "records/record_format.h"
#include "records/record_scan.h"

namespace wendomarix {
namespace {

bool WriteRecords(const std::vector<AddressRecord>& records, const Path& path, std::size_t capacity) {
  ByteWriter out;
  for (std::size_t i = 0; i < std::min(records.size(), capacity); ++i) WriteAddressRecord(out, records[i]);
  return ReplaceFile(path, out.View());
}

AddressRecordList LoadList(const Path& path, std::size_t capacity) {
  auto file = File::Open(path, OpenMode::kOpenOrCreate);
  if (!file) return {.load_failed = true};
  const Bytes bytes = file->ReadToEnd();
  // A short read must not pass for damage, or the rewrite below would drop the places that were
  // not read.
  if (std::ssize(bytes) != file->Size()) return {.load_failed = true};
  // Closes the file before it may be replaced below.
  file.reset();

  ScannedRecords scanned = ScanAddressRecords(bytes, capacity);
  AddressRecordList list{.records = std::move(scanned.records)};
  if (scanned.is_whole) return list;
  // Once the old bytes are kept, the file holds what could be read of it, and the next load finds it whole.
  const std::optional<Path> copy = KeepDamagedFile(path, bytes);
  // Without a copy, the || stops before the write, and the damaged file keeps its bytes.
  list.load_failed = !copy || !WriteRecords(list.records, path, capacity);
  if (!list.load_failed) ReportDamagedFile(path, *copy);
  return list;
}

bool WriteAddressRecordFile(const AddressRecordList& list, const Path& path, std::size_t capacity) {
  return !list.load_failed && IsFile(path) && WriteRecords(list.records, path, capacity);
}

// Kind, name and note do not count, and the coordinates must match exactly.
bool IsSamePlace(const AddressRecord& a, const AddressRecord& b) {
  const auto place = [](const AddressRecord& record) {
    return std::tie(record.point.point, record.house_number, record.street, record.city, record.state, record.zip,
                    record.country);
  };
  return place(a) == place(b);
}

}  // namespace

Path CurrentFavoritesPath() { return RecordFilePath(GetFavoritesFolder(), GetCurrentFavoritesCategory()); }

AddressRecordList LoadAddressRecords(const Path& path) { return LoadList(path, kMaxAddressRecords); }

bool SaveAddressRecords(const AddressRecordList& list, const Path& path) {
  return WriteAddressRecordFile(list, path, kMaxAddressRecords);
}

bool AppendAddressRecord(const AddressRecord& record, const Path& path) {
  AddressRecordList list = LoadAddressRecords(path);
  if (!record.point.located) return false;
  // At 4096 places the first one goes, which keeps the new last one inside the limit of the write.
  if (list.records.size() == kMaxAddressRecords) list.records.erase(list.records.begin());
  list.records.push_back(record);
  return SaveAddressRecords(list, path);
}

AddressRecordList LoadHistory() { return LoadList(GetPreviousDatPath(), kMaxHistoryRecords); }

bool SaveHistory(const AddressRecordList& list) {
  return WriteAddressRecordFile(list, GetPreviousDatPath(), kMaxHistoryRecords);
}

void AddToHistory(const AddressRecord& record) {
  AddressRecordList history = LoadHistory();
  const bool known =
      std::ranges::any_of(history.records, [&](const auto& entry) { return IsSamePlace(entry, record); });
  // A full history grows to 65 here; the save writes the first 64, so the oldest drops out.
  if (!known && record.point.located) history.records.insert(history.records.begin(), record);
  SaveHistory(history);
}

}  // namespace wendomarix
