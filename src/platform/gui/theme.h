#pragma once

#include "platform/gfx/color.h"
#include "platform/gfx/font.h"

/// The look that the shell and all stock controls share.
namespace wendomarix::theme {

inline constexpr Color kAccent = Color::FromRgb(0x1860B8);
inline constexpr Color kAccentPale = Color::FromRgb(0xD0E0F8);  ///< Behind what is pressed or selected.
inline constexpr Color kPaper = kWhite;
inline constexpr Color kPanel = Color::FromRgb(0xF0F4F8);  ///< Bars, tracks and button faces.
inline constexpr Color kRule = Color::FromRgb(0xD0D4D8);   ///< Lines that only divide.
inline constexpr Color kEdge = Color::FromRgb(0x98A0A8);   ///< Borders of boxes and popups.
inline constexpr Color kInk = Color::FromRgb(0x182028);
inline constexpr Color kGreyedInk = Color::FromRgb(0x98A0A8);

inline constexpr double kCornerRadius = 3;

inline Font BoldFont() { return Font({.weight = kBoldWeight}); }

}  // namespace wendomarix::theme
