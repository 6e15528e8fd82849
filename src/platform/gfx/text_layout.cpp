#include "platform/gfx/text_layout.h"

#include <algorithm>

#include "platform/gfx/glyph_cache.h"

namespace wendomarix {
namespace {

std::vector<TextView> SplitAt(TextView text, TextView separators) {
  std::vector<TextView> parts;
  for (std::size_t end = text.find_first_of(separators); end != TextView::npos; end = text.find_first_of(separators)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + (text.substr(end).starts_with(u"\r\n") ? 2 : 1));
  }
  parts.push_back(text);
  return parts;
}

/// How many of the text's first characters fit on a line of that width. Measures no further than that.
std::size_t FittingLength(const Font& font, TextView text, int width) {
  int used = 0;
  for (std::size_t length = 0; length < text.size(); ++length) {
    used += font.Glyphs().Get(text[length]).advance;
    if (used > width) return length;
  }
  return text.size();
}

/// Where the next word at or after `from` ends.
std::size_t WordEnd(TextView text, std::size_t from) {
  return std::min(text.size(), text.find(u' ', text.find_first_not_of(u' ', from)));
}

/// Whether the text's first word, with the blanks before it, is wider than the line. Looks no further than the word or
/// the line, whichever ends first.
bool IsFirstWordWider(const Font& font, TextView text, int width) {
  int used = 0;
  bool in_word = false;
  for (const char16_t character : text) {
    if (character == u' ' && in_word) return false;
    in_word |= character != u' ';
    used += font.Glyphs().Get(character).advance;
    if (used > width) return true;
  }
  return false;
}

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// The length of the longest beginning of the word that fits, ending after a slash where one does: at least one
/// character, and never half of one.
std::size_t SplitPoint(const Font& font, TextView word, int width) {
  std::size_t fits = 1;
  for (int used = font.Width(word.substr(0, 1)); fits < word.size(); ++fits) {
    used += font.Glyphs().Get(word[fits]).advance;
    if (used > width) break;
  }
  if (fits < word.size() && IsLowSurrogate(word[fits])) fits = fits > 1 ? fits - 1 : fits + 1;
  const std::size_t slash = word.substr(0, fits).find_last_of(u"/\\");
  return slash == TextView::npos || slash == 0 ? fits : slash + 1;
}

void Wrap(const Font& font, TextView paragraph, int width, Lines mode, std::vector<TextView>& lines) {
  do {
    std::size_t end = 0;
    if (mode == Lines::kWrappedSplittingWords && IsFirstWordWider(font, paragraph, width)) {
      end = SplitPoint(font, paragraph, width);
    } else {
      end = WordEnd(paragraph, 0);
      // The line grows a word at a time, and only the word is measured.
      for (int used = font.Width(paragraph.substr(0, end)); end < paragraph.size();) {
        const std::size_t next = WordEnd(paragraph, end);
        used += font.Width(paragraph.substr(end, next - end));
        if (used > width) break;
        end = next;
      }
    }
    lines.push_back(paragraph.substr(0, end));
    paragraph.remove_prefix(std::min(paragraph.size(), paragraph.find_first_not_of(u' ', end)));
  } while (!paragraph.empty());
}

}  // namespace

std::vector<TextView> BreakLines(const Font& font, TextView text, Lines lines, int width) {
  if (lines == Lines::kSingle) return {text};
  std::vector<TextView> paragraphs = SplitAt(text, u"\r\n");
  if (lines == Lines::kAsWritten) return paragraphs;

  if (lines == Lines::kWrapped) {
    for (const TextView word : SplitAt(text, u" \r\n")) width = std::max(width, font.Width(word));
  }
  std::vector<TextView> wrapped;
  for (const TextView paragraph : paragraphs) Wrap(font, paragraph, width, lines, wrapped);
  return wrapped;
}

Size MeasureText(const Font& font, TextView text, Lines lines, int width) {
  Size size;
  for (const TextView line : BreakLines(font, text, lines, width))
    size = {std::max(size.width, font.Width(line)), size.height + font.Height()};
  return size;
}

Text ShortenToWidth(const Font& font, TextView text, int width) {
  constexpr TextView kEllipsis = u"...";
  if (FittingLength(font, text, width) == text.size()) return Text(text);
  if (text.ends_with(kEllipsis)) text.remove_suffix(kEllipsis.size());
  // At least one character goes.
  if (text.size() < 2) return {};
  const std::size_t length = std::min(text.size() - 1, FittingLength(font, text, width - font.Width(kEllipsis)));
  return length == 0 ? Text() : Text(text.substr(0, length)).append(kEllipsis);
}

}  // namespace wendomarix
