/*
 * Paints the picture and a progress bar straight onto the window, outside any paint handler; calls
 * above 0 add only the bar, so 0 must come first.
 */
#include "app/screens/splash_window.h"

#include <algorithm>

#include "foundation/interface/skin.h"

namespace wendomarix {

void CSplashWnd::SetProgress(int percent) {
  constexpr Color kBarColor = Color::FromRgb(0x313C63);
  percent = std::clamp(percent, 0, 100);
  const Rect client = ClientRect();
  const int bar_top = client.bottom - GetStdControlHeight();
  WindowPainter painter = Draw();
  if (percent == 0) {
    const Surface picture = GetAboutBitmap();
    painter.FillRect(client, picture.GetPixel({}).value_or(kWhite));
    painter.Blit({}, picture);
    painter.DrawLine({0, bar_top}, {client.right, bar_top});
  }
  // At 25 percent, 240 pixels give a bar of 60.
  painter.FillRect({0, bar_top, client.right * percent / 100, client.bottom}, kBarColor);
}

}  // namespace wendomarix
