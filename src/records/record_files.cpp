#include "records/record_files.h"

#include <algorithm>
#include <tuple>

#include "foundation/settings/folders.h"
#include "foundation/settings/maps.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"
#include "records/record_format.h"

namespace wendomarix {
namespace {

AddressRecordList LoadList(const Path& path, std::size_t capacity) {
  auto file = File::Open(path, OpenMode::kOpenOrCreate);
  if (!file) return {.load_failed = true};
  const Bytes bytes = file->ReadToEnd();
  if (std::ssize(bytes) != file->Size()) return {.load_failed = true};

  AddressRecordList list;
  for (RecordReader reader(bytes); list.records.size() < capacity;) {
    auto record = reader.ReadAddressRecord();
    if (!record) break;
    list.records.push_back(std::move(*record));
  }
  return list;
}

bool WriteAddressRecordFile(const AddressRecordList& list, const Path& path, std::size_t capacity) {
  if (list.load_failed || !IsFile(path)) return false;
  ByteWriter out;
  for (std::size_t i = 0; i < std::min(list.records.size(), capacity); ++i) WriteAddressRecord(out, list.records[i]);
  return ReplaceFile(path, out.View());
}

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
  if (!known && record.point.located) history.records.insert(history.records.begin(), record);
  SaveHistory(history);
}

}  // namespace wendomarix
