#include "platform/os/contacts/vcard_lines.h"

#include <algorithm>
#include <optional>

namespace wendomarix::vcard {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestLine = 75;

bool IsWord(std::string_view text, std::string_view word) { return EqualsNoCase(Trim(FromUtf8(text)), FromUtf8(word)); }

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// A separator between double quotes does not count.
std::size_t FindUnquoted(std::string_view text, char separator) {
  bool quoted = false;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (text[index] == '"') quoted = !quoted;
    if (text[index] == separator && !quoted) return index;
  }
  return std::string_view::npos;
}

/// Removes the text up to the first separator, and that, and gives the text.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, FindUnquoted(text, separator));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

struct Line {
  std::string text;
  std::size_t begin = 0;
  std::size_t end = 0;
};

/// Without the empty ones.
std::vector<Line> UnfoldLines(std::string_view file) {
  std::vector<Line> lines;
  for (std::size_t begin = file.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0; begin < file.size();) {
    std::string_view text = file.substr(begin, file.find('\n', begin) - begin);
    const std::size_t next = begin + text.size() + 1;
    while (text.ends_with('\r')) text.remove_suffix(1);
    if (!lines.empty() && (text.starts_with(' ') || text.starts_with('\t'))) {
      lines.back().text += text.substr(1);
      lines.back().end = begin + text.size();
    } else if (!text.empty()) {
      lines.push_back({std::string(text), begin, begin + text.size()});
    }
    begin = next;
  }
  return lines;
}

std::optional<Property> ReadProperty(const Line& line) {
  const std::size_t colon = FindUnquoted(line.text, ':');
  if (colon == std::string_view::npos) return std::nullopt;
  return Property{line.text.substr(0, colon), line.text.substr(colon + 1), line.begin, line.end};
}

bool HasKnownVersion(const Card& card) {
  const Property* const version = card.Find("VERSION");
  return !version || IsWord(version->value, "3.0") || IsWord(version->value, "4.0");
}

}  // namespace

bool Property::HasName(std::string_view name) const {
  const std::string_view with_group = std::string_view(head).substr(0, head.find(';'));
  return IsWord(with_group.substr(with_group.rfind('.') + 1), name);
}

bool Property::HasType(std::string_view type) const {
  std::string_view parameters = head;
  TakeUntil(parameters, ';');
  while (!parameters.empty()) {
    std::string_view parameter = TakeUntil(parameters, ';');
    // Some programs write a type without the parameter's name.
    if (parameter.find('=') != std::string_view::npos && !IsWord(TakeUntil(parameter, '='), "TYPE")) continue;
    std::string unquoted(parameter);
    std::erase(unquoted, '"');
    for (std::string_view types = unquoted; !types.empty();) {
      if (IsWord(TakeUntil(types, ','), type)) return true;
    }
  }
  return false;
}

const Property* Card::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(properties, [&](const Property& property) { return property.HasName(name); });
  return found == properties.end() ? nullptr : &*found;
}

std::vector<Card> ReadCards(std::string_view file) {
  std::vector<Card> cards;
  std::optional<Card> open;
  for (const Line& line : UnfoldLines(file)) {
    std::optional<Property> property = ReadProperty(line);
    if (!property) {
      open.reset();
    } else if (property->HasName("BEGIN") && IsWord(property->value, "VCARD")) {
      open = Card{.line_break = file.substr(line.end).starts_with('\n') ? "\n" : "\r\n"};
    } else if (open && property->HasName("END")) {
      open->end_line = line.begin;
      if (HasKnownVersion(*open)) cards.push_back(std::move(*open));
      open.reset();
    } else if (open) {
      open->properties.push_back(std::move(*property));
    }
  }
  return cards;
}

std::vector<std::string> SplitValue(std::string_view value, std::size_t least_count) {
  std::vector<std::string> parts(1);
  bool escaped = false;
  for (const char byte : value) {
    if (byte == ';' && !escaped) {
      parts.emplace_back();
    } else {
      parts.back() += byte;
    }
    escaped = byte == '\\' && !escaped;
  }
  // A backslash at the very end would escape the semicolon of a part that is written after it.
  if (escaped) parts.back().pop_back();
  parts.resize(std::max(parts.size(), least_count));
  return parts;
}

Text Unescape(std::string_view value) {
  std::string text;
  bool escaped = false;
  for (const char byte : value) {
    if (escaped) {
      text += byte == 'n' || byte == 'N' ? ' ' : byte;
    } else if (byte != '\\') {
      text += byte;
    }
    escaped = byte == '\\' && !escaped;
  }
  return FromUtf8(text);
}

std::string Escape(TextView text) {
  std::string value;
  for (const char byte : ToUtf8(text)) {
    if (byte == '\\' || byte == ';' || byte == ',' || byte == '\n') value += '\\';
    if (byte != '\r') value += byte == '\n' ? 'n' : byte;
  }
  return value;
}

std::string WriteProperty(std::string_view head, const std::vector<std::string>& parts, std::string_view line_break) {
  std::string line(head);
  for (const std::string& part : parts) line += (&part == &parts.front() ? ':' : ';') + part;

  std::string folded;
  std::string_view rest = line;
  for (std::size_t room = kLongestLine; rest.size() > room; room = kLongestLine - 1) {
    std::size_t length = room;
    while (length > 1 && ContinuesCharacter(rest[length])) --length;
    folded.append(rest.substr(0, length)).append(line_break).append(" ");
    rest.remove_prefix(length);
  }
  return folded.append(rest);
}

}  // namespace wendomarix::vcard
