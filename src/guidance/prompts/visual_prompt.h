#pragma once

#include "foundation/settings/ini_settings.h"
#include "platform/gfx/draw_context.h"
#include "platform/os/clock.h"
#include "route/maneuvers/maneuver_word.h"

namespace wendomarix {

/// Shows the coming maneuver on the map for 2.5 s whenever it is announced: as large words over flashing colours, or as
/// a sign that the owner draws.
class VisualPrompt {
 public:
  /// What the map frame at this moment has to show.
  struct Frame {
    VisualNotifications showing = VisualNotifications::kNone;
    bool swap_colors = false;  ///< Day for night, or night for day.
  };

  void SetMode(VisualNotifications mode);
  void Reset() { SetMode(mode_); }
  /// To be called for each frame. The prompt ends when the maneuver is another, or none.
  void ClearText(int maneuver_index);

  /// `window` is the announcement distance that has been reached, or 0, and is passed on. With `keep`, the words of the
  /// announcement at 200 stay until the maneuver is done.
  int Trigger(ManeuverWord word, int window, int maneuver_index, bool keep);
  Frame Tick();
  /// The words, over a finished map of that size.
  void Draw(DrawContext& context, Size size, FontStyle font) const;

 private:
  VisualNotifications mode_ = VisualNotifications::kNone;
  int maneuver_index_ = -1;
  wendomarix::Tick trigger_tick_ = 0;
  bool showing_ = false;
  bool kept_ = false;
  Text text_;
};

}  // namespace wendomarix
