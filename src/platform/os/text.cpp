/*
 * Converts text between UTF-8 and UTF-16, and compares, trims, joins, replaces and parses it. Case
 * handling rests on two mappings of single units, which treat ASCII by arithmetic and leave the
 * rest to ICU. Fold combines them, and the case-blind comparison and search use Fold, so a change
 * to either mapping can also change the order that CompareNoCase gives.
 */
#include "platform/os/text.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace wendomarix {
namespace {

constexpr char16_t kFirstNonAscii = 0x80;
constexpr int kAsciiCaseGap = u'a' - u'A';

/// Going through upper case first joins letters that have two lower-case forms, such as the Greek sigma.
char16_t Fold(char16_t unit) { return ToLower(unit < kFirstNonAscii ? unit : ToUpper(unit)); }

}  // namespace

Text FromUtf8(std::string_view utf8) {
  const auto text = icu::UnicodeString::fromUTF8({utf8.data(), static_cast<std::int32_t>(utf8.size())});
  return Text(text.getBuffer(), text.length());
}

std::string ToUtf8(TextView text) {
  std::string utf8;
  // The false says that the view need not end in a zero. This constructor reads the caller's units
  // in place, without a copy.
  icu::UnicodeString(false, text.data(), static_cast<std::int32_t>(text.size())).toUTF8String(utf8);
  return utf8;
}

char16_t ToUpper(char16_t unit) {
  if (unit < kFirstNonAscii) return unit >= u'a' && unit <= u'z' ? unit - kAsciiCaseGap : unit;
  return static_cast<char16_t>(u_toupper(unit));
}

char16_t ToLower(char16_t unit) {
  if (unit < kFirstNonAscii) return unit >= u'A' && unit <= u'Z' ? unit + kAsciiCaseGap : unit;
  return static_cast<char16_t>(u_tolower(unit));
}

Text ToUpper(TextView text) {
  Text upper(text);
  for (char16_t& unit : upper) unit = ToUpper(unit);
  return upper;
}

Text ToLower(TextView text) {
  Text lower(text);
  for (char16_t& unit : lower) unit = ToLower(unit);
  return lower;
}

int CompareNoCase(TextView a, TextView b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] == b[i]) continue;
    // Letters compare in lower case, so u'Z' counts as 122 and comes after u'_' at 95.
    if (const int difference = Fold(a[i]) - Fold(b[i]); difference != 0) return difference;
  }
  return a.size() < b.size() ? -1 : static_cast<int>(a.size() > b.size());
}

bool StartsWithNoCase(TextView text, TextView prefix) { return EqualsNoCase(text.substr(0, prefix.size()), prefix); }

bool ContainsNoCase(TextView text, TextView part) {
  const auto same = [](char16_t a, char16_t b) { return Fold(a) == Fold(b); };
  // The search alone would miss an empty part in an empty text, where the match and the end are
  // the same place.
  return part.empty() || std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

TextView Trim(TextView text) { return TrimLeft(TrimRight(text)); }

TextView TrimLeft(TextView text) {
  while (!text.empty() && u_isWhitespace(text.front())) text.remove_prefix(1);
  return text;
}

TextView TrimRight(TextView text) {
  while (!text.empty() && u_isWhitespace(text.back())) text.remove_suffix(1);
  return text;
}

Text JoinNonEmpty(std::initializer_list<TextView> parts, TextView separator) {
  Text joined;
  for (const TextView part : parts) {
    if (!part.empty()) joined.append(joined.empty() ? TextView() : separator).append(part);
  }
  return joined;
}

Text ReplaceAll(TextView text, TextView from, TextView to) {
  Text result;
  // The search resumes behind each match, so a replacement that contains the sought text is not
  // replaced again. An empty one would match at 0 for ever, so it leaves the text unchanged.
  for (std::size_t at = text.find(from); !from.empty() && at != TextView::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

int ParseLeadingInt(TextView text) {
  text = TrimLeft(text);
  const int sign = text.starts_with(u'-') ? -1 : 1;
  if (text.starts_with(u'-') || text.starts_with(u'+')) text.remove_prefix(1);
  std::int64_t value = 0;
  for (const char16_t unit : text) {
    if (unit < u'0' || unit > u'9') break;
    // Each digit takes the sign at once, so u"-12" goes through -1 to -12, and the lowest int is
    // reached without its positive twin. Clamping after each digit keeps the next product within
    // 64 bits, however long the number is.
    value = std::clamp<std::int64_t>(value * 10 + sign * (unit - u'0'), std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max());
  }
  return static_cast<int>(value);
}

}  // namespace wendomarix
