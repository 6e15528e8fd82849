#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace wendomarix {

/// The program's text: UTF-16, because its files and length limits count UTF-16 units.
using Text = std::u16string;
using TextView = std::u16string_view;

/// Malformed input becomes U+FFFD in both directions.
Text FromUtf8(std::string_view utf8);
std::string ToUtf8(TextView text);

/// Case is mapped unit by unit, so a text keeps its length. The C locale plays no part.
char16_t ToUpper(char16_t unit);
char16_t ToLower(char16_t unit);
Text ToUpper(TextView text);
Text ToLower(TextView text);

/// The one case-blind order: negative, 0 or positive. Map files are sorted by it, so it must never change.
int CompareNoCase(TextView a, TextView b);
inline bool EqualsNoCase(TextView a, TextView b) { return a.size() == b.size() && CompareNoCase(a, b) == 0; }
inline bool LessNoCase(TextView a, TextView b) { return CompareNoCase(a, b) < 0; }
bool StartsWithNoCase(TextView text, TextView prefix);
bool ContainsNoCase(TextView text, TextView part);

/// Without white space at the ends.
TextView Trim(TextView text);
TextView TrimLeft(TextView text);
TextView TrimRight(TextView text);

/// The parts that are not empty, with the separator between them.
Text JoinNonEmpty(std::initializer_list<TextView> parts, TextView separator);

Text ReplaceAll(TextView text, TextView from, TextView to);

/// The decimal number that the text begins with, after any white space and a sign; 0 when there is none. A number
/// beyond the range of int gives the nearest int.
int ParseLeadingInt(TextView text);

}  // namespace wendomarix
