#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/os/bytes.h"

namespace wendomarix {

class File;

/// A growable array of records of one size, which go to and come from a file as they are. It knows nothing of what a
/// record holds. A record that is handed in is cut or filled up with zeros to the element size.
class CRecordArray {
 public:
  CRecordArray(int element_size, int initial_capacity);

  int GetCount() const { return count_; }
  int GetElementSize() const { return element_size_; }
  /// The records in use, back to back.
  ByteView View() const { return ByteView(data_).Sub(0, GetDataSize()); }
  std::int64_t GetDataSize() const { return OffsetOf(count_); }

  /// Both return the capacity, in records.
  int Grow(int more_records);
  int Reserve(int records);

  /// The record must exist. Like the view from `GetAt`, it is good until the array grows.
  std::span<std::uint8_t> ElementAt(int index);
  std::optional<ByteView> GetAt(int index) const;
  bool SetAt(ByteView record, int index);

  /// Returns the new record's index.
  int Add(ByteView record);
  bool RemoveAt(int index);
  void RemoveAll();

  /// Writes the records back to back at the file's position, with no header.
  bool WriteToFile(File& file) const;
  /// Reads that many bytes and appends the whole records among them. On failure the array is unchanged.
  bool AppendFromFile(File& file, std::uint32_t byte_count);

 private:
  bool Has(int index) const { return index >= 0 && index < count_; }
  int Capacity() const { return static_cast<int>(std::ssize(data_) / element_size_); }
  std::int64_t OffsetOf(int index) const { return std::int64_t{index} * element_size_; }

  int element_size_;
  int count_ = 0;
  Bytes data_;
};

}  // namespace wendomarix
