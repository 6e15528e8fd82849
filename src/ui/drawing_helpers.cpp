/*
 * Draws boxed texts, headings and markers into a context. Helpers that change the drawing state
 * save it first through ScopedDrawState, so callers keep their own font and colours. The font is
 * selected before measuring, since the measured height decides where a text goes. For boxed texts,
 * DrawBox then paints the frame and sets the colour that the final DrawText uses.
 */
#include "ui/drawing_helpers.h"

#include <array>

#include "foundation/drawing/gdi_cache.h"
#include "foundation/interface/fonts.h"
#include "platform/gui/window.h"
#include "platform/os/clock.h"
#include "platform/os/sound.h"
#include "ui/button_bar.h"

namespace wendomarix {
namespace {

constexpr int kTextMargin = 2;

// Any other choice keeps the font that the context already has.
void SelectFont(DrawContext& context, FontChoice choice) {
  if (choice == FontChoice::kMain) context.SetFont(GetMainFont());
  if (choice == FontChoice::kSmallBold) context.SetFont(GetSmallBoldFont());
  if (choice == FontChoice::kManeuverLarge) context.SetFont(GetManeuverLargeFont());
}

/// Also makes the context ready for the text.
void DrawBox(DrawContext& context, const Rect& rect, const BoxColors& colors) {
  // The outline runs along `right` and `bottom` themselves, so one less keeps it inside: 100 by 20
  // ends at 99 and 19. A rectangle one pixel high gets no box, but its text is still drawn.
  const Rect box{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
  if (!box.IsEmpty()) {
    context.FillRect(box, Rk_CreateSolidBrush(colors.fill));
    DrawRectOutline(context, box);
  }
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  context.SetTextColor(colors.text);
}

}  // namespace

void DrawRectOutline(DrawContext& context, const Rect& rect) {
  context.DrawPolyline(std::to_array<Point>(
      {rect.TopLeft(), {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}, rect.TopLeft()}));
}

void DrawTextBox(DrawContext& context, TextView text, const Rect& rect, const BoxColors& colors,
                 const TextFormat& format, FontChoice font) {
  const ScopedDrawState saved(context);
  SelectFont(context, font);
  const int height = context.MeasureText(text, format.lines).height;
  DrawBox(context, rect, colors);
  // Centres the text: from 10 to 50 with height 20 this gives 40, so the text runs from 20 to 40.
  const int bottom = (rect.top + rect.bottom + height) / 2;
  context.DrawText(text, {rect.left + kTextMargin, bottom - height, rect.right - kTextMargin, bottom}, format);
}

void FlashMessage(Window& window, const Rect& rect, TextView text, const FlashStyle& style) {
  {
    WindowPainter painter = window.Draw();
    DrawTextBox(painter, text, rect, style.colors, {.align = Align::kCentre, .lines = Lines::kSingle}, style.font);
  }
  if (style.beep) Beep();
  // Holds up the caller, with the painter already gone. Without `repaint` the text stays until
  // something else redraws the window.
  Sleep(style.duration_ms);
  if (style.repaint) window.Invalidate();
}

Rect MeasureWrappedTextBox(DrawContext& context, TextView text, const Rect& rect, FontChoice font) {
  const ScopedDrawState saved(context);
  SelectFont(context, font);
  // The margins must match those in DrawWrappedTextBox, or the text would wrap differently; height
  // 30 makes a box of 34.
  const int height = context.MeasureText(text, Lines::kWrapped, rect.Width() - 2 * kTextMargin).height;
  return {rect.left, rect.top, rect.right, rect.top + height + 2 * kTextMargin};
}

void DrawWrappedTextBox(DrawContext& context, TextView text, const Rect& rect, Align align, const BoxColors& colors,
                        FontChoice font) {
  const ScopedDrawState saved(context);
  SelectFont(context, font);
  // Set before DrawBox, which outlines with the current pen.
  context.SetPen(Rk_CreatePen(PenStyle::kSolid, 1, colors.border));
  DrawBox(context, rect, colors);
  context.DrawText(text, rect.Inset(kTextMargin, kTextMargin), {.align = align, .lines = Lines::kWrapped});
}

void DrawCenteredText(DrawContext& context, const Rect& rect, TextView text, CentreIn centre_in, FontChoice font) {
  const ScopedDrawState saved(context);
  SelectFont(context, font);
  Rect area = rect.Inset(kTextMargin, 0);
  const Size size = context.MeasureText(text, Lines::kWrapped, area.Width());
  // Text too tall for this starts at the top of `rect`.
  if (size.height < rect.Height()) {
    // A block that keeps its own width stays at the left, with its lines centred within it. Its
    // top of 0 is replaced below.
    area = centre_in == CentreIn::kFullWidth && size.width < rect.Width()
               ? rect
               : Rect{area.left, 0, area.left + size.width, rect.bottom};
    // Without its margins the area may hold the text in fewer lines.
    area.top = (rect.top + rect.bottom - context.MeasureText(text, Lines::kWrapped, area.Width()).height) / 2;
  }
  context.DrawText(text, area, {.align = Align::kCentre, .lines = Lines::kWrapped});
}

void DrawPageHeading(DrawContext& context, TextView title, int left, int page_width) {
  const ScopedDrawState saved(context);
  context.FillRect(Rect::At(0, kPageHeadingHeight, page_width, 1), kBlack);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  context.SetFont(GetSmallBoldFont());
  context.SetTextColor(kCaptionColor);
  context.DrawText(title, {left, 0, page_width, kPageHeadingHeight},
                   {.lines = Lines::kWrapped, .centre_vertically = true});
}

void DrawMarker(DrawContext& context, const Surface& marker, Point hot_spot, Point point, const Rect& view) {
  const ScopedDrawState saved(context);
  context.SetClip(view.Intersection(context.DrawableArea()));
  // A hot spot of 8, 16 on point 100, 50 puts the corner at 92, 34. The marker's corner pixel
  // gives the transparent colour.
  context.Blit(point - hot_spot, marker, marker.GetPixel({}));
}

}  // namespace wendomarix
