#pragma once

#include <algorithm>
#include <array>
#include <memory>

namespace wendomarix {

/// The files of one kind that are open in the process, so that a second user shares them. A slot falls free when the
/// last user of its file lets go.
template <typename OpenFile>
class OpenFiles {
 public:
  static constexpr int kSlotCount = 32;

  template <typename Predicate>
  std::shared_ptr<OpenFile> Find(Predicate matches) const {
    for (const std::weak_ptr<OpenFile>& slot : slots_) {
      if (std::shared_ptr<OpenFile> file = slot.lock(); file && matches(*file)) return file;
    }
    return nullptr;
  }

  bool IsFull() const { return std::ranges::none_of(slots_, &std::weak_ptr<OpenFile>::expired); }

  /// Does nothing when the table is full.
  void Add(const std::shared_ptr<OpenFile>& file) {
    const auto slot = std::ranges::find_if(slots_, &std::weak_ptr<OpenFile>::expired);
    if (slot != slots_.end()) *slot = file;
  }

 private:
  std::array<std::weak_ptr<OpenFile>, kSlotCount> slots_;
};

}  // namespace wendomarix
