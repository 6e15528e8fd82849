#include "app/screens/help_page.h"

#include <algorithm>
#include <array>

#include "platform/os/file.h"
#include "platform/os/file_system.h"

namespace wendomarix {
namespace {

/// Far more than a help page needs.
constexpr std::int64_t kMostPageBytes = 1 << 20;
/// "&#x10FFFF;" is the longest entity that is read.
constexpr std::size_t kLongestEntity = 10;

constexpr auto kParagraphTags = std::to_array<TextView>(
    {u"p", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"div", u"dl", u"ul", u"ol", u"table", u"body"});
constexpr auto kLineTags = std::to_array<TextView>({u"br", u"dt", u"li", u"tr"});

/// What stands between two pieces of text, from the least to the most.
enum class Gap { kNone, kBlank, kLine, kParagraph };

/// Collects text, which markup and whitespace only divide.
class PlainText {
 public:
  void Add(char16_t unit) {
    if (unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n') return Await(Gap::kBlank);
    if (!text_.empty()) {
      if (gap_ == Gap::kParagraph) text_ += u"\r\n\r\n";
      if (gap_ == Gap::kLine) text_ += u"\r\n";
      if (gap_ == Gap::kBlank) text_ += u' ';
    }
    gap_ = Gap::kNone;
    text_ += unit;
  }
  void Add(TextView units) {
    for (const char16_t unit : units) Add(unit);
  }
  void Await(Gap gap) { gap_ = std::max(gap_, gap); }
  Text Take() { return std::move(text_); }

 private:
  Text text_;
  Gap gap_ = Gap::kNone;
};

bool IsAsciiLetterOrDigit(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9');
}

char16_t AsciiLower(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit; }

/// -1 for what is no digit.
int DigitValue(char16_t unit, bool hex) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  const char16_t lower = AsciiLower(unit);
  return hex && lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

/// Where `closing`, as "</style", begins in any letter case; the end when it is missing.
std::size_t FindClosingTag(TextView html, std::size_t from, TextView closing) {
  for (std::size_t at = html.find(u"</", from); at != TextView::npos; at = html.find(u"</", at + 1)) {
    const TextView candidate = html.substr(at, closing.size());
    if (std::ranges::equal(candidate, closing, {}, AsciiLower)) return at;
  }
  return html.size();
}

/// The text of a character reference such as "amp" or "#x2013", or nothing when it is unknown or cannot be.
std::optional<Text> DecodeEntity(TextView name) {
  static constexpr std::array<std::pair<TextView, TextView>, 6> kNamed = {
      {{u"amp", u"&"}, {u"lt", u"<"}, {u"gt", u">"}, {u"quot", u"\""}, {u"apos", u"'"}, {u"nbsp", u" "}}};
  for (const auto& [entity, text] : kNamed) {
    if (name == entity) return Text(text);
  }
  if (!name.starts_with(u'#') || name.size() < 2) return std::nullopt;
  const bool hex = name[1] == u'x' || name[1] == u'X';
  const TextView digits = name.substr(hex ? 2 : 1);
  if (digits.empty()) return std::nullopt;
  char32_t code = 0;
  for (const char16_t unit : digits) {
    const int digit = DigitValue(unit, hex);
    if (digit < 0) return std::nullopt;
    code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    if (code > 0x10FFFF) return std::nullopt;
  }
  if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  if (code < 0x10000) return Text(1, static_cast<char16_t>(code));
  code -= 0x10000;
  return Text{static_cast<char16_t>(0xD800 + (code >> 10)), static_cast<char16_t>(0xDC00 + (code & 0x3FF))};
}

/// Adds the text from `at` up to the next tag, and gives where that tag begins.
std::size_t AddText(TextView html, std::size_t at, PlainText& out) {
  const std::size_t end = std::min(html.find(u'<', at), html.size());
  while (at < end) {
    if (html[at] == u'&') {
      const std::size_t semicolon = html.substr(at, kLongestEntity + 2).find(u';');
      if (semicolon != TextView::npos) {
        if (const std::optional<Text> decoded = DecodeEntity(html.substr(at + 1, semicolon - 1))) {
          out.Add(*decoded);
          at += semicolon + 1;
          continue;
        }
      }
    }
    out.Add(html[at++]);
  }
  return end;
}

}  // namespace

HelpPage ReadHelpPage(std::string_view html_bytes) {
  const Text html = FromUtf8(html_bytes);
  PlainText title;
  PlainText text;
  std::size_t at = 0;
  while (at < html.size()) {
    if (html[at] != u'<') {
      at = AddText(html, at, text);
      continue;
    }
    if (TextView(html).substr(at).starts_with(u"<!--")) {
      const std::size_t end = html.find(u"-->", at);
      at = end == Text::npos ? html.size() : end + 3;
      continue;
    }
    const std::size_t close = std::min(html.find(u'>', at), html.size());
    const TextView tag = TextView(html).substr(at + 1, close - at - 1);
    at = std::min(close + 1, html.size());
    const bool closing = tag.starts_with(u'/');
    Text name;
    for (const char16_t unit : tag.substr(closing ? 1 : 0)) {
      if (!IsAsciiLetterOrDigit(unit)) break;
      name += AsciiLower(unit);
    }
    if (closing) {
      if (std::ranges::find(kParagraphTags, name) != kParagraphTags.end()) text.Await(Gap::kParagraph);
    } else if (name == u"style" || name == u"script") {
      at = FindClosingTag(html, at, u"</" + name);
    } else if (name == u"title") {
      const std::size_t end = FindClosingTag(html, at, u"</title");
      AddText(TextView(html).substr(0, end), at, title);
      at = end;
    } else if (std::ranges::find(kParagraphTags, name) != kParagraphTags.end()) {
      text.Await(Gap::kParagraph);
    } else if (std::ranges::find(kLineTags, name) != kLineTags.end()) {
      text.Await(Gap::kLine);
      if (name == u"li") text.Add(u"• ");
    } else if (name == u"dd") {
      // A definition follows its term on the same line.
      text.Add(u':');
      text.Await(Gap::kBlank);
    }
  }
  HelpPage page{title.Take(), text.Take()};
  // The window's title shows the page's, so a first heading that repeats it goes.
  const Text repeated = page.title + u"\r\n\r\n";
  if (!page.title.empty() && page.text.starts_with(repeated)) page.text.erase(0, repeated.size());
  return page;
}

std::optional<HelpPage> LoadHelpPage(const Path& path) {
  const std::optional<FileInfo> info = GetFileInfo(path);
  if (!info || info->is_folder || info->size > kMostPageBytes) return std::nullopt;
  const std::optional<Bytes> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return ReadHelpPage(ByteView(*bytes).Chars());
}

}  // namespace wendomarix
