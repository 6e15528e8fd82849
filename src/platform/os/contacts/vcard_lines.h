#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/text.h"

// The syntax of vCard 3.0 and 4.0. Nothing is decoded before it is needed, so that a line can be written back as it
// was.

namespace wendomarix::vcard {

/// "item1.ADR;TYPE=home:;;12 High Street;..." with its folds taken out.
struct Property {
  std::string head;       ///< All before the colon.
  std::string value;      ///< With its escapes.
  std::size_t begin = 0;  ///< The offsets in the file of its first byte, and of the line break after its last.
  std::size_t end = 0;

  bool HasName(std::string_view name) const;
  bool HasType(std::string_view type) const;
};

struct Card {
  std::vector<Property> properties;
  std::size_t end_line = 0;  ///< The offset in the file of "END:VCARD".
  std::string line_break;    ///< As after its first line.

  /// The first of that name, or null.
  const Property* Find(std::string_view name) const;
};

/// Leaves out a card of another version, one without an end, and one with a line that is no property.
std::vector<Card> ReadCards(std::string_view file);

/// The parts of a value between its semicolons, with their escapes. Missing ones are empty.
std::vector<std::string> SplitValue(std::string_view value, std::size_t least_count);
/// An escaped line break becomes a blank.
Text Unescape(std::string_view value);
std::string Escape(TextView text);

/// The property's lines, without a line break after the last.
std::string WriteProperty(std::string_view head, const std::vector<std::string>& parts, std::string_view line_break);

}  // namespace wendomarix::vcard
