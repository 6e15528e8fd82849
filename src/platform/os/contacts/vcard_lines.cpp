#include "platform/os/contacts/vcard_lines.h"

#include <algorithm>
#include <optional>

namespace wendomarix::vcard {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestLine = 75;
constexpr int kAsciiCaseGap = 'a' - 'A';

/// The white space of ASCII, as the rest of the program knows it: the controls from tab to carriage return, the four
/// separators and the blank. Names, parameters and the few words that are read are ASCII.
bool IsBlank(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r') || (byte >= '\x1C' && byte <= '\x1F'); }

char FoldAscii(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + kAsciiCaseGap) : byte; }

/// Whether the text is the word, blind to the case of ASCII letters and to white space at its ends.
bool IsWord(std::string_view text, std::string_view word) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::ranges::equal(text, word, [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
}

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

/// One line of the file as it is written: its text ends before the carriage returns that precede its line feed.
struct Row {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t next = 0;  ///< Where the row after it begins.

  bool IsEmpty() const { return begin == end; }
};

Row RowAt(std::string_view file, std::size_t begin) {
  const std::size_t line_feed = file.find('\n', begin);
  Row row{begin, std::min(line_feed, file.size()), std::min(line_feed, file.size() - 1) + 1};
  while (row.end > begin && file[row.end - 1] == '\r') --row.end;
  return row;
}

/// A property's rows: the first, and those after it that begin with a blank or a tab. Empty rows between them do not
/// count.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool folded = false;
};

/// Gives the lines of a file in their order, without the empty ones.
class LineReader {
 public:
  explicit LineReader(std::string_view file)
      : file_(file), next_(file.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0) {}

  std::optional<Line> Next() {
    Row row;
    do {
      if (next_ >= file_.size()) return std::nullopt;
      row = RowAt(file_, next_);
      next_ = row.next;
    } while (row.IsEmpty());

    Line line{row.begin, row.end};
    while (next_ < file_.size()) {
      const Row following = RowAt(file_, next_);
      if (!following.IsEmpty()) {
        if (file_[following.begin] != ' ' && file_[following.begin] != '\t') break;
        line.end = following.end;
        line.folded = true;
      }
      next_ = following.next;
    }
    return line;
  }

 private:
  std::string_view file_;
  std::size_t next_;
};

/// Takes the folds out of a part of a line: the line breaks, and the blank or tab that begins each row after the
/// first. The part ends where its line ends, or inside its last row.
std::string Unfold(std::string_view part) {
  std::string unfolded;
  for (bool first = true;; first = false) {
    const std::size_t line_feed = part.find('\n');
    std::string_view row = part.substr(0, line_feed);
    if (line_feed != std::string_view::npos) {
      while (row.ends_with('\r')) row.remove_suffix(1);
    }
    if (!first && !row.empty()) row.remove_prefix(1);
    unfolded += row;
    if (line_feed == std::string_view::npos) return unfolded;
    part.remove_prefix(line_feed + 1);
  }
}

std::optional<Property> ReadProperty(std::string_view file, const Line& line) {
  const std::string_view text = file.substr(line.begin, line.end - line.begin);
  const std::size_t colon = FindUnquoted(text, ':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view value = text.substr(colon + 1);
  return Property{.head = Unfold(text.substr(0, colon)),
                  .value = value,
                  .folded = line.folded && value.find('\n') != std::string_view::npos,
                  .begin = line.begin,
                  .end = line.end};
}

bool IsKnownVersion(const Property& version) {
  const std::string value = version.Unfolded();
  return IsWord(value, "3.0") || IsWord(value, "4.0");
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

std::string Property::Unfolded() const { return folded ? Unfold(value) : std::string(value); }

std::vector<Card> ReadCards(std::string_view file) {
  std::vector<Card> cards;
  std::optional<Card> open;
  bool known_version = true;  ///< Of the open card: as long as it gives none, it is taken for one that is known.
  bool has_version = false;
  LineReader lines(file);
  for (std::optional<Line> line = lines.Next(); line; line = lines.Next()) {
    std::optional<Property> property = ReadProperty(file, *line);
    if (!property) {
      open.reset();
    } else if (property->HasName("BEGIN") && IsWord(property->Unfolded(), "VCARD")) {
      open = Card{.line_break = file.substr(line->end).starts_with('\n') ? "\n" : "\r\n"};
      known_version = true;
      has_version = false;
    } else if (open && property->HasName("END")) {
      open->end_line = line->begin;
      if (known_version) cards.push_back(std::move(*open));
      open.reset();
    } else if (open) {
      if (!has_version && property->HasName("VERSION")) {
        has_version = true;
        known_version = IsKnownVersion(*property);
      }
      open->properties.push_back(std::move(*property));
    }
  }
  return cards;
}

std::vector<std::string_view> SplitValue(std::string_view value, std::size_t least_count) {
  std::vector<std::string_view> parts;
  std::size_t begin = 0;
  bool escaped = false;
  for (std::size_t index = 0; index < value.size(); ++index) {
    if (value[index] == ';' && !escaped) {
      parts.push_back(value.substr(begin, index - begin));
      begin = index + 1;
    }
    escaped = value[index] == '\\' && !escaped;
  }
  // A backslash at the very end would escape the semicolon of a part that is written after it.
  parts.push_back(value.substr(begin, value.size() - begin - (escaped ? 1 : 0)));
  parts.resize(std::max(parts.size(), least_count));
  return parts;
}

Text Unescape(std::string_view value) {
  std::string text;
  text.reserve(value.size());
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
