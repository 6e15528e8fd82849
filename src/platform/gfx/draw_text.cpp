/*
 * Lays out text, paints it glyph by glyph and records it for later reading. DrawText breaks the
 * text into lines and places each one in layout coordinates; TextPainter turns these into target
 * pixels through Place, so upward text needs no layout of its own. While painting, the painter
 * gathers the visible area and one ink point per visible glyph, and Remember then stores both.
 */
#include <algorithm>

#include "platform/gfx/draw_context.h"
#include "platform/gfx/glyph_cache.h"

namespace wendomarix {
namespace {

constexpr int kFullCoverage = 255;
/// No surface reaches this far, and refusing text beyond it keeps all sums of coordinates in range.
constexpr Rect kReach = Rect{}.Inset(-1'000'000, -1'000'000);

/// Draws one text. It is laid out from (0, 0) as if horizontal, and only turned as pixels are set.
class TextPainter {
 public:
  TextPainter(Surface& target, const DrawContext::State& state, Point origin, const Rect& area)
      : target_(target), state_(state), origin_(origin), area_(area) {}

  void DrawLine(TextView line, Point top_left) {
    const Font& font = state_.font;
    const Rect cell = Rect::At(top_left, {font.Width(line), font.Height()});
    const Rect visible = Place(cell).Intersection(area_);
    // A union with the initial empty rectangle would pull in the point (0, 0).
    if (!visible.IsEmpty()) drawn_ = drawn_.IsEmpty() ? visible : Union(drawn_, visible);
    if (state_.background_mode == BackgroundMode::kOpaque) Fill(cell, state_.background_color);

    Point pen{cell.left, cell.top + font.Ascent()};
    if (font.Style().underline) Fill({cell.left, pen.y + 1, cell.right, pen.y + 2}, state_.text_color);
    for (const char16_t character : line) {
      const Glyph& glyph = font.Glyphs().Get(character);
      DrawGlyph(glyph, pen);
      pen.x += glyph.advance;
    }
  }

  // Has to follow all the drawing: ink values are read back here, and filling a background erases
  // recorded texts. Without ink, as when tracking is off, nothing is recorded.
  void Remember(TextView text) {
    if (ink_points_.empty() || drawn_.IsEmpty()) return;
    DrawnText drawn{Text(text), drawn_};
    for (const Point point : ink_points_)
      drawn.ink.push_back({point - drawn_.TopLeft(), target_.Row(point.y)[point.x]});
    target_.Texts().Add(std::move(drawn), target_);
  }

 private:
  static Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
  }

  bool IsUpward() const { return state_.font.Style().upward; }
  // Upward, layout pixel (0, 0) lands at (0, -1) from the origin and (1, 0) at (0, -2). The -1
  // agrees with the rectangle below, whose excluded right edge becomes its included top.
  Point Place(Point point) const { return origin_ + (IsUpward() ? Point{point.y, -point.x - 1} : point); }
  Rect Place(const Rect& rect) const {
    return (IsUpward() ? Rect{rect.top, -rect.right, rect.bottom, -rect.left} : rect).Moved(origin_);
  }

  // The fresh context has no clip, so the cut to `area_` is made here.
  void Fill(const Rect& rect, Color color) { DrawContext(target_).FillRect(Place(rect).Intersection(area_), color); }

  void DrawGlyph(const Glyph& glyph, Point pen) {
    const Rect box = glyph.box.Moved(pen);
    if (Place(box).Intersection(area_).IsEmpty()) return;
    auto next = glyph.coverage.begin();
    int darkest = 0;
    Point darkest_point;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        // Read before the clip test, since `next` must advance past hidden pixels too.
        const int coverage = *next++;
        const Point point = Place(Point{x, y});
        if (coverage == 0 || !area_.Contains(point)) continue;
        Pixel& pixel = target_.Row(point.y)[point.x];
        const Color color = state_.text_color;
        pixel = (coverage == kFullCoverage ? color : Blend(Color::FromPixel(pixel), color, coverage)).ToPixel();
        if (coverage > darkest) {
          darkest = coverage;
          darkest_point = point;
        }
      }
    }
    if (darkest > 0 && DrawnTexts::IsEnabled()) ink_points_.push_back(darkest_point);
  }

  Surface& target_;
  const DrawContext::State& state_;
  Point origin_;
  // Must lie within the target, because pixels are indexed after a test against this alone.
  Rect area_;
  Rect drawn_;
  std::vector<Point> ink_points_;
};

// A line of 60 in a width of 100 leaves 40 to spare, so it is centred at 20. A line that is too
// wide has a negative indent and sticks out, unless it is aligned left.
int IndentOf(Align align, int spare_width) {
  if (align == Align::kLeft) return 0;
  return align == Align::kCentre ? spare_width / 2 : spare_width;
}

}  // namespace

int DrawContext::DrawText(TextView text, const Rect& rect, const TextFormat& format) {
  if (!kReach.Contains(rect.TopLeft()) || !kReach.Contains(Point{rect.right, rect.bottom})) return 0;
  const Font& font = state_.font;
  const std::vector<TextView> lines = BreakLines(font, text, format.lines, rect.Width());
  const int height = static_cast<int>(lines.size()) * font.Height();
  if (!target_) return height;

  // The rectangle turned as Place turns it: 50 by 20 at (100, 200) becomes 20 by 50 at (100, 150).
  const Rect frame =
      font.Style().upward ? Rect::At(rect.left, rect.top - rect.Width(), rect.Height(), rect.Width()) : rect;
  TextPainter painter(*target_, state_, rect.TopLeft(),
                      format.clip ? DrawableArea().Intersection(frame) : DrawableArea());
  int y = format.centre_vertically ? (rect.Height() - height) / 2 : 0;
  for (const TextView line : lines) {
    painter.DrawLine(line, {IndentOf(format.align, rect.Width() - font.Width(line)), y});
    y += font.Height();
  }
  painter.Remember(text);
  return height;
}

void DrawContext::DrawText(TextView text, Point top_left) {
  // The rectangle is only an anchor without a size, so it must not clip.
  DrawText(text, Rect::At(top_left, {}), {.lines = Lines::kSingle, .clip = false});
}

}  // namespace wendomarix
