#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/os/path.h"

namespace wendomarix {

/// Ties each line of the backbone graph to the chain of main-graph lines that it stands for.
class CBackboneLinkTable {
 public:
  /// Gives nothing unless the file lists every main line below some limit exactly once.
  static std::optional<CBackboneLinkTable> Load(const Path& path);

  int BackboneLineCount() const { return static_cast<int>(run_starts_.size()) - 1; }
  int MainLineCount() const { return static_cast<int>(main_lines_.size()); }

  /// `kNoLine` when the main line is no part of the backbone.
  int GetBackboneLine(int main_line) const;
  std::span<const int> GetMainLines(int backbone_line) const;

 private:
  std::vector<std::size_t> run_starts_ = {0};  ///< Into `main_lines_`, with a closing entry.
  std::vector<int> main_lines_;
  std::vector<int> backbone_lines_;  ///< By main line.
};

}  // namespace wendomarix
