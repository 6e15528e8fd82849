/*
 * Stores items and looks them up by id, prefix, initial or contained text. A filter copies
 * nothing: it keeps the positions of the matching items, and the lookups see those through `At`.
 * An empty match list means that no filter is on.
 */
#include "ui/list/list_items.h"

namespace wendomarix {

ListItems::ListItems(const std::vector<int>& ids, TextSource text_of) : text_of_(std::move(text_of)) {
  items_.reserve(ids.size());
  for (const int id : ids) items_.push_back({id});
}

void ListItems::Add(ListItem item) {
  RestoreFilter();
  items_.push_back(std::move(item));
}

char16_t ListItems::InitialAt(int index) const { return ToUpper(TextAt(index)[0]); }

std::optional<int> ListItems::IndexOf(int id) const {
  for (int index = 0; index < Count(); ++index) {
    if (IdAt(index) == id) return index;
  }
  return std::nullopt;
}

std::optional<int> ListItems::FindPrefix(TextView prefix) const {
  if (prefix.empty()) return std::nullopt;
  const auto compare = [&](int index) { return CompareNoCase(TextAt(index).substr(0, prefix.size()), prefix); };
  for (int low = 0, high = Count() - 1; low <= high;) {
    const int middle = (low + high) / 2;
    const int order = compare(middle);
    // A match counts only if the item before it does not match; otherwise the search goes on to
    // the left.
    if (order == 0 && (middle == 0 || compare(middle - 1) != 0)) return middle;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return std::nullopt;
}

int ListItems::NextLetterGroup(int index) const {
  const char16_t initial = InitialAt(index);
  while (index < Count() && InitialAt(index) == initial) ++index;
  // Past the last item this gives 0. The list must not be empty.
  return index % Count();
}

int ListItems::PrevLetterGroup(int index) const {
  // From index 0 the search starts at the last item.
  index = (index > 0 ? index : Count()) - 1;
  const char16_t initial = InitialAt(index);
  while (index > 0 && InitialAt(index - 1) == initial) --index;
  return index;
}

void ListItems::Filter(TextView part) {
  // Matches are positions in `items_`, so the loop must run over the unfiltered list.
  RestoreFilter();
  if (part.empty()) return;
  std::vector<int> matches;
  for (int index = 0; index < Count(); ++index) {
    if (ContainsNoCase(TextAt(index), part)) matches.push_back(index);
  }
  matches_ = std::move(matches);
}

}  // namespace wendomarix
