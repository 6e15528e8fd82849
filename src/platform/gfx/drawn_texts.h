#pragma once

#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/os/text.h"

namespace wendomarix {

class Surface;

/// A text that stands on a surface.
struct DrawnText {
  /// One of the text's darkest pixels. While most of them are unchanged, the text has not been drawn over.
  struct Ink {
    Point offset;  ///< From the top left of the box.
    Pixel pixel = 0;
  };

  Text text;
  Rect box;
  std::vector<Ink> ink;

  bool IsLegibleOn(const Surface& surface) const;
};

/// Remembers which texts stand where on a surface, so that a script can read the screen as a user does. It holds
/// nothing until the headless backend switches it on.
class DrawnTexts {
 public:
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  const std::vector<DrawnText>& All() const { return texts_; }

  /// Also forgets the texts of that surface that are no longer legible.
  void Add(DrawnText text, const Surface& surface);
  /// Forgets the texts whose middle lies in the area.
  void Erase(const Rect& area);
  /// The texts whose middle lies in the area, moved by the offset.
  std::vector<DrawnText> Within(const Rect& area, Point offset) const;

 private:
  std::vector<DrawnText> texts_;
};

}  // namespace wendomarix
