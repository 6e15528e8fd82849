/*
 * Reads and writes UTF-16 text and raw bytes in binary data, with a writer that grows its buffer
 * as needed.
 */
#include "platform/os/bytes.h"

namespace wendomarix {

Text ByteView::Utf16(std::int64_t offset, std::size_t max_units) const {
  Text text;
  for (; text.size() < max_units && U16(offset) != 0; offset += sizeof(char16_t)) text += char16_t{U16(offset)};
  return text;
}

ByteWriter& ByteWriter::Zeros(std::size_t count) { return Raw(Bytes(count)); }

ByteWriter& ByteWriter::Utf16Field(TextView text, std::size_t units) {
  Text field(text);
  // Cuts or pads with zeros: "abc" in 5 units gets two zeros, but in 3 units has no terminator.
  field.resize(units);
  return Utf16(field);
}

ByteWriter& ByteWriter::Write(const void* data, std::size_t size) {
  // Grows only past the end, so writing at an earlier position overwrites.
  if (bytes_.size() < position_ + size) bytes_.resize(position_ + size);
  if (size != 0) std::memcpy(bytes_.data() + position_, data, size);
  position_ += size;
  return *this;
}

}  // namespace wendomarix
