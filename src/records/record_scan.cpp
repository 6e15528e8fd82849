#include "records/record_scan.h"

#include <array>
#include <optional>

#include "records/record_format.h"

namespace wendomarix {
namespace {

constexpr std::int64_t kUnitSize = sizeof(char16_t);
constexpr std::size_t kTextCount = std::size(kStoredTexts);

class RecordScanner {
 public:
  struct Found {
    AddressRecord record;
    std::int64_t end = 0;
  };

  explicit RecordScanner(ByteView bytes) : bytes_(bytes), next_zero_(bytes.Size() + kUnitSize, kNone) {
    for (std::int64_t offset = bytes.Size() - kUnitSize; offset >= 0; --offset) {
      next_zero_[offset] = bytes.U16(offset) == 0 ? offset : next_zero_[offset + kUnitSize];
    }
  }

  /// Where the record that begins at the offset ends, if it is one that the program could have written. Reads none
  /// of its texts, so that trying every offset of a long one costs no more than the offsets.
  std::optional<std::int64_t> EndAt(std::int64_t offset) const {
    const std::optional<Layout> layout = LayoutAt(offset);
    if (!layout) return std::nullopt;
    return layout->End();
  }

  /// The record that begins at the offset, as `EndAt` finds it.
  std::optional<Found> ReadAt(std::int64_t offset) const {
    const std::optional<Layout> layout = LayoutAt(offset);
    if (!layout) return std::nullopt;
    Found found{.end = layout->End()};
    for (std::size_t text = 0; text < kTextCount; ++text) {
      const std::int64_t start = layout->starts[text];
      const auto units = static_cast<std::size_t>((layout->starts[text + 1] - start) / kUnitSize - 1);
      found.record.*kStoredTexts[text] = bytes_.Utf16(start, units);
    }
    found.record.point = layout->point;
    return found;
  }

  /// The first offset past `offset` from which records run on: two in a row, or one that ends the file. One alone
  /// could be a chance reading of what is left of a damaged record. Bytes that were lost or added may have shifted
  /// the rest by an odd number, so every offset is tried.
  std::optional<std::int64_t> FindResumption(std::int64_t offset) const {
    for (std::int64_t start = offset + 1; start < bytes_.Size(); ++start) {
      const std::optional<std::int64_t> end = EndAt(start);
      if (end && (*end == bytes_.Size() || EndAt(*end))) return start;
    }
    return std::nullopt;
  }

 private:
  static constexpr std::int64_t kNone = -1;
  /// Where a record's parts lie.
  struct Layout {
    std::array<std::int64_t, kTextCount + 1> starts;  ///< Of each text, and then of the point.
    LocatedPoint point;

    std::int64_t End() const { return starts.back() + kStoredPointSize; }
  };

  std::optional<Layout> LayoutAt(std::int64_t offset) const {
    std::array<std::int64_t, kTextCount + 1> starts{offset};
    for (std::size_t text = 0; text < kTextCount; ++text) {
      const std::int64_t zero = next_zero_[starts[text]];
      if (zero == kNone) return std::nullopt;
      starts[text + 1] = zero + kUnitSize;
    }
    const std::optional<LocatedPoint> point = RecordReader(bytes_.From(starts.back())).ReadLocatedPoint();
    if (!point || !IsStoredRecordPoint(*point)) return std::nullopt;
    return Layout{starts, *point};
  }

  ByteView bytes_;
  /// For each offset, the first one at or after it, by whole units, where a zero unit lies; `kNone` when there is none.
  std::vector<std::int64_t> next_zero_;
};

}  // namespace

ScannedRecords ScanAddressRecords(ByteView bytes, std::size_t capacity) {
  const RecordScanner scanner(bytes);
  ScannedRecords scanned;
  for (std::int64_t offset = 0; offset < bytes.Size() && scanned.records.size() < capacity;) {
    if (std::optional<RecordScanner::Found> found = scanner.ReadAt(offset)) {
      scanned.records.push_back(std::move(found->record));
      offset = found->end;
      continue;
    }
    scanned.is_whole = false;
    const std::optional<std::int64_t> resumption = scanner.FindResumption(offset);
    if (!resumption) break;
    offset = *resumption;
  }
  return scanned;
}

}  // namespace wendomarix
