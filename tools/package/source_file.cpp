/*
 * Reads text sources into trimmed lines that remember their place, so that whoever interprets them
 * later can still fail with file and line. The files of a folder are joined into one list, and
 * ParseDefinitions turns such lines into a map.
 */
#include "package/source_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "foundation/interface/package_format.h"
#include "platform/os/file_system.h"

namespace wendomarix::package {
namespace {

std::string Trimmed(std::string_view text) { return ToUtf8(Trim(FromUtf8(text))); }

bool IsPrintableAscii(char character) { return character >= ' ' && character <= '~'; }

}  // namespace

void SourceLine::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: {}", place, problem));
}

std::vector<SourceLine> ReadSourceFile(const Path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::vector<SourceLine> lines;
  int number = 0;
  for (std::string text; std::getline(file, text);) {
    // Blank and comment lines are counted too, which keeps the number that of the line in the
    // file. Only a space marks a line as indented, not a tab.
    const SourceLine line{Trimmed(text), text.starts_with(' '), fmt::format("{}:{}", path.string(), ++number)};
    // Skipped before the checks, so comments may hold any characters. A `#` further on, as in
    // `fill #FF0000`, starts no comment.
    if (line.text.empty() || line.text.starts_with('#')) continue;
    if (!std::ranges::all_of(line.text, IsPrintableAscii)) line.Fail("only printable ASCII is allowed");
    if (line.text.find(package_format::kSectionMark) != std::string::npos) {
      line.Fail(fmt::format("\"{}\" would end the section", package_format::kSectionMark));
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<SourceLine> ReadSourceFolder(const Path& folder) {
  const std::optional<std::vector<FileInfo>> files = ListFolder(folder, u"*.txt");
  if (!files) throw std::runtime_error("cannot list " + folder.string());
  std::vector<SourceLine> lines;
  for (const FileInfo& file : *files) {
    std::ranges::move(ReadSourceFile(folder / ToPath(file.name)), std::back_inserter(lines));
  }
  return lines;
}

std::map<std::string, std::string> ParseDefinitions(const std::vector<SourceLine>& lines) {
  std::map<std::string, std::string> definitions;
  for (const SourceLine& line : lines) {
    // The first equals sign splits the line, so `A = b=c` defines A as `b=c`.
    const std::size_t equals = line.text.find('=');
    if (equals == std::string::npos) line.Fail("expected NAME = value");
    const std::string name = Trimmed(line.text.substr(0, equals));
    const std::string value = Trimmed(line.text.substr(equals + 1));
    // An existing entry is left alone and returned, so this is the value that came first.
    const std::string& first_value = definitions.try_emplace(name, value).first->second;
    if (first_value != value) line.Fail(fmt::format("{} is already defined as: {}", name, first_value));
  }
  return definitions;
}

bool IsInterfaceKey(std::string_view name) {
  return !name.empty() && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos;
}

}  // namespace wendomarix::package
