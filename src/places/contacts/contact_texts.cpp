/*
 * Turns the names and addresses of contacts into display text and into the query for the map.
 * FormatAddress and FormatEditedAddress share one joining routine and differ in the line end and
 * in the closing full stop. Blank parts drop out together with their punctuation.
 */
#include "places/contacts/contact_texts.h"

namespace wendomarix {
namespace {

constexpr TextView kLineEnd = u",\r\n";

/// `line_end` follows the city and the postal code.
Text JoinAddress(const ContactAddress& address, TextView line_end) {
  Text text;
  const auto append = [&text](TextView part, TextView ending) {
    if (!Trim(part).empty()) text.append(Trim(part)).append(ending);
  };
  append(address.street, u", ");
  append(address.city, line_end);
  append(address.postal_code, line_end);
  append(address.state, u", ");
  append(address.country, u".");
  return text;
}

}  // namespace

Text DisplayName(const ContactName& name) {
  const Text joined = JoinNonEmpty({name.last, name.first, name.middle, name.title, name.suffix}, u" ");
  return joined.empty() ? u"Unnamed contact" : joined;
}

Text FormatAddress(const ContactAddress& address) {
  Text text = JoinAddress(address, kLineEnd);
  // An address that ends with one of its first two lines ends with a full stop too.
  if (text.size() >= kLineEnd.size()) {
    // With only the city "Rome" the text is "Rome,\r\n", 7 characters long, so index 4 is the
    // comma that becomes a full stop.
    char16_t& mark = text[text.size() - kLineEnd.size()];
    if (mark == u',') mark = u'.';
  }
  return text;
}

Text FormatEditedAddress(const ContactAddress& address) { return JoinAddress(address, u", \r\n"); }

TypedAddress ToTypedAddress(const ContactAddress& address) {
  const Text street(Trim(ReplaceAll(ReplaceAll(ToUpper(address.street), u"ST.", {}), u"STREET", {})));
  // "Main Street 12" has become "MAIN  12" here, which gives "12"; without a space rfind gives
  // npos, npos + 1 wraps to 0 and the whole street is taken.
  const Text last_word = street.substr(street.rfind(u' ') + 1);
  const bool is_number = !last_word.empty() && last_word.front() >= u'0' && last_word.front() <= u'9';
  return {.city = address.city, .zip = address.postal_code, .street = street, .house = is_number ? last_word : Text()};
}

}  // namespace wendomarix
