#pragma once

#include <array>

#include "guidance/navigation_request.h"
#include "platform/os/clock.h"
#include "ui/button_bar.h"
#include "ui/color_controls.h"

namespace wendomarix {

enum class PopupChoice { kNavigate, kRecalculate, kAddToFavorites, kSetAsOrigin };

/// The small window beside a tapped map object: what it is, and four things to do with it. It shows when it gets the
/// focus, and hides when it loses it or something is chosen.
class CMapCursorPopup : public Window {
 public:
  /// Posted to the owner, with the object as the request's destination.
  std::function<void(PopupChoice, const NavigationRequest&)> on_choice;

  /// Where a popup goes for an object at `anchor`, both on the screen: towards the middle of the client area.
  static Rect PlaceBeside(Point anchor, const Rect& client);

  void Create(Window& owner, const Rect& screen_bounds, const Font* font);
  /// Fills the rows from the interface package.
  void LayoutButtons();
  void SetObject(const NavigationRequest& request, bool has_route);
  /// Before the request's engines go.
  void Unbind();

  /// So that the tap which closed the popup does not open it again.
  Tick LastDeactivation() const { return last_deactivation_; }

 private:
  static constexpr int kRowCount = 4;

  void OnPaint(DrawContext& context) override;
  void OnFocus(bool focused) override;
  void OnActivate(bool active) override;
  void OnClose() override;
  void OnCommand(int command) override;

  std::array<CButtonBar, kRowCount> rows_;
  std::array<bool, kRowCount> allowed_{};
  CColorEdit label_;
  Font bold_font_;
  NavigationRequest request_;
  Tick last_deactivation_ = 0;
};

}  // namespace wendomarix
