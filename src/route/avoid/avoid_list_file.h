#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/os/bytes.h"
#include "platform/os/path.h"

namespace wendomarix {

struct AvoidFileHeader {
  Text title;
  std::array<std::uint8_t, 2> version = {0xFF, 0xFF};
};

/// A file of avoid groups or avoided roads: a header, and records of one size.
class CAvoidListFile {
 public:
  CAvoidListFile(AvoidFileHeader header, int record_size);

  const AvoidFileHeader& GetHeader() const { return header_; }

  /// Creates the file's own folder if need be. A failure leaves the old file as it was.
  bool Save(const Path& path, std::span<const Bytes> records) const;

  /// Gives nothing for a file that is missing, ends early or has another version. Its title is not compared.
  std::optional<std::vector<Bytes>> Load(const Path& path) const;

 private:
  AvoidFileHeader header_;
  int record_size_;
};

}  // namespace wendomarix
