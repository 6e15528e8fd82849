#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "package/source_file.h"

namespace wendomarix::package {

/// A line of a picture's description, read word by word. Double quotes hold a word with blanks together, and words
/// like `radius=4` are options. Whatever is missing or malformed fails at that line.
class Command {
 public:
  /// $1 to $9 in the line stand for the arguments.
  explicit Command(const SourceLine& line, const std::vector<std::string>& arguments = {});

  bool HasMore() const { return next_ < words_.size(); }
  std::string Word();
  double Number() { return ToNumber(Word()); }
  int Pixels() { return static_cast<int>(Number()); }
  std::vector<std::string> Rest();
  std::optional<double> Option(const std::string& name);

  /// Fails unless every word and option was asked for.
  void Finish() const;
  [[noreturn]] void Fail(std::string_view problem) const { line_.Fail(problem); }

 private:
  double ToNumber(const std::string& word) const;

  SourceLine line_;
  std::vector<std::string> words_;
  std::map<std::string, std::string> options_;
  std::size_t next_ = 0;
};

}  // namespace wendomarix::package
