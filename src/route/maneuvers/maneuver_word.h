#pragma once

namespace wendomarix {

/// What the driver does at a junction. The numbers select phrases and pictograms.
enum class ManeuverCode {
  kNone = 0,      ///< Read as kContinue.
  kContinue = 1,  ///< Also the code of a list's first entry, the start.
  kTurnLeft = 2,
  kTurnRight = 3,
  kUTurn = 4,
  kRoundaboutBack = 5,
  kRoundaboutLeft = 8,
  kRoundaboutRight = 9,
  kRoundaboutStraight = 10,
  kKeepLeft = 11,               ///< Or exit to the left.
  kKeepRight = 12,              ///< Or exit to the right.
  kMiddleOfFork = 13,           ///< A bend with close branches on both sides.
  kRoundaboutDestination = 14,  ///< Entering a roundabout on which the destination lies.
  kDestination = 17,
};

constexpr bool IsKeep(ManeuverCode code) { return code == ManeuverCode::kKeepLeft || code == ManeuverCode::kKeepRight; }

/// Whether the maneuver leaves a roundabout by a numbered exit.
constexpr bool IsRoundaboutExit(ManeuverCode code) {
  return code == ManeuverCode::kRoundaboutBack || code == ManeuverCode::kRoundaboutLeft ||
         code == ManeuverCode::kRoundaboutRight || code == ManeuverCode::kRoundaboutStraight;
}

/// A maneuver code with its details, packed as in `PathItem::maneuver_word`.
class ManeuverWord {
 public:
  // The number of a route item that only continues tells on which sides other roads leave.
  static constexpr int kBranchOnLeft = 1;
  static constexpr int kBranchOnRight = 2;

  constexpr ManeuverWord() = default;
  constexpr explicit ManeuverWord(int bits) : bits_(bits) {}
  constexpr ManeuverWord(ManeuverCode code, int number = 0)
      : bits_(static_cast<int>(code) | (number & kNumberMask) << kNumberShift) {}

  constexpr int Bits() const { return bits_; }
  constexpr ManeuverCode Code() const { return static_cast<ManeuverCode>(bits_ & kCodeMask); }

  /// At a roundabout, the exit to take. At a turn or a fork, how many like junctions are passed in the last 400 m.
  constexpr int Number() const { return bits_ >> kNumberShift & kNumberMask; }

  /// At a fork: the street's name changes there, so that the driver exits rather than keeps to one side.
  constexpr bool IsExit() const { return (bits_ & kExitFlag) != 0; }
  constexpr ManeuverWord AsExit() const { return ManeuverWord(bits_ | kExitFlag); }

  bool operator==(const ManeuverWord&) const = default;

 private:
  static constexpr int kCodeMask = 0xFFFF;
  static constexpr int kNumberShift = 16;
  static constexpr int kNumberMask = 0xFF;
  static constexpr int kExitFlag = 1 << 26;

  int bits_ = 0;
};

}  // namespace wendomarix
