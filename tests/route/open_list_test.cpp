#include "route/search/open_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace wendomarix {
namespace {

/// The open list as a plain sorted array, as the search first had it: what the list must agree with.
class SortedArray {
 public:
  bool IsEmpty() const { return entries_.empty(); }

  OpenList::Entry TakeHead() {
    const OpenList::Entry head = entries_.front();
    entries_.erase(entries_.begin());
    return head;
  }

  void Insert(OpenList::Entry entry) {
    if (IsEmpty() || entry.cost >= entries_.back().cost) {
      entries_.push_back(entry);
    } else {
      entries_.insert(FirstNotCheaper(entry.cost), entry);
    }
  }

  void Remove(OpenList::Entry entry) {
    const auto found = std::find_if(FirstNotCheaper(entry.cost), entries_.end(),
                                    [&](const OpenList::Entry& waiting) { return waiting.peak == entry.peak; });
    if (found != entries_.end()) entries_.erase(found);
  }

 private:
  std::vector<OpenList::Entry>::iterator FirstNotCheaper(SearchCost cost) {
    return std::ranges::partition_point(entries_,
                                        [cost](const OpenList::Entry& waiting) { return waiting.cost < cost; });
  }

  std::vector<OpenList::Entry> entries_;
};

/// Drives both lists as a search does: it takes the head, then reaches peaks at the head's cost or more, and lowers the
/// cost of waiting ones. Few distinct costs make many ties.
TEST(OpenList, HandsOutPeaksInTheOrderOfASortedArray) {
  std::mt19937 random(3);
  // Some ranges reach beyond the costs that the list keeps in buckets, as long and blocked lines do.
  for (const int cost_range : {1, 3, 40, 5000, 20'000, 300'000}) {
    SCOPED_TRACE(cost_range);
    constexpr int kPeakCount = 20'000;
    OpenList list;
    SortedArray reference;
    std::vector<SearchCost> costs(kPeakCount, -1);  // Of the waiting peaks.
    std::vector<bool> is_done(kPeakCount);
    SearchCost head_cost = 0;
    const auto reach = [&](int peak, SearchCost cost) {
      if (is_done[peak] || (costs[peak] >= 0 && cost >= costs[peak])) return;
      if (costs[peak] >= 0) list.Remove({costs[peak], peak}), reference.Remove({costs[peak], peak});
      costs[peak] = cost;
      list.Insert({cost, peak});
      reference.Insert({cost, peak});
    };
    for (int seed = 0; seed < 3; ++seed) reach(static_cast<int>(random() % kPeakCount), 0);
    int taken = 0;
    while (!reference.IsEmpty()) {
      ASSERT_FALSE(list.IsEmpty());
      const OpenList::Entry expected = reference.TakeHead();
      const OpenList::Entry head = list.TakeHead();
      ASSERT_EQ(head.peak, expected.peak) << taken;
      ASSERT_EQ(head.cost, expected.cost) << taken;
      ++taken;
      head_cost = head.cost;
      costs[head.peak] = -1;
      is_done[head.peak] = true;
      for (int reached = 0; reached < 4; ++reached) {
        const int range = random() % 50 == 0 ? 256 * cost_range : cost_range;
        reach(static_cast<int>(random() % kPeakCount), head_cost + static_cast<SearchCost>(random() % range));
      }
    }
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_GT(taken, kPeakCount / 2);
  }
}

}  // namespace
}  // namespace wendomarix
