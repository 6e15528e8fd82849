/*
 * Rates how well a typed text fits a name on the map. A similarity from 0 to 1000 is built from
 * the longest common subsequence, with a bonus or alternatives on top. It is then divided by the
 * least accepted share and squared, so that the acceptance limit is the same number for every kind
 * of name.
 */
#include "mapdb/address/name_score.h"

#include <algorithm>
#include <vector>

namespace wendomarix {
namespace {

constexpr int kFullSimilarity = 1000;
constexpr int kLeastAcceptedScore = kFullSimilarity * kFullSimilarity;
/// How much each character of a name beyond the typed text weakens the bonus for containing it.
constexpr double kSubstringFactor = 0.2;

}  // namespace

int StringSimilarity(TextView name, TextView text) {
  if (name.empty() || text.empty()) return 0;
  // longest[j]: the longest common subsequence of the name so far and the text up to and including j.
  std::vector<std::size_t> longest(text.size());
  for (const char16_t letter : name) {
    // One row serves all letters of the name, so `diagonal` keeps what the previous column held
    // before this letter overwrote it.
    std::size_t diagonal = 0;
    std::size_t left = 0;
    for (std::size_t j = 0; j < text.size(); ++j) {
      const std::size_t above = longest[j];
      left = longest[j] = letter == text[j] ? diagonal + 1 : std::max(left, above);
      diagonal = above;
    }
  }
  // "OAK" and "OK" share 2 letters out of 3, which gives 666.
  return static_cast<int>(longest.back() * kFullSimilarity / std::max(name.size(), text.size()));
}

int NameSimilarity(TextView name, TextView text) {
  const int similarity = StringSimilarity(name, text);
  if (text.empty() || name.find(text) == TextView::npos) return similarity;
  const auto left_over = static_cast<double>(name.size() - text.size());
  // For "OAKLAND" and "OAK" the similarity is 428 and 4 letters are left over, so 572 / 1.8 adds
  // 317 and gives 745.
  return similarity + static_cast<int>((kFullSimilarity - similarity) / (1 + kSubstringFactor * left_over));
}

int AlternativesSimilarity(TextView name, TextView text, double weight) {
  const std::size_t opening = name.find(u'(');
  if (opening == TextView::npos) return NameSimilarity(name, text);
  // Names with a parenthesis get no bonus for containing the text.
  int best = std::max(StringSimilarity(name, text), StringSimilarity(Trim(name.substr(0, opening)), text));
  Text alternatives(name.substr(opening + 1));
  if (const std::size_t closing = alternatives.find(u')'); closing != Text::npos) alternatives.erase(closing, 1);
  // An empty alternative, as after a trailing comma, scores 0 and changes nothing.
  for (std::size_t start = 0; start <= alternatives.size();) {
    const std::size_t end = std::min(alternatives.find(u',', start), alternatives.size());
    const TextView alternative = Trim(TextView(alternatives).substr(start, end - start));
    best = std::max(best, static_cast<int>(weight * StringSimilarity(alternative, text)));
    start = end + 1;
  }
  return best;
}

int NameScore(int similarity, double divisor) {
  // A similarity of 500 with a divisor of 0.5 gives 1000, whose square is exactly the least
  // accepted score.
  const int scaled = static_cast<int>(similarity / divisor);
  return scaled * scaled;
}

std::optional<int> AcceptedNameScore(int similarity, double divisor) {
  const int score = NameScore(similarity, divisor);
  return score >= kLeastAcceptedScore ? std::optional(score) : std::nullopt;
}

}  // namespace wendomarix
