#pragma once

#include <optional>
#include <span>

#include "platform/gfx/font.h"
#include "platform/gfx/pen.h"
#include "platform/gfx/surface.h"
#include "platform/gfx/text_layout.h"

namespace wendomarix {

/// What lies behind letters.
enum class BackgroundMode { kOpaque, kTransparent };

/// Draws on a surface. Any coordinates are safe: all drawing is clipped, and without a target nothing is drawn.
class DrawContext {
 public:
  /// All that a context remembers from one call to the next, with the values that it starts with.
  struct State {
    Pen pen;
    Brush brush;
    Font font;
    Color text_color = kBlack;
    Color background_color = kWhite;
    BackgroundMode background_mode = BackgroundMode::kOpaque;
    std::optional<Rect> clip;
  };

  DrawContext() = default;
  explicit DrawContext(Surface& target) : target_(&target) {}

  Surface* Target() const { return target_; }
  void SetTarget(Surface* target) { target_ = target; }

  const State& GetState() const { return state_; }
  void SetState(State state) { state_ = std::move(state); }
  void SetPen(const Pen& pen) { state_.pen = pen; }
  void SetBrush(Brush brush) { state_.brush = std::move(brush); }
  void SetFont(const Font& font) { state_.font = font; }
  /// Null keeps the current font.
  void SetFont(const Font* font) {
    if (font) SetFont(*font);
  }
  void SetTextColor(Color color) { state_.text_color = color; }
  void SetBackgroundColor(Color color) { state_.background_color = color; }
  void SetBackgroundMode(BackgroundMode mode) { state_.background_mode = mode; }
  void SetClip(std::optional<Rect> clip) { state_.clip = clip; }
  const Font& GetFont() const { return state_.font; }
  /// The part of the target that can be drawn on.
  Rect DrawableArea() const;

  void SetPixel(Point point, Color color);
  void FillRect(const Rect& rect, Color color) { FillRect(rect, Brush{color}); }
  void FillRect(const Rect& rect, const Brush& brush);

  /// With the pen. A line one pixel wide leaves out its last pixel.
  void DrawLine(Point from, Point to);
  void DrawPolyline(std::span<const Point> points);

  /// Filled with the brush and outlined with the pen. A polygon is closed by itself and filled by the even-odd rule.
  void DrawPolygon(std::span<const Point> points);
  void DrawRectangle(const Rect& rect) { DrawRoundRect(rect, {}); }
  void DrawEllipse(const Rect& bounds);
  /// `corner` is the size of the ellipse that rounds the corners.
  void DrawRoundRect(const Rect& rect, Size corner);

  /// Copies the area `from` of the source, which may be the target itself. Source pixels of the colour `key`, compared
  /// in RGB565, are left out.
  void Blit(Point to, const Surface& source, const Rect& from, std::optional<Color> key = std::nullopt);
  void Blit(Point to, const Surface& source, std::optional<Color> key = std::nullopt) {
    Blit(to, source, source.Bounds(), key);
  }
  /// The same, stretched to the nearest pixel.
  void StretchBlit(const Rect& to, const Surface& source, const Rect& from, std::optional<Color> key = std::nullopt);
  /// Keeps the bits that source and target both have: white leaves the target alone.
  void BlitAnd(Point to, const Surface& source, const Rect& from);

  /// Returns the height of the text. With an upward font the whole layout is turned about the rectangle's top left.
  int DrawText(TextView text, const Rect& rect, const TextFormat& format = {});
  /// One line with its top left at the point. With an upward font it runs up from there, and lies to the right of it.
  void DrawText(TextView text, Point top_left);
  /// In the current font; see the free function.
  Size MeasureText(TextView text, Lines lines = Lines::kAsWritten, int width = 0) const {
    return wendomarix::MeasureText(state_.font, text, lines, width);
  }

 private:
  Surface* target_ = nullptr;
  State state_;
};

/// Puts a context's pen, brush, font, colours and clip back when it goes out of scope.
class ScopedDrawState {
 public:
  explicit ScopedDrawState(DrawContext& context) : context_(context), saved_(context.GetState()) {}
  ScopedDrawState(const ScopedDrawState&) = delete;
  ScopedDrawState& operator=(const ScopedDrawState&) = delete;
  ~ScopedDrawState() { context_.SetState(std::move(saved_)); }

 private:
  DrawContext& context_;
  DrawContext::State saved_;
};

}  // namespace wendomarix
