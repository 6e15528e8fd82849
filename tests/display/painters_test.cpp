// Pages written by hand with bare offsets, for the forms that the map builder never writes.

#include "canvas_fixture.h"
#include "display/labels/map_labels.h"
#include "display/render/link_painter.h"
#include "display/render/object_painter.h"
#include "display/render/shape_painters.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;

using Line = std::vector<DotPoint>;

constexpr int kGridShift = 11;
constexpr int kGridCell = 1 << kGridShift;

// The upper parts of both coordinates come first, then the low bytes: 5000 is written as 19 and
// 136, for 19 * 256 + 136.
void WritePoint(ByteWriter& out, DotPoint point) { out.U16(point.x >> 8).U16(point.y >> 8).U8(point.x).U8(point.y); }

// Each step is a signed byte, so neighbouring points may differ by at most 127 after scaling.
void WriteSteps(ByteWriter& out, const Line& line, int scale = 1) {
  for (std::size_t i = 1; i < line.size(); ++i) {
    out.I8((line[i].x - line[i - 1].x) / scale).I8((line[i].y - line[i - 1].y) / scale);
  }
}

void WriteBoxOfWholeMap(ByteWriter& out) { out.U16(0).U16(100).U16(0).U16(100); }

/// A link-geometry block with one straight road, listed in the cell of its first point as reaching east.
Bytes BlockWithRoad(int encoding, DotPoint from, DotPoint to) {
  // The midpoint halves the steps: a road of 240 by 120 dots becomes two steps of 120 by 60, which
  // fit a signed byte where 240 would not.
  const Line line{from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to};
  ByteWriter record;
  // Encodings below 255 give the start within its grid cell; 255 gives it in full, followed by the
  // road's extent in x and in y.
  if (encoding < 255) {
    record.U16(from.x % kGridCell).U16(from.y % kGridCell);
  } else {
    for (const DotPoint pair : {from, {from.x, to.x}, {from.y, to.y}}) WritePoint(record, pair);
  }
  if (encoding == 254) record.U8(0).U8(2).U8(0).U8(2);
  if (encoding == 2) {
    record.I16(to.x - from.x).I16(to.y - from.y);
  } else {
    WriteSteps(record, line);
  }

  ByteWriter block;
  // 100, 120, 200 and 160 are the places where the parts below are written, so they must change
  // together.
  block.U32(1).U32(encoding).U32(0).U16(1).U16(1).U32(100).U32(120).U32(200).U32(160).U32(180);
  block.At(40).U32(1);
  block.At(100).U8(from.y >> kGridShift).U8(0).U16(0).U8(255).U8(0).U16(1);
  block.At(120).U8(from.x >> kGridShift).U8(from.y >> kGridShift).U8(0).U8(1).Zeros(6).Zeros(8).U16(1);
  block.At(160).U16(0).U16(record.Size());
  return block.At(200).Raw(record.View()).Take();
}

class Painters : public CanvasTest {
 protected:
  void SetUp() override { Load("A\n\n  B", {{"AB", kPrimary}}, {}, {.metres_per_character = 4000}); }

  /// Clears the raster for a north-up picture.
  void Start(DotPoint centre, std::uint32_t zoom = 42) {
    raster_.Allocate({400, 400}, kWhite);
    raster_.SetLineStyle(0, 3, kBlack);
    raster_.GetDC().SetBrush({kBlack});
    const ScaleLevel level = ZoomLevels().SelectScaleLevel(zoom);
    // Assigned in place, since `call_` is made once with this picture and must see the new one.
    picture_ = PictureView::Of(canvas_, {.zoom = zoom}, level, centre, raster_.GetSize());
    labels_.emplace(std::span(&page_, 1), raster_.GetSize());
    labels_->SetCurrentPage(page_.code);
  }

  void DrawRoads() { LinkPainter(call_, &*labels_).DrawLinkPage(page_); }
  void DrawObjects() { ObjectPainter(call_, page_, {.shape = 1, .size_a = 2, .size_b = 2}, 0, &*labels_).DrawPage(); }

  bool IsInked(DotPoint dots) const {
    return raster_.GetSurface().GetPixel(picture_.transform.ToRaster(dots)) == kBlack;
  }

  std::vector<int> Anchored() const {
    std::vector<int> indexes;
    for (const LabelAnchor& anchor : labels_->GetLabels()) indexes.push_back(anchor.index);
    return indexes;
  }

  PageDesc page_{.object_count = 1, .grid_shift = kGridShift};
  CRasterCanvas raster_;
  PictureView picture_;
  DrawCall call_{canvas_, picture_, raster_};
  std::optional<CERkMapLabels> labels_;
};

TEST_F(Painters, ARoadLooksTheSameInEveryEncodingAndPlace) {
  page_.roads_sign = 1;
  std::optional<Surface> expected;
  // At the map's corner, and starting in the grid cell west of the picture.
  for (const auto& [from, ahead] : {std::pair{DotPoint{0, 0}, 0}, {{2 * kGridCell - 1, 5000}, 290}}) {
    // In the second place the road starts at 4095, the last column of its cell, and the picture is
    // centred 290 dots further east, so the road's beginning falls outside it.
    for (const int encoding : {2, 3, 254, 255}) {
      const Bytes block = BlockWithRoad(encoding, from, {from.x + 240, from.y + 120});
      page_.data = block;
      Start({from.x + ahead, from.y});
      DrawRoads();
      // A square over the second half of the road, 120 to 180 dots from its start, which is in
      // view in both places.
      const Surface end_of_road =
          raster_.GetSurface().Cut(Rect::At(picture_.transform.ToRaster(from), {60, 60}).Moved({120, -100}));
      EXPECT_TRUE(IsInked({from.x + 160, from.y + 80})) << encoding;
      if (encoding == 2) expected = end_of_road;
      EXPECT_EQ(end_of_road, expected) << encoding;
    }
  }
}

TEST_F(Painters, SimplifiedRoadsTakeOverAtTheirZoomAndOnlyLongOnesAreNamed) {
  const Bytes block = BlockWithRoad(255, {5000, 5000}, {5200, 5100});
  // The records differ in span alone, 8 and 9, and carry it once more as a number to know them by.
  ByteWriter records;
  for (const int span : {8, 9}) {
    records.U16(1).U16(20).U16(20 + span).U16(21).U16(21).U16(20).U16(21).U16(span).U8(1).U8(0x42).I8(100).I8(0);
  }
  page_ = {.roads_sign = 1,
           .object_count = 1,
           .simplified_count = 2,
           .simplified_shift = 3,
           .data = block,
           .simplified_data = records.View()};
  // Traced from the record: 20 and 21 times 256, plus 4 and 2 from 0x42 times 16, plus a step of
  // 100 shifted by 3, which is 800. That makes 5984, 5408.
  const DotPoint simplified_end{20 * 256 + 64 + 800, 21 * 256 + 32};

  Start({5000, 5000}, 335);
  DrawRoads();
  EXPECT_TRUE(IsInked({5000, 5000}));
  EXPECT_FALSE(IsInked(simplified_end));

  Start({5000, 5000}, 336);
  DrawRoads();
  EXPECT_FALSE(IsInked({5000, 5000}));
  EXPECT_TRUE(IsInked(simplified_end));
  // The 9 is that of the longer record; the road of span 8 goes unnamed.
  EXPECT_THAT(Anchored(), ElementsAre(0x10009));
}

TEST_F(Painters, PointsComeFromTheIndexCellsInViewOrWithoutACellSizeFromTheWholePage) {
  ByteWriter points;
  for (const int x : {5000, 5010, 5200, 5201}) WritePoint(points, {x, 5000});
  ByteWriter index;
  index.U32(2).U16(0).U16(2).U16(0).U16(0).U16(0);
  // The second cell holds points 1 to 3. Point 0 is in view too, but no cell lists it, so its
  // absence shows that the index is obeyed.
  index.U16(1).U16(1).U16(1).U16(3).U16(0);
  page_ = {.has_cell_index = true, .object_count = 4, .data = points.View(), .cell_index = index.View()};

  Start({5000, 5000});
  DrawObjects();
  EXPECT_THAT(Anchored(), ElementsAre(1, 2)) << "the last one lies just off the raster";
  EXPECT_TRUE(IsInked({5010, 5000}));

  Start({5000, 5000});
  // Has to follow Start, which sets the picture anew.
  picture_.index_cells.reset();
  DrawObjects();
  EXPECT_THAT(Anchored(), ElementsAre(0, 1, 2));
}

TEST_F(Painters, EveryPartOfALineIsDrawnUpToTheEndOfTheFile) {
  ByteWriter parts;
  for (const int y : {5000, 5020, 5040}) {
    WritePoint(parts.U16(1), {5000, y});
    // Only the third part has 1 here, and it alone is expected to leave no ink.
    parts.U16(3).U8(0).U8(y == 5040 ? 1 : 0).I8(100).I8(0);
  }
  ByteWriter records;
  WriteBoxOfWholeMap(records.U32(0));
  page_ = {
      .object_type = ObjectType::kLines, .object_count = 9, .data = parts.View(), .object_records = records.View()};
  Start({5000, 5000});
  DrawObjects();
  EXPECT_TRUE(IsInked({5099, 5020}));
  EXPECT_FALSE(IsInked({5050, 5040}));
  // Nine objects are announced but one record is there, so both labels belong to object 0, one for
  // each part drawn.
  EXPECT_THAT(Anchored(), ElementsAre(0, 0));
}

TEST_F(Painters, ACellBesideThePictureGivesOnlyTheDeltaObjectsThatReachOutOfIt) {
  ByteWriter records;
  ByteWriter deltas;
  // All six objects lie inside the picture, so whatever is missing below was left out by the
  // index.
  for (int object = 0; object < 6; ++object) {
    WriteBoxOfWholeMap(records.U32(deltas.Size()));
    WritePoint(records, {5000, 5000 + 10 * object});
    deltas.I8(25).I8(0);
  }
  records.U32(deltas.Size());
  ByteWriter index;
  index.U32(1).U32(1).U32(16).U32(24).U8(2).U8(0).U16(0).U8(255).U8(0).U16(3);
  for (const auto& [x, first] : {std::pair{1, 1}, {2, 3}, {4, 5}, {255, 6}}) index.U8(x).U8(2).U16(1).U16(0).U16(first);
  page_ = {.has_cell_index = true,
           .object_type = ObjectType::kDeltaLines,
           .object_count = 6,
           .data = deltas.View(),
           .object_records = records.View(),
           .cell_index = index.View()};
  Start({5000, 5000});
  DrawObjects();
  // Object 0 comes before the first cell's objects and is drawn regardless. Cell 1, beside the
  // picture, holds 1 and 2 but gives only 1; cell 2, under the picture, gives both 3 and 4; cell 4
  // with object 5 is out of view.
  EXPECT_THAT(Anchored(), ElementsAre(0, 1, 3, 4));
  EXPECT_TRUE(IsInked({5099, 5040}));
}

TEST_F(Painters, AnAreaAroundThePictureBecomesFourCornersAndLinesAreThinnedFromAfar) {
  Line ring{{4000, 5000}};
  for (const auto& [dx, dy, steps] : {std::array{0, 100, 10}, {100, 0, 20}, {0, -100, 20}, {-100, 0, 12}}) {
    for (int step = 0; step < steps; ++step) ring.push_back({ring.back().x + dx, ring.back().y + dy});
  }
  ByteWriter steps;
  WriteSteps(steps, ring);
  page_.object_type = ObjectType::kAreas;
  Start({5000, 5000});
  LineClipper near(picture_.transform, page_);
  const auto corners = near.Clip(ring.front(), steps.View());
  // All 63 points come down to four corners well outside the raster of 400 by 400.
  EXPECT_THAT(corners, ElementsAre(Point{-383, -383}, Point{783, -383}, Point{783, 783}, Point{-383, 783}));

  // Ten bytes are five steps, so six points along one side. Each doubling of the zoom halves their
  // distance on the raster, and fewer are kept.
  for (const auto& [zoom, kept] : {std::pair{1344, 6}, {2688, 3}, {5376, 2}}) {
    Start({5000, 5000}, zoom);
    EXPECT_EQ(LineClipper(picture_.transform, page_).Clip(ring.front(), steps.View().Sub(0, 10)).size(), kept) << zoom;
  }
}

TEST(ShapePainters, DrawOnlyTheNineKnownShapes) {
  for (const int shape : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 255}) {
    const Surface blank({40, 40}, kWhite);
    Surface picture = blank;
    DrawContext dc(picture);
    // An unknown number still gives a painter that can be called; it leaves the picture as it was.
    GetShapePainter(shape)(dc, {20, 20}, {7, 6, 5});
    EXPECT_EQ(picture != blank, shape >= 1 && shape <= 9) << shape;
  }
}

}  // namespace
}  // namespace wendomarix
