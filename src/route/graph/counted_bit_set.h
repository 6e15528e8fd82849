#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace wendomarix {

/// A set of line or peak numbers below a fixed limit. Numbers outside that range are never members: they come from map
/// queries and files that know links which the graph does not have.
class CCountedBitSet {
 public:
  CCountedBitSet() = default;
  explicit CCountedBitSet(int limit) : words_(limit / kWordBits + 1), limit_(limit) {}

  int Count() const { return count_; }
  bool Contains(int number) const { return InRange(number) && (words_[number / kWordBits] & Mask(number)) != 0; }

  void Add(int number) {
    if (!InRange(number) || Contains(number)) return;
    words_[number / kWordBits] |= Mask(number);
    ++count_;
  }

  void AddAll(const std::vector<int>& numbers) {
    for (const int number : numbers) Add(number);
  }

  void Remove(int number) {
    if (!Contains(number)) return;
    words_[number / kWordBits] &= ~Mask(number);
    --count_;
  }

  void Clear() {
    std::fill(words_.begin(), words_.end(), 0);
    count_ = 0;
  }

  /// In ascending order.
  std::vector<int> Members() const {
    std::vector<int> members;
    members.reserve(count_);
    int base = 0;
    for (std::uint64_t word : words_) {
      for (; word != 0; word &= word - 1) members.push_back(base + std::countr_zero(word));
      base += kWordBits;
    }
    return members;
  }

 private:
  static constexpr int kWordBits = 64;

  static std::uint64_t Mask(int number) { return std::uint64_t{1} << (number % kWordBits); }
  bool InRange(int number) const { return number >= 0 && number < limit_; }

  std::vector<std::uint64_t> words_;
  int limit_ = 0;
  int count_ = 0;
};

/// The lines that a search treats as 256 times dearer than they are.
using CBlockedLineSet = CCountedBitSet;

}  // namespace wendomarix
