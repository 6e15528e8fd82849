#pragma once

#include "display/labels/label_key_tree.h"
#include "display/labels/map_labels.h"
#include "display/occupancy_grid.h"
#include "display/render/draw_call.h"
#include "platform/gfx/font.h"

namespace wendomarix {

/// The last stage of a picture: the names, from the topmost page down. A name is left out when it would cover another
/// or stands nearby already.
class LabelStage {
 public:
  /// The face of all labels; their styles give height and weight.
  const FontStyle& GetFont() const { return font_; }
  void SetFont(const FontStyle& font) { font_ = font; }

  void Resize(Size raster_size) { grid_.Allocate(raster_size); }
  /// Starts over for a new picture.
  void Restart() { refs_done_ = 0; }

  /// Goes on where the last call ran out of time.
  void DrawLabels(DrawCall& call, CERkMapLabels& labels);

 private:
  void DrawPageLabels(DrawCall& call, const PageDesc& page, const LabelStyle& style,
                      std::span<const LabelAnchor> anchors);
  FontStyle FontFor(const LabelStyle& style, MapFontScale scale) const;

  FontStyle font_;
  COccupancyGrid grid_;
  CLabelKeyTree keys_;
  std::size_t refs_done_ = 0;
};

}  // namespace wendomarix
