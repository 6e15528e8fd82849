/*
 * Takes a command line apart by removing each word from one shared list as it is read. Options
 * have to go first because they may stand anywhere, and `TakeWord` would hand out an option's name
 * as an ordinary word.
 */
#include "bench/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wendomarix::bench {

// Erases every copy of the flag, so a repeated one leaves nothing behind for `Finish` to refuse.
bool Arguments::TakeFlag(std::string_view name) { return std::erase(words_, name) != 0; }

std::optional<std::string> Arguments::TakeOption(std::string_view name) {
  const auto option = std::ranges::find(words_, name);
  if (option == words_.end()) return std::nullopt;
  if (option + 1 == words_.end()) throw UsageError(*option + " needs a value");
  std::string value = option[1];
  words_.erase(option, option + 2);
  return value;
}

std::string Arguments::TakeWord() {
  if (words_.empty()) throw UsageError("too few arguments");
  std::string word = words_.front();
  words_.erase(words_.begin());
  return word;
}

double Arguments::TakeNumber() { return ToNumber(TakeWord()); }

void Arguments::Finish() const {
  if (!words_.empty()) throw UsageError("unexpected \"" + words_.front() + "\"");
}

double ToNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` stops at the first character it cannot use, so `12x` leaves `end` short of the
  // text. It also accepts `inf` and `nan`, which the last test refuses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw std::runtime_error("\"" + std::string(text) + "\" is not a number");
  return value;
}

}  // namespace wendomarix::bench
