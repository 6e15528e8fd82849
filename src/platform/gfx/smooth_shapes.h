#pragma once

#include <initializer_list>

#include "platform/gfx/draw_context.h"

// Small anti-aliased shapes for the controls. They blend into what is there, so they do not suit a keyed picture.

namespace wendomarix {

void FillSmoothRoundRect(DrawContext& context, const Rect& rect, double radius, Color color);

/// Filled, with an edge one pixel wide.
void DrawSmoothRoundRect(DrawContext& context, const Rect& rect, double radius, Color fill, Color edge);

/// A line with round ends through the points, which are relative to `origin`.
void DrawSmoothStroke(DrawContext& context, Point origin, std::initializer_list<Point> points, double width,
                      Color color);

enum class Pointing { kUp, kDown, kLeft, kRight };

/// An arrowhead about 7 pixels across.
void DrawChevron(DrawContext& context, Point centre, Pointing pointing, Color color);
void DrawCheckMark(DrawContext& context, Point centre, Color color);

}  // namespace wendomarix
