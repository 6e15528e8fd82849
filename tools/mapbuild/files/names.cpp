/*
 * Turns names into the bytes that a map stores and numbers them in two ways. NamePool gives a text
 * its position in one run of zero-terminated texts, while SortedNames gives it a rank and keeps
 * the pool position of each rank. Both compare stored forms, so names that StoredText makes equal
 * share a number.
 */
#include "mapbuild/files/names.h"

#include <algorithm>

#include "mapbuild/files/encoding.h"
#include "platform/os/code_page.h"

namespace wendomarix::mapbuild {
namespace {

constexpr std::size_t kMaxNameBytes = 255;

struct Entry {
  std::string_view name;
  Text stored;
};

/// Of several spellings of a name, the one that looks most like a name comes first: "Porto", "PORTO", "porto".
bool ComesBefore(const Entry& a, const Entry& b) {
  if (const int order = CompareNoCase(a.stored, b.stored)) return order < 0;
  if (a.stored.front() != b.stored.front()) return a.stored.front() < b.stored.front();
  return a.stored > b.stored;
}

}  // namespace

std::string StoredText(std::string_view utf8, int code_page) {
  Text text = FromUtf8(utf8);
  std::ranges::replace_if(
      text, [](char16_t unit) { return unit < u' '; }, u' ');
  const std::string stored = EncodeCodePage(Trim(text), code_page).substr(0, kMaxNameBytes);
  // A name of nothing but control characters must not turn empty, which would read as no name.
  return stored.empty() && !utf8.empty() ? "?" : stored;
}

std::uint32_t NamePool::Add(std::string_view utf8) {
  if (utf8.empty()) return 0;
  // Taken before the text is added: if "Porto" comes first it gets 1 and fills six bytes, so the
  // next gets 7.
  const auto position = Fit<std::uint32_t>(texts_.size() + 1, "names", kMax24Bits);
  const auto [entry, is_new] = by_stored_text_.try_emplace(StoredText(utf8, code_page_), position);
  if (is_new) texts_ += entry->first + '\0';
  return entry->second;
}

SortedNames::SortedNames(const std::vector<std::string_view>& names, Spellings spellings, NamePool& pool) {
  std::vector<Entry> entries;
  for (const std::string_view name : names) {
    if (name.empty() || !ids_.try_emplace(name).second) continue;
    entries.push_back({name, DecodeCodePage(StoredText(name, pool.CodePage()), pool.CodePage())});
  }
  std::ranges::stable_sort(entries, ComesBefore);
  TextView previous;
  for (const Entry& entry : entries) {
    const bool repeats =
        spellings == Spellings::kMerge ? EqualsNoCase(entry.stored, previous) : entry.stored == previous;
    // Sorting has put repeats side by side. When merging, "Porto", "PORTO" and "porto" add one
    // position and share its id.
    if (!repeats) positions_.push_back(pool.Add(entry.name));
    ids_[entry.name] = static_cast<std::uint32_t>(positions_.size());
    previous = entry.stored;
  }
}

}  // namespace wendomarix::mapbuild
