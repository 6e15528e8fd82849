/*
 * Finds a link's page from its global number, and the global number from a page, by binary search
 * over one vector that must ascend in both keys. Both directions leave the entry they find in
 * `current_` and try it first next time, so even const calls change the table.
 */
#include "mapdb/links/link_table.h"

#include <algorithm>

#include "mapdb/map_host.h"

namespace wendomarix {

bool LinkTable::Entry::Passes(LinkFilter filter) const {
  return page && (filter == LinkFilter::kRoutableOnly ? page->IsRoutable() : page->HasLinkGeometry());
}

LinkTable::LinkTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}

std::optional<MapObject> LinkTable::FindLinkPage(int link, LinkFilter filter) const {
  if (!current_.Holds(link)) {
    // With entries for links 0 to 9 and 20 to 29, link 15 lands on the second, which does not hold
    // it.
    const auto entry = std::ranges::lower_bound(entries_, link, {}, &Entry::last_link);
    if (entry == entries_.end() || !entry->Holds(link)) return std::nullopt;
    current_ = *entry;
  }
  if (!current_.Passes(filter)) return std::nullopt;
  return MapObject{current_.page, link - current_.first_link};
}

int LinkTable::GetGlobalLinkNumber(const MapObject& link) const {
  return SetCurrentLinkPageInTable(*link.page) ? current_.first_link + link.index : -1;
}

bool LinkTable::SetCurrentLinkPageInTable(const PageDesc& page) const {
  if (current_.page == &page) return true;
  const auto entry = std::ranges::lower_bound(entries_, page.code, {}, &Entry::code);
  if (entry == entries_.end() || entry->code != page.code || !entry->page) {
    ShowMapMessage(u"Page not found!", u"SetCurrentLinkPageInTable Error:");
    return false;
  }
  current_ = *entry;
  return true;
}

}  // namespace wendomarix
