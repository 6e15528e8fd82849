#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace wendomarix {

inline constexpr double kMetresPerSecondPerKnot = 0.514444;

/// Of all that stands between "$" and "*".
std::uint8_t NmeaChecksum(std::string_view body);
/// `text` is a sentence from behind its "$G" up to its CR. The two digits must be in upper case.
bool CheckNmeaChecksum(std::string_view text);

std::vector<std::string_view> SplitNmeaFields(std::string_view text);
/// The number that a field begins with, whatever the locale; 0 when there is none.
double NmeaNumber(std::string_view field);
int NmeaInteger(std::string_view field);

/// From ddmm.mmmm, in single precision, which is good to 3 m.
float NmeaToDegrees(float angle);

}  // namespace wendomarix
