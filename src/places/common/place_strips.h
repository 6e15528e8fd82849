#pragma once

#include "ui/button_bar.h"

namespace wendomarix {

/// The green of prompts, and the dark red of refusals.
inline constexpr Color kPromptColor = Color::FromRgb(0x008000);
inline constexpr Color kRefusalColor = Color::FromRgb(0x800000);

/// Adds a skin piece to a bar, with the colour of its key pixel left out.
void AddSkinPiece(CButtonBar& bar, TextView key, BarSide side, int command);

enum class TabLook {
  kLink,        ///< Underlined.
  kActive,      ///< Green, with a shadow.
  kActiveFlat,  ///< Green.
  kPlain,
};

struct Tab {
  TextView key;
  int command = CButtonBar::kInert;
  TabLook look = TabLook::kLink;
  int separator_command = CButtonBar::kInert;  ///< Of the arrow before it. The first tab has none.
};

/// The names of a dialog's views, which lead to them.
class TabStrip : public CButtonBar {
 public:
  void SetTabs(const std::vector<Tab>& tabs);
};

/// What is selected, with a picture at the right. A tap on either asks for details.
class InfoStrip : public CButtonBar {
 public:
  void SetInfo(TextView text, int command, Color color = kBlack);
};

/// One line of text.
class TextStrip : public CButtonBar {
 public:
  void SetLine(TextView text, int command, Color color);
};

/// Lies over another strip for a moment, to say why a command was refused.
class MessageStrip : public TextStrip {
 public:
  static constexpr int kDurationMs = 1500;

  /// A second message replaces the first, and gets the full time.
  void Flash(TextView text, int command);

 private:
  void OnTimer(int id) override;
};

}  // namespace wendomarix
