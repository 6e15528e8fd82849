/*
 * Decides when a maneuver is announced on the map and paints its words. Trigger starts or restarts
 * the display, Tick ends it by the clock and reports what the frame shows, and Draw writes the
 * words over the map. A change of maneuver, seen by ClearText, wipes the whole state except the
 * mode.
 */
#include "guidance/prompts/visual_prompt.h"

#include <algorithm>

#include "foundation/drawing/gdi_cache.h"
#include "foundation/interface/texts.h"
#include "guidance/voice/voice_guidance.h"

namespace wendomarix {
namespace {

constexpr Tick kShownMs = 2500;
// Colours are swapped in the first and third phase, so from 0 to 749 ms and from 1500 to 2249 ms.
constexpr Tick kFlashPhaseMs = 750;
constexpr int kMeasuringHeight = 100;
/// Of the size at which the words would fill the map.
constexpr double kTextShare = 0.4;
constexpr Color kTextColor = Color::FromRgb(0x0000FF);

Text WordsFor(ManeuverCode code) {
  if (IsRoundaboutExit(code)) return GetStdMsgParms(u"IDS_DIRECTIONS_R_A");
  switch (code) {
    case ManeuverCode::kTurnLeft:
      return GetStdMsgParms(u"IDS_DIRECTIONS_TL");
    case ManeuverCode::kTurnRight:
      return GetStdMsgParms(u"IDS_DIRECTIONS_TR");
    case ManeuverCode::kUTurn:
      return GetStdMsgParms(u"IDS_DIRECTIONS_UT");
    case ManeuverCode::kKeepLeft:
      return GetStdMsgParms(u"IDS_DIRECTIONS_KL");
    case ManeuverCode::kKeepRight:
      return GetStdMsgParms(u"IDS_DIRECTIONS_KR");
    case ManeuverCode::kDestination:
      return GetStdMsgParms(u"IDS_DIRECTIONS_END");
    default:
      return {};
  }
}

}  // namespace

// `mode` is a copy, so Reset can pass mode_ here although the assignment below overwrites it.
void VisualPrompt::SetMode(VisualNotifications mode) {
  *this = {};
  mode_ = mode;
}

void VisualPrompt::ClearText(int maneuver_index) {
  if (maneuver_index != maneuver_index_ || maneuver_index < 0) Reset();
  // Stored after the reset, which sets it to -1.
  maneuver_index_ = maneuver_index;
}

int VisualPrompt::Trigger(ManeuverWord word, int window, int maneuver_index, bool keep) {
  if (mode_ == VisualNotifications::kNone || word.Bits() < 0) {
    Reset();
    return window;
  }
  // Comes before anything is shown, so that words kept for the maneuver before do not carry over
  // to this one.
  ClearText(maneuver_index);
  if (window == 0) return 0;
  // As words, the first announcement distance shows nothing yet; a sign appears at each of them.
  if (mode_ == VisualNotifications::kSign || window != kAnnouncementDistances[0]) {
    trigger_tick_ = TickCount();
    showing_ = true;
    kept_ = kept_ || (keep && window == kAnnouncementDistances[1]);
  }
  text_ = WordsFor(word.Code());
  return window;
}

VisualPrompt::Frame VisualPrompt::Tick() {
  if (!showing_) return {};
  // Inside the class, Tick names the method, so the type needs its namespace.
  const wendomarix::Tick elapsed_ms = TicksSince(trigger_tick_);
  showing_ = elapsed_ms <= kShownMs;
  return {showing_ ? mode_ : VisualNotifications::kNone,
          mode_ == VisualNotifications::kText && elapsed_ms / kFlashPhaseMs % 2 == 0};
}

void VisualPrompt::Draw(DrawContext& context, Size size, FontStyle font) const {
  // Kept words are still drawn after Tick has ended the display, then without the flashing.
  if (mode_ != VisualNotifications::kText || !(showing_ || kept_)) return;
  font.height = kMeasuringHeight;
  font.weight = kNormalWeight;
  const Size stacked = MeasureText(Rk_CreateFontIndirect(font), text_, Lines::kWrapped, 1);
  // Without words there is nothing to draw, and the division below needs a width.
  if (stacked.width == 0) return;
  const double fit =
      std::min(static_cast<double>(size.width) / stacked.width, static_cast<double>(size.height) / stacked.height);
  // On a map of 240 by 320, words measured as 300 by 200 fit at 0.8, which gives a height of 32.
  font.height = static_cast<int>(kMeasuringHeight * kTextShare * fit);

  const ScopedDrawState saved(context);
  context.SetFont(Rk_CreateFontIndirect(font));
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  const auto write = [&](Point offset, Color color) {
    context.SetTextColor(color);
    context.DrawText(text_, Rect::At(offset, size), {.align = Align::kCentre, .lines = Lines::kWrapped});
  };
  // Four white copies, each a pixel off diagonally, form an outline. The coloured text must come
  // last to lie on top.
  for (const Point halo : {Point{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) write(halo, kWhite);
  write({}, kTextColor);
}

}  // namespace wendomarix
