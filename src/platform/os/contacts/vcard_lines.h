#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/text.h"

// The syntax of vCard 3.0 and 4.0. A value stays a view of the file's bytes until it is asked for, so that a line can
// be written back as it was, and a value that nothing reads, such as a photo, is passed over without being copied.

namespace wendomarix::vcard {

/// "item1.ADR;TYPE=home:;;12 High Street;..."
struct Property {
  std::string head;        ///< All before the colon, with its folds taken out.
  std::string_view value;  ///< The bytes of the file after the colon: with its escapes, and with its folds.
  bool folded = false;     ///< Whether the value goes on over more than one line.
  std::size_t begin = 0;   ///< The offsets in the file of its first byte, and of the line break after its last.
  std::size_t end = 0;

  bool HasName(std::string_view name) const;
  bool HasType(std::string_view type) const;
  /// The value with its folds taken out, and its escapes left in.
  std::string Unfolded() const;
};

struct Card {
  std::vector<Property> properties;  ///< Views of the file that it was read from.
  std::size_t end_line = 0;          ///< The offset in the file of "END:VCARD".
  std::string_view line_break;       ///< As after its first line.
};

/// Leaves out a card of another version, one without an end, and one with a line that is no property.
std::vector<Card> ReadCards(std::string_view file);

/// The parts of a value between its semicolons, with their escapes: views of the value. Missing ones are empty.
std::vector<std::string_view> SplitValue(std::string_view value, std::size_t least_count);
/// An escaped line break becomes a blank.
Text Unescape(std::string_view value);
std::string Escape(TextView text);

/// The property's lines, without a line break after the last.
std::string WriteProperty(std::string_view head, const std::vector<std::string>& parts, std::string_view line_break);

}  // namespace wendomarix::vcard
