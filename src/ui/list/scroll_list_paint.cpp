/*
 * Draws the list row by row, from the top down, with a shaded left column and the main text beside
 * it. Texts are fetched while painting, so street names and distances are asked for only for rows
 * on show.
 */
#include <cmath>

#include "platform/os/format.h"
#include "ui/list/scroll_list.h"

namespace wendomarix {
namespace {

/// Of odd rows and of the left column.
constexpr Color kShadedColor = Color::FromRgb(0xC9D3E3);
constexpr double kRoundUpBelow = 9.0;
constexpr int kFirstWithoutUnit = 100;
constexpr double kLargestDistance = 1e9;

}  // namespace

Text DistanceColumnText(double distance, TextView unit) {
  // Written this way round, the test also refuses NaN. The upper bound keeps the conversions to
  // int in range.
  if (!(distance >= 0 && distance < kLargestDistance)) return {};
  const int nearest = static_cast<int>(std::lround(distance));
  // Below 9 the fraction is cut and 1 added: 0.2 gives 1, and 3.0 gives 4. From 9 on, the nearest
  // number is shown.
  const int shown = distance < kRoundUpBelow ? static_cast<int>(distance) + 1 : nearest;
  return FormatText("{}{}", shown, nearest < kFirstWithoutUnit ? unit : TextView());
}

int CScrollList::LeftColumnWidth() const {
  const int unit = font_.Width(u"WW");
  if (distances) return unit * 3 / 2;
  return row_numbers || mode_ == ListMode::kStreets ? unit : 0;
}

void CScrollList::OnPaint(DrawContext& context) {
  context.SetFont(font_);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  for (int row = 0; row < cursor_.visible_rows; ++row) PaintRow(context, row);
}

void CScrollList::PaintRow(DrawContext& context, int row) const {
  // The top lies one pixel inside the row above, so each row paints over the last pixel line of
  // the previous one.
  const Rect column{0, row * row_height_ - 1, LeftColumnWidth(), (row + 1) * row_height_};
  const Rect rest{column.right, column.top, ClientRect().right, column.bottom};
  const bool selected = row == cursor_.row;
  context.FillRect(column, kShadedColor);
  context.FillRect(rest, selected ? kBlack : row % 2 == 1 ? kShadedColor : kWhite);

  const int index = cursor_.top + row;
  // Rows without an item still get their background.
  if (cursor_.top < 0 || index >= GetCount()) return;
  const int id = items_.IdAt(index);
  StreetRowTexts texts = mode_ == ListMode::kStreets ? street_row_texts_(id) : StreetRowTexts{items_.TextAt(index)};
  if (row_numbers) texts.left_column = FormatText("{}", index + 1);
  // Distances come last and so replace row numbers and street texts.
  if (distances) texts.left_column = DistanceColumnText(distances->distance_of(id), distances->unit);

  const auto draw = [&](TextView text, const Rect& cell, Color color) {
    context.SetTextColor(color);
    context.DrawText(text, {cell.left + 1, cell.top, cell.right, cell.bottom}, {.lines = Lines::kSingle});
  };
  draw(texts.left_column, column, kBlack);
  draw(texts.main, rest, selected ? kWhite : kBlack);
}

}  // namespace wendomarix
