#pragma once

#include <vector>

#include "platform/os/path.h"
#include "records/address_record.h"

// The files of favourites, trips and recent destinations: address records back to back. Nothing is kept between calls.
// A load that finds a damaged file keeps its bytes beside it, writes the records that could be read, and tells the
// user.

namespace wendomarix {

inline constexpr std::size_t kMaxAddressRecords = 4096;
inline constexpr std::size_t kMaxHistoryRecords = 64;

/// The places of one file, in their order there.
struct AddressRecordList {
  std::vector<AddressRecord> records;
  bool load_failed = false;  ///< The file may hold places that the list lacks, so the list is never saved.
};

/// The file of the category that is current at this moment.
Path CurrentFavoritesPath();

/// Creates a missing file. Past damage, the records that follow it are still read.
AddressRecordList LoadAddressRecords(const Path& path = CurrentFavoritesPath());

/// Replaces an existing file, leaving out the records that are not located. A missing file is not created. On false
/// the file is as it was.
bool SaveAddressRecords(const AddressRecordList& list, const Path& path = CurrentFavoritesPath());

/// Adds a place at the end of a file; a full file loses its first one. False when the place was not stored, as one
/// that is not located never is.
bool AppendAddressRecord(const AddressRecord& record, const Path& path = CurrentFavoritesPath());

/// The recent destinations on the current map, newest first.
AddressRecordList LoadHistory();
bool SaveHistory(const AddressRecordList& list);
/// Puts a place first, unless the history already has one with the same address and position.
void AddToHistory(const AddressRecord& record);

}  // namespace wendomarix
