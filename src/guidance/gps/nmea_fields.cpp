/*
 * Checks the checksum of an NMEA sentence, cuts the sentence at its commas and reads numbers and
 * angles from the fields. Fields are views into the caller's text, so that text must outlive them.
 */
#include "guidance/gps/nmea_fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wendomarix {
namespace {

template <typename Number>
Number Leading(std::string_view field) {
  // `from_chars` takes neither leading spaces nor a plus sign, so both go first. On failure it
  // leaves the value at 0; a field of spaces alone becomes empty, as `min` bounds the npos.
  field.remove_prefix(std::min(field.size(), field.find_first_not_of(' ')));
  if (field.starts_with('+')) field.remove_prefix(1);
  Number value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value);
  return value;
}

}  // namespace

std::uint8_t NmeaChecksum(std::string_view body) {
  std::uint8_t sum = 0;
  for (const char c : body) sum ^= c;
  return sum;
}

bool CheckNmeaChecksum(std::string_view text) {
  constexpr std::size_t kEndingSize = 3;
  // The text starts behind "$G", yet the checksum covers that G, so it is mixed in here.
  return text.size() >= kEndingSize &&
         text.ends_with(fmt::format("*{:02X}", 'G' ^ NmeaChecksum(text.substr(0, text.size() - kEndingSize))));
}

std::vector<std::string_view> SplitNmeaFields(std::string_view text) {
  std::vector<std::string_view> fields;
  // Empty fields are kept, so positions stay fixed: "A,,B" gives three fields.
  for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
    fields.push_back(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  fields.push_back(text);
  return fields;
}

double NmeaNumber(std::string_view field) { return Leading<double>(field); }

int NmeaInteger(std::string_view field) { return Leading<int>(field); }

float NmeaToDegrees(float angle) {
  // 4807.5 is 48 degrees and 7.5 minutes, thus 48.125. Truncation keeps the sign right for
  // negative angles.
  const float degrees = std::trunc(angle / 100);
  return degrees + (angle - degrees * 100) / 60;
}

}  // namespace wendomarix
