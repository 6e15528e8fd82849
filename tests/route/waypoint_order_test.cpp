/*
 * Compares `OptimizeWaypointOrder` with a search through all orders on small random cost tables,
 * then checks ties, large costs and the limit of points with uniform tables. A table's row is the
 * point left and its column the point reached.
 */
#include "route/search/waypoint_order.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace wendomarix {
namespace {

using Costs = std::vector<std::vector<int>>;
using testing::ElementsAre;
using testing::Optional;

Costs Uniform(int points, int cost) { return Costs(points, std::vector(points, cost)); }

int Total(const Costs& costs, const std::vector<int>& order) {
  int total = 0;
  for (std::size_t i = 1; i < order.size(); ++i) total += costs[order[i - 1]][order[i]];
  return total;
}

TEST(WaypointOrder, FindsTheCheapestOrder) {
  std::mt19937 random(3);
  for (int points = 2; points <= 9; ++points) {
    Costs costs = Uniform(points, 0);
    for (std::vector<int>& row : costs) std::ranges::generate(row, [&] { return random() % 1000; });
    std::vector<int> order(points);
    std::iota(order.begin(), order.end(), 0);
    // The order given counts as the first candidate, since `next_permutation` moves on before it
    // is measured. The first and last points stay fixed, so nine points leave 7! = 5040 orders,
    // and two points leave just this one.
    int best = Total(costs, order);
    while (std::next_permutation(order.begin() + 1, order.end() - 1)) best = std::min(best, Total(costs, order));

    const std::vector<int> found = OptimizeWaypointOrder(costs).value();
    EXPECT_EQ(Total(costs, found), best);
    EXPECT_TRUE(std::ranges::is_permutation(found, order));
    EXPECT_EQ(found.front(), 0);
    EXPECT_EQ(found.back(), points - 1);
  }
}

TEST(WaypointOrder, KeepsTheOrderUnlessOneIsCheaperAndRefusesThirteenPoints) {
  EXPECT_THAT(OptimizeWaypointOrder(Uniform(5, 10)), Optional(ElementsAre(0, 1, 2, 3, 4)));
  // Three legs of 2,000,000,000 add up to 6,000,000,000, which a 32-bit int cannot hold.
  EXPECT_THAT(OptimizeWaypointOrder(Uniform(4, 2'000'000'000)), Optional(ElementsAre(0, 1, 2, 3)));
  EXPECT_TRUE(OptimizeWaypointOrder(Uniform(12, 10)));
  EXPECT_FALSE(OptimizeWaypointOrder(Uniform(13, 10)));
}

}  // namespace
}  // namespace wendomarix
