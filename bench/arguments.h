#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wendomarix::bench {

/// The command line does not fit the command.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The words after a command's name. A command takes its options first, then the rest in order, and calls `Finish`.
/// All of these throw `UsageError`.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  bool TakeFlag(std::string_view name);
  /// The word after the option's name.
  std::optional<std::string> TakeOption(std::string_view name);
  std::string TakeWord();
  double TakeNumber();
  /// Refuses words that nothing took.
  void Finish() const;

 private:
  std::vector<std::string> words_;
};

/// Throws `std::runtime_error` unless all of the text is a finite number.
double ToNumber(std::string_view text);

}  // namespace wendomarix::bench
