/*
 * Keeps equal-sized records back to back in one byte buffer. The buffer's length is the capacity,
 * while `count_` says how much of it is in use, so most additions and removals only move bytes and
 * the count. The buffer grows through `Reserve` alone. `GetAt`, `SetAt` and `RemoveAt` refuse an
 * index from `count_` up, even where the buffer has room for it.
 */
#include "foundation/util/record_array.h"

#include <algorithm>

#include "platform/os/file.h"

namespace wendomarix {
namespace {

constexpr int kGrowthStep = 32;

}  // namespace

CRecordArray::CRecordArray(int element_size, int initial_capacity) : element_size_(element_size) {
  Reserve(initial_capacity);
}

int CRecordArray::Grow(int more_records) { return Reserve(Capacity() + more_records); }

int CRecordArray::Reserve(int records) {
  // A smaller request changes nothing, so the capacity never shrinks.
  if (records > Capacity()) data_.resize(OffsetOf(records));
  return Capacity();
}

std::span<std::uint8_t> CRecordArray::ElementAt(int index) {
  return std::span(data_).subspan(OffsetOf(index), element_size_);
}

std::optional<ByteView> CRecordArray::GetAt(int index) const {
  if (!Has(index)) return std::nullopt;
  return ByteView(data_).Sub(OffsetOf(index), element_size_);
}

bool CRecordArray::SetAt(ByteView record, int index) {
  if (!Has(index)) return false;
  const std::span<std::uint8_t> element = ElementAt(index);
  for (int i = 0; i < element_size_; ++i) element[i] = record.U8(i);
  return true;
}

int CRecordArray::Add(ByteView record) {
  // The record may be one of this array's own, which growing would move.
  const Bytes copy(record.Span().begin(), record.Span().end());
  if (count_ == Capacity()) Grow(kGrowthStep);
  const int index = count_++;
  // The count has already gone up, as `SetAt` refuses an index that is not yet in use.
  SetAt(copy, index);
  return index;
}

bool CRecordArray::RemoveAt(int index) {
  if (!Has(index)) return false;
  const auto record = data_.begin() + OffsetOf(index);
  // `shift_left` returns the end of what it moved, which is where the last record stood, and that
  // place is zeroed. When the last record itself is removed, nothing moves and only the zeroing is
  // left.
  std::fill_n(std::shift_left(record, data_.begin() + GetDataSize(), element_size_), element_size_, 0);
  --count_;
  return true;
}

void CRecordArray::RemoveAll() {
  std::fill_n(data_.begin(), GetDataSize(), 0);
  count_ = 0;
}

bool CRecordArray::WriteToFile(File& file) const { return file.Write(View()); }

bool CRecordArray::AppendFromFile(File& file, std::uint32_t byte_count) {
  // `Read` allocates no more than the file has left, whatever a damaged count says.
  const Bytes bytes = file.Read(byte_count);
  if (bytes.size() != byte_count) return false;
  // A remainder is dropped: 20 bytes of 8-byte records add 2 records, and the last 4 bytes are
  // read but not kept.
  const int added = static_cast<int>(byte_count / element_size_);
  Reserve(count_ + added);
  std::copy_n(bytes.begin(), OffsetOf(added), data_.begin() + GetDataSize());
  count_ += added;
  return true;
}

}  // namespace wendomarix
