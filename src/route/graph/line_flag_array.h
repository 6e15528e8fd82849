#pragma once

#include <cstdint>
#include <vector>

namespace wendomarix {

/// How near to the destination a line lies.
enum class AreaMark : std::uint8_t { kNone, kCore, kRing };

/// What a search knows of each line besides its weight. Setters ignore lines that the graph does not have, since map
/// queries also find links that are no roads.
class CLineFlagArray {
 public:
  CLineFlagArray() = default;
  static CLineFlagArray AllUsable(int line_count) { return {line_count, kUsable}; }
  static CLineFlagArray NoneUsable(int line_count) { return {line_count, 0}; }

  /// A search drives only on usable lines.
  bool IsUsable(int line) const { return (flags_[line] & kUsable) != 0; }
  void SetUsable(int line) {
    if (Has(line)) flags_[line] |= kUsable;
  }

  AreaMark GetAreaMark(int line) const { return static_cast<AreaMark>(flags_[line] & kAreaMarkMask); }
  void SetAreaMark(int line, AreaMark mark) {
    if (Has(line)) flags_[line] = (flags_[line] & ~kAreaMarkMask) | static_cast<std::uint8_t>(mark);
  }

  /// Whether the running search has already tried the line, from either end.
  bool IsRelaxed(int line) const { return (flags_[line] & kRelaxed) != 0; }
  void SetRelaxed(int line) { flags_[line] |= kRelaxed; }

  /// Forgets everything but which lines are usable.
  void ClearMarks() {
    for (std::uint8_t& flags : flags_) flags &= kUsable;
  }

 private:
  static constexpr std::uint8_t kAreaMarkMask = 0x03;
  static constexpr std::uint8_t kRelaxed = 0x04;
  static constexpr std::uint8_t kUsable = 0x08;

  CLineFlagArray(int line_count, std::uint8_t flags) : flags_(line_count, flags) {}
  bool Has(int line) const { return static_cast<std::size_t>(line) < flags_.size(); }

  std::vector<std::uint8_t> flags_;
};

}  // namespace wendomarix
