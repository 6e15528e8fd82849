#pragma once

#include "platform/gfx/draw_context.h"

// The recurring pieces of text and markers. All leave the context's state as they found it.

namespace wendomarix {

class Window;

enum class FontChoice { kCurrent, kMain, kSmallBold, kManeuverLarge };

struct BoxColors {
  Color fill;
  Color text;
  Color border = kBlack;  ///< Only `DrawWrappedTextBox` uses it.
};

/// With the current pen, through all four corners: unlike a rectangle, it includes the right and bottom edges.
void DrawRectOutline(DrawContext& context, const Rect& rect);

/// A filled box, outlined with the current pen, with the text centred vertically.
void DrawTextBox(DrawContext& context, TextView text, const Rect& rect, const BoxColors& colors,
                 const TextFormat& format, FontChoice font);

struct FlashStyle {
  BoxColors colors;
  int duration_ms = 0;
  FontChoice font = FontChoice::kCurrent;
  bool beep = false;
  bool repaint = false;  ///< The window's next paint removes the message.
};

/// How a refused action is told.
inline constexpr FlashStyle kWarningFlash{.colors = {Color::FromRgb(0x80FF80), Color::FromRgb(0xFF0000)},
                                          .duration_ms = 1500,
                                          .font = FontChoice::kMain,
                                          .beep = true,
                                          .repaint = true};

/// Shows a text box on the window and waits meanwhile, as do all timers and messages.
void FlashMessage(Window& window, const Rect& rect, TextView text, const FlashStyle& style);

/// The rectangle with its bottom where `DrawWrappedTextBox` needs it for that text.
Rect MeasureWrappedTextBox(DrawContext& context, TextView text, const Rect& rect, FontChoice font);
void DrawWrappedTextBox(DrawContext& context, TextView text, const Rect& rect, Align align, const BoxColors& colors,
                        FontChoice font);

enum class CentreIn {
  kFullWidth,
  kTextWidth,  ///< The lines are centred on each other, and the block stands at the left.
};

/// Wrapped, and centred vertically if it fits. Colours and background mode are the caller's.
void DrawCenteredText(DrawContext& context, const Rect& rect, TextView text, CentreIn centre_in, FontChoice font);

inline constexpr int kPageHeadingHeight = 25;
/// The title at the top of a page or form, over a rule across it.
void DrawPageHeading(DrawContext& context, TextView title, int left, int page_width);

/// Puts the marker's hot spot on the point, cut to `view`. The colour of its top left pixel is transparent.
void DrawMarker(DrawContext& context, const Surface& marker, Point hot_spot, Point point, const Rect& view);

}  // namespace wendomarix
