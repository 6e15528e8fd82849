/*
 * Tracks the texts drawn on a surface and drops those that have been painted over. Add compares
 * the ink of older entries with the current pixels, so the drawing has to come first. Erase and
 * Within go by the middle of a box alone.
 */
#include "platform/gfx/drawn_texts.h"

#include <algorithm>

#include "platform/gfx/surface.h"

namespace wendomarix {
namespace {

bool tracking_enabled = false;

}  // namespace

bool DrawnText::IsLegibleOn(const Surface& surface) const {
  const auto intact = std::ranges::count_if(
      ink, [&](const Ink& dot) { return surface.GetPixel(box.TopLeft() + dot.offset) == Color::FromPixel(dot.pixel); });
  // Strictly more than half: 2 of 4 dots are not enough, and a text without ink is never legible.
  return intact * 2 > std::ssize(ink);
}

void DrawnTexts::SetEnabled(bool enabled) { tracking_enabled = enabled; }

bool DrawnTexts::IsEnabled() { return tracking_enabled; }

void DrawnTexts::Add(DrawnText text, const Surface& surface) {
  // The same text close by is its shadow, or itself drawn again.
  std::erase_if(texts_, [&](const DrawnText& old) {
    return (old.text == text.text && old.box.Contains(text.box.Centre())) || !old.IsLegibleOn(surface);
  });
  texts_.push_back(std::move(text));
}

void DrawnTexts::Erase(const Rect& area) {
  std::erase_if(texts_, [&](const DrawnText& text) { return area.Contains(text.box.Centre()); });
}

std::vector<DrawnText> DrawnTexts::Within(const Rect& area, Point offset) const {
  std::vector<DrawnText> found;
  for (const DrawnText& text : texts_) {
    if (area.Contains(text.box.Centre())) found.push_back({text.text, text.box.Moved(offset), text.ink});
  }
  return found;
}

}  // namespace wendomarix
