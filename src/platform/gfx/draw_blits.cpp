/*
 * Copies blocks of pixels between surfaces: plain, colour-keyed, stretched or combined by AND.
 * Blit and BlitAnd cut the job down with Clip and then run it through ForEachRow. Where writing
 * could spoil pixels that are still to be read, a copy of the source is used. Blit also carries
 * recorded texts along, StretchBlit only erases them, and BlitAnd leaves the record alone.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/gfx/draw_context.h"

namespace wendomarix {
namespace {

/// What is left of a copy once it is cut to both the source and the target.
struct Overlap {
  Rect to;
  Point from;
};

// Offsets have 64 bits, so distant coordinates cannot overflow before the clamp. With to.x = -5,
// from.left = 10 and an area that starts at 0, dx is -15: column 10 maps to -5, is clamped to 0,
// and reading starts at 0 + 15 = 15.
Overlap Clip(Point to, const Rect& area, const Surface& source, const Rect& from) {
  const Rect readable = from.Intersection(source.Bounds());
  const std::int64_t dx = std::int64_t{to.x} - from.left;
  const std::int64_t dy = std::int64_t{to.y} - from.top;
  const auto x = [&](int value) {
    return static_cast<int>(std::clamp<std::int64_t>(value + dx, area.left, area.right));
  };
  const auto y = [&](int value) {
    return static_cast<int>(std::clamp<std::int64_t>(value + dy, area.top, area.bottom));
  };
  const Rect written{x(readable.left), y(readable.top), x(readable.right), y(readable.bottom)};
  if (written.IsEmpty()) return {};
  return {written, {static_cast<int>(written.left - dx), static_cast<int>(written.top - dy)}};
}

/// Calls `combine(target row, source row)` in an order that is right also when both are one surface.
template <typename Combine>
void ForEachRow(Surface& target, const Surface& source, const Overlap& overlap, Combine combine) {
  const auto [width, height] = overlap.to.GetSize();
  for (int i = 0; i < height; ++i) {
    // Moving down within one surface has to begin at the bottom, or rows would be overwritten
    // before they are read.
    const int row = overlap.to.top > overlap.from.y ? height - 1 - i : i;
    combine(target.Row(overlap.to.top + row).subspan(overlap.to.left, width),
            source.Row(overlap.from.y + row).subspan(overlap.from.x, width));
  }
}

/// The source coordinate that is nearest to the middle of a target pixel.
int Sample(int at, int to_begin, int to_end, int from_begin, int from_end) {
  // Two pixels stretched to four: 1 gives 1.5 / 4 * 2 = 0.75, so pixel 0, and 2 gives 1.25, so
  // pixel 1.
  const double share = (0.5 + at - to_begin) / (static_cast<double>(to_end) - to_begin);
  return static_cast<int>(from_begin + static_cast<std::int64_t>(share * (static_cast<double>(from_end) - from_begin)));
}

}  // namespace

void DrawContext::Blit(Point to, const Surface& source, const Rect& from, std::optional<Color> key) {
  const Overlap overlap = Clip(to, DrawableArea(), source, from);
  if (overlap.to.IsEmpty()) return;
  // The keyed loop runs from left to right and could read pixels that it has just written.
  if (key && &source == target_) return Blit(to, Surface(source), from, key);

  // Collected before the erasing below, which may act on this very list.
  std::vector<DrawnText> texts =
      source.Texts().Within(Rect::At(overlap.from, overlap.to.GetSize()), overlap.to.TopLeft() - overlap.from);
  if (key) {
    ForEachRow(*target_, source, overlap, [hidden = key->ToPixel()](auto out, auto in) {
      for (std::size_t x = 0; x < out.size(); ++x) {
        if (in[x] != hidden) out[x] = in[x];
      }
    });
  } else {
    ForEachRow(*target_, source, overlap,
               [](auto out, auto in) { std::memmove(out.data(), in.data(), in.size_bytes()); });
    target_->Texts().Erase(overlap.to);
  }
  // Add compares older texts with the target's pixels, so it has to follow the copy.
  for (DrawnText& text : texts) target_->Texts().Add(std::move(text), *target_);
}

void DrawContext::StretchBlit(const Rect& to, const Surface& source, const Rect& from, std::optional<Color> key) {
  const Rect area = to.Intersection(DrawableArea());
  if (area.IsEmpty() || from.IsEmpty()) return;
  if (&source == target_) return StretchBlit(to, Surface(source), from, key);

  std::vector<int> columns;
  // Sampled against the uncut `to`, so that clipping does not shift the picture.
  for (int x = area.left; x < area.right; ++x) columns.push_back(Sample(x, to.left, to.right, from.left, from.right));
  const Rect readable = source.Bounds();
  for (int y = area.top; y < area.bottom; ++y) {
    const int row = Sample(y, to.top, to.bottom, from.top, from.bottom);
    for (int x = area.left; x < area.right; ++x) {
      const int column = columns[x - area.left];
      // `from` may reach beyond the source; the target keeps its pixels there.
      if (!readable.Contains(Point{column, row})) continue;
      const Pixel pixel = source.Row(row)[column];
      if (!key || pixel != key->ToPixel()) target_->Row(y)[x] = pixel;
    }
  }
  if (!key) target_->Texts().Erase(area);
}

void DrawContext::BlitAnd(Point to, const Surface& source, const Rect& from) {
  if (!target_) return;
  if (&source == target_) return BlitAnd(to, Surface(source), from);
  ForEachRow(*target_, source, Clip(to, DrawableArea(), source, from), [](auto out, auto in) {
    for (std::size_t x = 0; x < out.size(); ++x) out[x] &= in[x];
  });
}

}  // namespace wendomarix
