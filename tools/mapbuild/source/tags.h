#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace wendomarix::mapbuild {

/// The OpenStreetMap tags of one object, in UTF-8.
class Tags {
 public:
  Tags() = default;
  Tags(std::initializer_list<std::pair<std::string_view, std::string_view>> tags);

  /// Adds a tag. It hides an earlier one with the same key.
  void Set(std::string_view key, std::string_view value);
  Tags With(std::string_view key, std::string_view value) const;

  /// Empty when the key is missing.
  std::string_view Get(std::string_view key) const;
  /// The value of the first of these keys that is present.
  std::string_view GetFirst(std::initializer_list<std::string_view> keys) const;
  /// Tests a rule: "key=value", "key=one|other", or "key=*" for any value but "no". Alternatives are parted by spaces.
  bool Matches(std::string_view rule) const;

  bool IsEmpty() const { return packed_.empty(); }
  /// All tags as one run of bytes, for hashing.
  std::string_view Bytes() const { return packed_; }

 private:
  std::string packed_;  ///< Key and value of each tag, both ended by a zero byte, the latest first.
};

/// Takes what stands before the first `separator` off the front of `text`, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator);

}  // namespace wendomarix::mapbuild
