#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/os/text.h"

namespace wendomarix {

struct ListItem {
  int id = 0;  ///< The owner's: a city, a street, a record's number.
  Text text;
};

/// The items of a list, and the ways of finding one by its text. While a filter is on, indexes count only the items
/// that match it.
class ListItems {
 public:
  using TextSource = std::function<Text(int id)>;

  ListItems() = default;
  explicit ListItems(std::vector<ListItem> items) : items_(std::move(items)) {}
  /// Items whose texts are fetched only when they are needed.
  ListItems(const std::vector<int>& ids, TextSource text_of);

  /// Drops the filter.
  void Add(ListItem item);
  int Count() const { return static_cast<int>(IsFiltered() ? matches_.size() : items_.size()); }
  int IdAt(int index) const { return At(index).id; }
  Text TextAt(int index) const { return text_of_ ? text_of_(IdAt(index)) : At(index).text; }
  /// In upper case; 0 for an empty text.
  char16_t InitialAt(int index) const;
  std::optional<int> IndexOf(int id) const;

  /// The first item that begins with the text, found by bisection: the items must be in case-blind order.
  std::optional<int> FindPrefix(TextView prefix) const;
  /// The first item of the next run of one initial, and of the run that ends before `index`. Both wrap round.
  int NextLetterGroup(int index) const;
  int PrevLetterGroup(int index) const;

  /// Keeps the items that contain the text in any case; all of them when none does or the text is empty.
  void Filter(TextView part);
  void RestoreFilter() { matches_.clear(); }
  bool IsFiltered() const { return !matches_.empty(); }

 private:
  const ListItem& At(int index) const { return items_[IsFiltered() ? matches_[index] : index]; }

  std::vector<ListItem> items_;
  std::vector<int> matches_;  ///< Indexes of `items_`.
  TextSource text_of_;
};

}  // namespace wendomarix
