#pragma once

#include "guidance/prompts/maneuver_panel.h"

namespace wendomarix {

/// Of the sign box, the status line and the text boxes beside a map.
constexpr PanelColors PanelColorsFor(bool day) {
  constexpr Color kNightText = Color::FromRgb(0x00FF00);
  return day ? PanelColors{Color::FromRgb(0x98AAD5), kBlack, kBlack, kBlack}
             : PanelColors{Color::FromRgb(0x283346), kNightText, kNightText, kBlack};
}

/// What shows where no map has been drawn.
inline constexpr Color kBlankMapColor = Color::FromRgb(0x0000C0);

}  // namespace wendomarix
