/*
 * Splits a line into words and options at construction, then hands words out in order and options
 * by name. What has been handed out counts as used, so that Finish, called last, can name the
 * leftovers.
 */
#include "package/command.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace wendomarix::package {

Command::Command(const SourceLine& line, const std::vector<std::string>& arguments) : line_(line) {
  std::istringstream text(line.text);
  for (std::string word; text >> std::quoted(word);) {
    if (const std::size_t mark = word.find('$'); mark != std::string::npos) {
      // `$2` gives index 1 and so needs two arguments. `$0`, or a `$` at the word's end, wraps to
      // a huge unsigned index and fails here too.
      const std::size_t index = word[mark + 1] - '1';
      if (index >= arguments.size()) Fail("the style was given no argument for " + word);
      word.replace(mark, 2, arguments[index]);
    }
    // Done after the replacement, so an argument can supply an option's value: `radius=$1` with 4
    // sets radius to 4.
    if (const std::size_t equals = word.find('='); equals != std::string::npos) {
      options_[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
      words_.push_back(word);
    }
  }
}

std::string Command::Word() {
  if (!HasMore()) Fail("the line ends too early");
  return words_[next_++];
}

std::vector<std::string> Command::Rest() {
  std::vector<std::string> rest;
  while (HasMore()) rest.push_back(Word());
  return rest;
}

std::optional<double> Command::Option(const std::string& name) {
  const auto option = options_.extract(name);
  return option ? std::optional(ToNumber(option.mapped())) : std::nullopt;
}

void Command::Finish() const {
  if (HasMore()) Fail("unexpected word " + words_[next_]);
  if (!options_.empty()) Fail("unexpected option " + options_.begin()->first);
}

double Command::ToNumber(const std::string& word) const {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up: `12px` stops at the p and fails.
  if (error != std::errc() || end != word.data() + word.size()) Fail("expected a number, not " + word);
  return number;
}

}  // namespace wendomarix::package
