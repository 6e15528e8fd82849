#pragma once

#include <span>

#include "display/render/draw_call.h"
#include "display/render/line_clipper.h"

namespace wendomarix {

class CERkMapLabels;

/// Whether the objects of a page are drawn as the style's picture: once, and without regard to its passes.
inline bool DrawsPictures(const DrawStyle& style, const PageDesc& page) {
  return page.object_type == ObjectType::kPoints && style.shape == 0;
}

/// Draws one pass of the points, lines or areas of one page, with the pen and brush of the raster's drawing context.
/// Objects that lie outside the file are skipped.
class ObjectPainter {
 public:
  /// With `labels`, each object that is drawn adds an anchor to its current page.
  ObjectPainter(DrawCall& call, const PageDesc& page, const DrawStyle& style, int pass, CERkMapLabels* labels = nullptr)
      : call_(call), page_(page), style_(style), pass_(pass), labels_(labels), clipper_(call.view.transform, page) {}

  /// All objects that may show in the picture.
  void DrawPage();
  void DrawObjects(IndexRange objects);

 private:
  using DrawObject = void (ObjectPainter::*)(int index, ByteView record);

  /// Hands each object the table from its own record on.
  void DrawEach(IndexRange objects, ByteView table, std::int64_t record_size, DrawObject draw);
  void DrawPoint(int index, ByteView record);
  void DrawPolyObject(int index, ByteView record);
  void DrawDeltaPolyObject(int index, ByteView record);
  void DrawPart(int index, DotPoint first, ByteView deltas);

  DrawCall& call_;
  const PageDesc& page_;
  const DrawStyle& style_;
  int pass_;
  CERkMapLabels* labels_;
  LineClipper clipper_;
};

}  // namespace wendomarix
