#pragma once

#include <span>
#include <vector>

#include "display/render/draw_call.h"

namespace wendomarix {

class CERkMapLabels;

/// Draws roads in the raster's current line style.
class LinkPainter {
 public:
  /// With `labels`, each road that is drawn adds an anchor to its current page.
  explicit LinkPainter(DrawCall& call, CERkMapLabels* labels = nullptr) : call_(call), labels_(labels) {}

  /// The links of the page that may reach the picture, or at coarse zoom its simplified records.
  void DrawLinkPage(const PageDesc& page);
  /// One link with its full geometry, whatever the zoom.
  void DrawLink(const MapObject& link);

 private:
  void DrawShape(int index, const LinkShape& shape);
  void DrawSimplifiedLinks(const PageDesc& page);

  DrawCall& call_;
  CERkMapLabels* labels_;
  std::vector<DotPoint> dots_;
  std::vector<Point> points_;
};

}  // namespace wendomarix
