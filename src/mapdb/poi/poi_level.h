#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/os/bytes.h"
#include "platform/os/text.h"

namespace wendomarix {

class Surface;

/// The names and icons of the categories, of the sub-categories or of the types. An id outside the level has neither.
class PoiLevel {
 public:
  /// Nothing when one of the level's tables leaves the file.
  static std::optional<PoiLevel> Read(ByteView file, std::size_t descriptor_offset);

  Text Name(int id, std::string_view language) const;
  /// 16 x 16, with white in place of the key colour.
  std::shared_ptr<const Surface> GetIcon(int id) const;

 private:
  ByteView name_index_;
  ByteView name_texts_;
  std::vector<std::shared_ptr<const Surface>> icons_;
};

}  // namespace wendomarix
