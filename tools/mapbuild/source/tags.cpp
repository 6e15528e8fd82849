/*
 * Packs an object's tags into one string and answers lookups and rules by cutting pieces off views
 * of it with TakeUntil. The views that Get returns point into that string, so they hold only until
 * the next Set or the end of the object.
 */
#include "mapbuild/source/tags.h"

#include <algorithm>

namespace wendomarix::mapbuild {

std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // Without a separator the whole text is taken, and the minimum keeps the cut within it: for "ab"
  // it removes 2, not 3.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

Tags::Tags(std::initializer_list<std::pair<std::string_view, std::string_view>> tags) {
  for (const auto& [key, value] : tags) Set(key, value);
}

void Tags::Set(std::string_view key, std::string_view value) {
  packed_.insert(0, std::string(key) + '\0' + std::string(value) + '\0');
}

Tags Tags::With(std::string_view key, std::string_view value) const {
  Tags result = *this;
  result.Set(key, value);
  return result;
}

std::string_view Tags::Get(std::string_view key) const {
  for (std::string_view rest = packed_; !rest.empty();) {
    const bool found = TakeUntil(rest, '\0') == key;
    // Taken even when the key differs, to bring `rest` to the next key.
    const std::string_view value = TakeUntil(rest, '\0');
    if (found) return value;
  }
  return {};
}

std::string_view Tags::GetFirst(std::initializer_list<std::string_view> keys) const {
  for (const std::string_view key : keys) {
    if (const std::string_view value = Get(key); !value.empty()) return value;
  }
  return {};
}

bool Tags::Matches(std::string_view rule) const {
  while (!rule.empty()) {
    std::string_view values = TakeUntil(rule, ' ');
    // For "natural=wood|scrub" this looks up "natural" and leaves "wood|scrub" in `values`.
    const std::string_view value = Get(TakeUntil(values, '='));
    if (value.empty()) continue;
    if (values == "*" && value != "no") return true;
    while (!values.empty()) {
      if (TakeUntil(values, '|') == value) return true;
    }
  }
  return false;
}

}  // namespace wendomarix::mapbuild
