#pragma once

#include <optional>

#include "platform/os/text.h"

namespace wendomarix {

/// The longest common subsequence as thousandths of the longer text. Letter case counts.
int StringSimilarity(TextView name, TextView text);

/// `StringSimilarity`, raised when the text occurs whole in the name: the more, the less of the name is left over.
int NameSimilarity(TextView name, TextView text);

/// For a name such as "NEWTOWN (EAST, WEST)": the best of the whole name, the part before the parenthesis, and at
/// `weight` each alternative in it. Other names score as in `NameSimilarity`.
int AlternativesSimilarity(TextView name, TextView text, double weight);

// The least similarity, as a share of the whole, at which a name of each kind is accepted.
inline constexpr double kCityDivisor = 0.6;
inline constexpr double kZipDivisor = 0.8;
inline constexpr double kStreetDivisor = 0.5;

/// The square of the similarity in thousandths of the least accepted one.
int NameScore(int similarity, double divisor);

/// The same, but nothing for a similarity that is too low.
std::optional<int> AcceptedNameScore(int similarity, double divisor);

}  // namespace wendomarix
