#pragma once

#include <vector>

#include "platform/os/bytes.h"
#include "records/address_record.h"

// Reading a file of address records that may be damaged. The file has no header, count or check, so what a record is
// must be told from what the program writes: nine texts, each ended by a zero unit, and a located point on the Earth.

namespace wendomarix {

struct ScannedRecords {
  std::vector<AddressRecord> records;
  bool is_whole = true;  ///< False when the file held bytes that are not one of these records.
};

/// Reads the records back to back, at most `capacity`. Past bytes that are no record it looks for the next place from
/// which records run on again, so that one damaged record costs no more than itself.
ScannedRecords ScanAddressRecords(ByteView bytes, std::size_t capacity);

}  // namespace wendomarix
