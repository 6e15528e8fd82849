#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/path.h"

// Reading the text sources in assets/. Every fault is thrown as a std::runtime_error that names its place.

namespace wendomarix::package {

struct SourceLine {
  std::string text;  ///< Without blanks at the ends.
  bool indented = false;
  std::string place;  ///< "file:line"

  [[noreturn]] void Fail(std::string_view problem) const;
};

/// The lines that are neither blank nor a comment. They must be ASCII, because the package is read in any map's code
/// page, and must not hold the mark that would end its section.
std::vector<SourceLine> ReadSourceFile(const Path& path);

/// The lines of all .txt files in the folder.
std::vector<SourceLine> ReadSourceFolder(const Path& folder);

/// Lines of the form `name = value`. A name may stand twice only with the same value.
std::map<std::string, std::string> ParseDefinitions(const std::vector<SourceLine>& lines);

/// Whether the program can look it up: capitals, digits and underscores.
bool IsInterfaceKey(std::string_view name);

}  // namespace wendomarix::package
