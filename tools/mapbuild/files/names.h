#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wendomarix::mapbuild {

/// A UTF-8 text as a map stores it: in its code page, without control characters and no longer than a list can show.
std::string StoredText(std::string_view utf8, int code_page);

/// The tab file's pool of texts. It holds each once, since labels are told apart by their position in it.
class NamePool {
 public:
  explicit NamePool(int code_page) : code_page_(code_page) {}

  /// The 1-based position of a UTF-8 text, which is added when it is new; 0 for an empty one.
  std::uint32_t Add(std::string_view utf8);

  int CodePage() const { return code_page_; }
  std::string_view Texts() const { return texts_; }

 private:
  int code_page_;
  std::string texts_;
  std::unordered_map<std::string, std::uint32_t> by_stored_text_;
};

/// Gives names their ids, from 1, in the order in which the program searches them.
class SortedNames {
 public:
  /// What becomes of names that differ only in letter case.
  enum class Spellings { kKeepApart, kMerge };

  /// The names are UTF-8 and must outlive the object. They may repeat or be empty.
  SortedNames(const std::vector<std::string_view>& names, Spellings spellings, NamePool& pool);

  /// 0 for the empty name.
  std::uint32_t IdOf(std::string_view name) const { return name.empty() ? 0 : ids_.at(name); }
  /// 0 for a name that is not among them.
  std::uint32_t Find(std::string_view name) const {
    const auto found = ids_.find(name);
    return found == ids_.end() ? 0 : found->second;
  }
  std::size_t Count() const { return positions_.size(); }
  /// The pool position of each id.
  const std::vector<std::uint32_t>& Positions() const { return positions_; }

 private:
  std::unordered_map<std::string_view, std::uint32_t> ids_;
  std::vector<std::uint32_t> positions_;
};

}  // namespace wendomarix::mapbuild
