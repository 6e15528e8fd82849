#pragma once

#include <span>
#include <vector>

namespace wendomarix::mapbuild {

/// The house numbers along one side of a link. Both ends are 0 where there are none.
struct HouseRange {
  int from = 0;  ///< At the link's first point.
  int to = 0;
  bool has_one_parity = false;
};

/// A numbered house beside a link.
struct NumberAlong {
  int number = 0;
  double share = 0;  ///< How far along the link it stands, from 0 at its first point to 1 at its last.
};

/// The houses on one side of one link of a street.
struct SideHouses {
  /// The streets whose lists show the side: its ranges must not hold the numbers of their other sides' houses, and
  /// each street's ranges together hold every number between its lowest and its highest.
  std::vector<int> streets;
  std::vector<NumberAlong> houses;  ///< Not empty, and sorted by number.
};

struct SideRanges {
  HouseRange own;  ///< Places each house where it stands along the link.
  /// Holds also the numbers that lie between the street's houses and are nearer to this side than to any other: its
  /// wider span would move the houses of `own`, so the program tries it only after every side's own range. Both ends
  /// are 0 where `own` needs no widening.
  HouseRange widened;
};

/// How far the best range of one side of a link places its houses from where they stand: the sum of the squares of
/// the distances along the link, in square metres. `houses` are sorted by number.
double PlacementError(std::span<const NumberAlong> houses, double length_metres);

/// Chooses the ranges of each side, so that every number between the lowest and the highest of a street is found.
std::vector<SideRanges> ChooseHouseRanges(std::span<const SideHouses> sides);

}  // namespace wendomarix::mapbuild
