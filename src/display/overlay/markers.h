#pragma once

#include "platform/gfx/surface.h"

namespace wendomarix {

class DrawContext;

/// The pictures that show where the vehicle is.
class VehicleCursor {
 public:
  /// The length of the direction that `DrawWithHeading` takes.
  static constexpr int kDirectionLength = 64;

  void LoadSymbolBitmaps();

  /// A pin, for a position on a map that does not follow it.
  void DrawPin(DrawContext& dc, Point at) const { pin_.Draw(dc, at); }
  void DrawWithoutFix(DrawContext& dc, Point at) const { without_fix_.Draw(dc, at); }
  void DrawHeadingUp(DrawContext& dc, Point at) const { heading_up_.Draw(dc, at); }
  /// An arrow on a dial. The y of `direction` counts upwards.
  void DrawWithHeading(DrawContext& dc, Point at, Point direction) const;

 private:
  struct SymbolBitmap {
    static SymbolBitmap Centred(Surface picture);
    void Draw(DrawContext& dc, Point at) const;

    Surface picture;
    Point anchor;  ///< The pixel of the picture that goes on the position.
  };

  SymbolBitmap pin_;
  SymbolBitmap heading_up_;
  SymbolBitmap dial_;
  SymbolBitmap without_fix_;
};

/// The circle on the place that the user has tapped.
void DrawMarkedPoint(DrawContext& dc, Point at);

}  // namespace wendomarix
