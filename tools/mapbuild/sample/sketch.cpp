/*
 * Reads the sketch line by line into items. The first word of a statement names a style, whose
 * kind, tags and points are copied and then added to by the other words. A line that starts with
 * `style` stores the result under a new name instead, so a style must stand before its first use.
 * One statement may also yield a whole series of items.
 */
#include "mapbuild/sample/sketch.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

#include "mapbuild/build_error.h"

namespace wendomarix::mapbuild {
namespace {

using Kind = SketchItem::Kind;
using Styles = std::map<std::string, SketchItem>;

Styles BasicStyles() {
  return {
      {"road", {Kind::kRoad}}, {"roundabout", {Kind::kRoundabout}}, {"exit", {Kind::kExit}},  {"line", {Kind::kLine}},
      {"area", {Kind::kArea}}, {"district", {Kind::kDistrict}},     {"point", {Kind::kPoint}}};
}

/// An item, and the points of the last of its series when it stands for several.
struct Statement {
  SketchItem item;
  Polyline last_points;
};

Statement ReadStatement(std::istream& words, const Styles& styles) {
  std::string word;
  words >> word;
  if (!styles.contains(word)) throw BuildError("unknown style " + word);
  Statement statement{styles.at(word)};
  Polyline* points = &statement.item.points;
  // Skipping blanks before the test for the end keeps trailing ones from causing a read that
  // fails.
  while (words >> std::ws && !words.eof()) {
    // Checked before the word is read, since reading strips the quotes. A quoted word is thus a
    // name even if it holds `=` or a comma.
    const bool is_name = words.peek() == '"';
    words >> std::quoted(word);
    std::string_view rest = word;
    if (is_name) {
      statement.item.tags.Set("name", word);
    } else if (word == "to") {
      points = &statement.last_points;
    } else if (word.find('=') != std::string::npos) {
      const std::string_view key = TakeUntil(rest, '=');
      statement.item.tags.Set(key, rest);
    } else {
      // "120,-40" gives x 120 and y -40. Anything that is no number makes `stoi` throw, and
      // `ParseSketch` adds the line number.
      const int x = std::stoi(std::string(TakeUntil(rest, ',')));
      points->push_back({x, std::stoi(std::string(rest))});
    }
  }
  return statement;
}

void AddItems(std::vector<SketchItem>& items, const Statement& statement) {
  const auto& [first, last_points] = statement;
  const bool is_spot = first.kind == Kind::kPoint || first.kind == Kind::kRoundabout || first.kind == Kind::kExit;
  if (first.points.size() < (is_spot ? 1U : 2U)) throw BuildError("too few points");
  if (last_points.empty()) return items.push_back(first);

  std::string_view names = first.tags.Get("name");
  const auto gaps = std::ranges::count(names, '|');
  if (gaps == 0 || last_points.size() != first.points.size()) throw BuildError("the ends of the series do not match");
  // The names "A|B|C" have 2 gaps, so the items lie at 0, 1/2 and 1 of the way: from x 0 to x 200
  // that is 0, 100 and 200.
  for (int n = 0; n <= gaps; ++n) {
    SketchItem& item = items.emplace_back(SketchItem{first.kind, first.tags.With("name", TakeUntil(names, '|'))});
    for (size_t i = 0; i < last_points.size(); ++i) {
      item.points.push_back(Between(first.points[i], last_points[i], static_cast<double>(n) / gaps));
    }
  }
}

}  // namespace

// Reads leading digits only: "12.5" gives 12, and text without a number gives 0.
int SketchItem::Number(std::string_view key) const { return std::atoi(std::string(tags.Get(key)).c_str()); }

std::vector<SketchItem> ParseSketch(std::string_view text) {
  Styles styles = BasicStyles();
  std::vector<SketchItem> items;
  for (int number = 1; !text.empty(); ++number) {
    std::string line(TakeUntil(text, '\n'));
    if (line.empty() || line.starts_with('#')) continue;
    while (text.starts_with(' ')) line += TakeUntil(text, '\n'), ++number;
    try {
      std::istringstream words(line);
      if (std::string keyword, name; line.starts_with("style ") && words >> keyword >> name) {
        // The right side is evaluated first, so a style can build on an earlier one of the same
        // name.
        styles[name] = ReadStatement(words, styles).item;
      } else {
        AddItems(items, ReadStatement(words, styles));
      }
    } catch (const std::exception& error) {
      throw BuildError("line " + std::to_string(number) + ": " + error.what());
    }
  }
  return items;
}

}  // namespace wendomarix::mapbuild
