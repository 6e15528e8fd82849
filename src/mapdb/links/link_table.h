#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "mapdb/map_page.h"

namespace wendomarix {

/// Converts between global link numbers (0-based; the road graph's line numbers) and links in their pages.
class LinkTable {
 public:
  struct Entry {
    std::uint32_t code = 0;
    const PageDesc* page = nullptr;  ///< Null when the map lacks the page.
    int first_link = 0;
    int last_link = -1;

    bool Holds(int link) const { return first_link <= link && link <= last_link; }
    bool Passes(LinkFilter filter) const;
  };

  LinkTable() = default;
  /// The entries ascend both by code and by link number.
  explicit LinkTable(std::vector<Entry> entries);

  std::span<const Entry> Entries() const { return entries_; }

  std::optional<MapObject> FindLinkPage(int link, LinkFilter filter) const;

  /// -1, after a message, for a link of a page that is not in the table.
  int GetGlobalLinkNumber(const MapObject& link) const;

 private:
  bool SetCurrentLinkPageInTable(const PageDesc& page) const;

  std::vector<Entry> entries_;
  mutable Entry current_;  ///< The page of the last lookup: neighbours on a route mostly share one.
};

}  // namespace wendomarix
