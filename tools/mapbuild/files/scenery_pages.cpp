/*
 * Turns scenery into the pages of the map file. Lines and areas become near pages, where features
 * are lightly simplified, cut into tiles and listed in a cell index, and at most one far page per
 * layer, where they are coarse and whole. Labels and area centres become pages of bare points. In
 * named pages the names stand in a table of their own, in the order of the objects, so an object
 * and its name must be added together. NamePool is shared by the feature and label pages, and so a
 * text has one position across them.
 */
#include "mapbuild/files/scenery_pages.h"

#include <algorithm>
#include <map>

#include "mapbuild/files/encoding.h"
#include "mapbuild/geometry/clipping.h"

namespace wendomarix::mapbuild {
namespace {

using namespace map_format;

/// A smaller feature stays whole, and is listed in each cell that it touches.
constexpr int kMinTiledDots = 1024;
constexpr double kNearToleranceDots = 0.6;

/// Far views drop points by count, which only keeps a shape whose points are evenly close.
constexpr int kFarStepDots = 96;
constexpr double kFarToleranceDots = 20;
constexpr double kMinFarRingArea = 120 * 120;

enum class View { kNear, kFar };

/// One part of a line or an area: a single stroke or fill.
struct Object {
  Polyline points;
  DotBox box;
  std::uint32_t name = 0;
};

Page EmptyPage(Layer layer, View view) {
  const ObjectType near_type = IsAreaLayer(layer) ? ObjectType::kAreas : ObjectType::kLines;
  const ObjectType far_type = IsAreaLayer(layer) ? ObjectType::kDeltaAreas : ObjectType::kDeltaLines;
  Page page{.object_type = view == View::kNear ? near_type : far_type,
            .looks = LooksOf(layer),
            .drawing_order = DrawingOrder(layer)};
  for (size_t scale = 0; scale < kScaleZooms.size(); ++scale) {
    // A scale belongs to one view only: far from kFarZoom upwards, near below it. Dropping the
    // other looks keeps a layer from being drawn twice at the same scale.
    if ((kScaleZooms[scale] >= kFarZoom) != (view == View::kFar)) page.looks[scale].reset();
  }
  return page;
}

void SetNames(Page& page, SplitTable names) {
  page.names_low = names.low.Take();
  page.names_high = names.high.Take();
}

std::vector<Object> NearObjects(Layer layer, const std::vector<Scenery::Feature>& features, NamePool* pool) {
  const Figure figure = IsAreaLayer(layer) ? Figure::kArea : Figure::kLines;
  std::vector<Object> objects;
  for (const Scenery::Feature& feature : features) {
    std::vector<Polyline> lines = feature.lines;
    // Simplified before it is tiled, so that neighbouring tiles are cut from the same line.
    for (Polyline& line : lines) line = Simplified(line, kNearToleranceDots);
    // Added once for the feature, and shared by the parts it is cut into. Without a pool the name
    // is 0.
    const std::uint32_t name = pool != nullptr ? pool->Add(feature.name) : 0;
    const int tile_size = LongerSide(BoxOf(lines)) < kMinTiledDots ? kMaxMapDots : kIndexCellDots;
    for (std::vector<Polyline>& tile : Tiled(std::move(lines), figure, tile_size)) {
      // An object is a single outline, so the holes of an area are joined to it here, tile by
      // tile.
      for (Polyline& part : figure == Figure::kArea ? WithHolesBridged(std::move(tile)) : std::move(tile)) {
        const DotBox box = BoxOf(part);
        objects.push_back({std::move(part), box, name});
      }
    }
  }
  // Neighbours follow each other, so that a cell lists few ranges.
  std::ranges::stable_sort(objects, {}, [](const Object& object) {
    return std::pair(object.box.min_x / kIndexCellDots, object.box.min_y / kIndexCellDots);
  });
  return objects;
}

Bytes EncodeCellIndex(std::span<const Object> objects) {
  struct Range {
    size_t first, last;
  };
  // A tile ends on the first dots of the next cell, which does not make it a member of that cell.
  const auto last_cell = [](int min, int max) { return std::max(min, max - 1) / kIndexCellDots; };
  std::map<std::pair<int, int>, std::vector<Range>> cells;
  for (size_t i = 0; i < objects.size(); ++i) {
    const DotBox& box = objects[i].box;
    for (int x = box.min_x / kIndexCellDots; x <= last_cell(box.min_x, box.max_x); ++x) {
      for (int y = box.min_y / kIndexCellDots; y <= last_cell(box.min_y, box.max_y); ++y) {
        std::vector<Range>& ranges = cells[{x, y}];
        // Objects in a row extend the last range: 3, 4 and 7 give the ranges 3 to 3, then 3 to 4,
        // then a new one from 7 to 7.
        if (ranges.empty() || ranges.back().last + 1 != i) ranges.push_back({i, i});
        ranges.back().last = i;
      }
    }
  }

  // The entries get their room first, and the ranges are appended behind them.
  ByteWriter out(cell_index::kEntries + cells.size() * cell_index::kPolyEntrySize);
  out.At(cell_index::kCount).U32(cells.size());
  size_t entry = cell_index::kEntries;
  for (const auto& [cell, ranges] : cells) {
    out.At(entry + cell_index::kCellX).U16(cell.first).At(entry + cell_index::kCellY).U16(cell.second);
    // The size of `out` is the offset of the first range, so it must be read before the ranges of
    // this cell are appended.
    out.At(entry + cell_index::kRangeCount).U32(ranges.size()).At(entry + cell_index::kRangesOffset).U32(out.Size());
    for (const Range& range : ranges) {
      const size_t at = AppendRecord(out, object_range::kSize);
      PutSplit(out, at + object_range::kFirstLow, at + object_range::kFirstHigh, range.first, "objects");
      PutSplit(out, at + object_range::kLastLow, at + object_range::kLastHigh, range.last, "objects");
    }
    entry += cell_index::kPolyEntrySize;
  }
  return out.Take();
}

/// Fills a page with the first objects: as many as its 24-bit offsets reach.
Page MakeNearPage(Layer layer, std::span<const Object> objects) {
  Page page = EmptyPage(layer, View::kNear);
  ByteWriter data, records;
  SplitTable names;
  // The size of `data` is where the next object will start, so that start is what must fit into 24
  // bits; the last object may run beyond it. With any objects left, at least one is taken, which
  // keeps the loop in MakeFeaturePages moving.
  for (; page.object_count < objects.size() && data.Size() <= kMax24Bits; ++page.object_count) {
    const Object& object = objects[page.object_count];
    const Bytes steps = EncodeSteps(object.points.front(), object.points);
    const size_t step_count = steps.size() / kDeltaSize;
    // More than 65,535 steps do not fit the 16-bit count, so the part gets the longer header with
    // a split count.
    const bool is_long = step_count > UINT16_MAX;
    const size_t part = AppendRecord(data, is_long ? poly_part::kLongSize : poly_part::kShortSize);
    PutPointRecord(data, part + poly_part::kFirstPoint, object.points.front());
    if (is_long) {
      PutSplit(data, part + poly_part::kDeltaCountLow, part + poly_part::kDeltaCountHigh, step_count,
               "points in an area");
      data.At(part + poly_part::kPartCount).U16(1);
    } else {
      data.At(part + poly_part::kDeltaCountLow).U16(step_count);
    }
    Append(data, steps);
    page.NoteSteps(steps);

    const size_t at = AppendRecord(records, poly_record::kSize);
    PutSplit(records, at + poly_record::kPartsOffsetLow, at + poly_record::kPartsOffsetHigh, part, "areas");
    // A long part goes with a count of 0 here, and carries its part count in its own header
    // instead.
    records.At(at + poly_record::kPartCount).U8(is_long ? 0 : 1);
    PutCoarseBox(records, at + poly_record::kBox, object.box);
    names.Add(object.name, "names");
  }
  page.data = data.Take();
  page.object_records = records.Take();
  // The index counts objects from 0 within this page, so it is built from just those the page
  // took.
  page.cell_index = EncodeCellIndex(objects.first(page.object_count));
  if (page.HasLabels()) SetNames(page, std::move(names));
  return page;
}

std::vector<Polyline> Generalised(Layer layer, const Scenery::Feature& feature) {
  std::vector<Polyline> lines;
  for (const Polyline& line : feature.lines) {
    // The sign of the area depends on the direction of the ring, so only its size counts. A ring
    // of 100 by 100 dots has 10,000, below the limit of 14,400, and is left out; one of 150 by 100
    // stays.
    if (IsAreaLayer(layer) && std::abs(SignedArea(line)) < kMinFarRingArea) continue;
    lines.push_back(Simplified(line, kFarToleranceDots));
  }
  return IsAreaLayer(layer) ? WithHolesBridged(std::move(lines)) : lines;
}

/// Far features are not tiled: dropping points would open the seams.
Page MakeFarPage(Layer layer, const std::vector<Scenery::Feature>& features) {
  Page page = EmptyPage(layer, View::kFar);
  // No names are written for far pages, so their looks must not ask for lettering.
  page.DropLabels();
  ByteWriter data, records;
  const auto add_record = [&](ByteView steps) {
    const size_t at = AppendRecord(records, delta_record::kSize);
    records.At(at + delta_record::kDeltasOffset).U32(Append(data, steps));
    return at;
  };
  for (const Scenery::Feature& feature : features) {
    for (const Polyline& line : Generalised(layer, feature)) {
      const Bytes steps = EncodeSteps(line.front(), line, delta_record::kDeltaShift, kFarStepDots);
      const size_t at = add_record(steps);
      PutCoarseBox(records, at + delta_record::kBox, BoxOf(line));
      PutPointRecord(records, at + delta_record::kFirstPoint, line.front());
      page.NoteSteps(steps);
      ++page.object_count;
    }
  }
  // A record holds where its steps start but not how many there are. This extra one marks where
  // the steps of the last object end, and is not in `object_count`.
  add_record({});
  page.data = data.Take();
  page.object_records = records.Take();
  return page;
}

bool IsEverDrawn(const Page& page) { return std::ranges::any_of(page.looks, &std::optional<Look>::has_value); }

}  // namespace

std::vector<Page> MakeFeaturePages(const Scenery& scenery, NamePool& pool) {
  std::vector<Page> pages;
  for (const auto& [layer, features] : scenery.features) {
    // Asked of an empty page, since lettering depends on the layer alone. The names of a layer
    // without it stay out of the pool.
    const bool is_named = EmptyPage(layer, View::kNear).HasLabels();
    const std::vector<Object> objects = NearObjects(layer, features, is_named ? &pool : nullptr);
    // Each page takes as many objects as it can hold, and the next goes on from there until none
    // are left.
    for (std::span<const Object> rest = objects; !rest.empty(); rest = rest.subspan(pages.back().object_count)) {
      pages.push_back(MakeNearPage(layer, rest));
    }
    // Spares the work of generalising a layer that no far scale shows.
    if (!IsEverDrawn(EmptyPage(layer, View::kFar))) continue;
    if (Page far = MakeFarPage(layer, features); far.object_count > 0) pages.push_back(std::move(far));
  }
  return pages;
}

std::vector<Page> MakeLabelPages(Layer layer, const std::vector<Scenery::Label>& labels, const SortedNames& cities,
                                 NamePool& pool) {
  // A place that no street lies in is only a name on the map.
  std::vector<Scenery::Label> of_cities, others;
  for (const Scenery::Label& label : labels) {
    (IsCityLayer(layer) && cities.Find(label.name) != 0 ? of_cities : others).push_back(label);
  }
  std::vector<Page> pages;
  // City labels carry ids from `cities` and the others positions in the pool, so the two kinds of
  // number cannot share a page.
  for (const auto& [kind, page_labels] : {std::pair{PageKind::kCities, &of_cities}, {PageKind::kOrdinary, &others}}) {
    if (page_labels->empty()) continue;
    ByteWriter points;
    SplitTable names;
    for (const Scenery::Label& label : *page_labels) {
      PutPointRecord(points, AppendRecord(points, point_record::kSize), label.position);
      // IdOf needs a name that is present, which the split above has made sure of with Find.
      names.Add(kind == PageKind::kCities ? cities.IdOf(label.name) : pool.Add(label.name), "names");
    }
    pages.push_back({.kind = kind,
                     .looks = LooksOf(layer),
                     .drawing_order = DrawingOrder(layer),
                     .object_count = static_cast<std::uint32_t>(page_labels->size()),
                     .data = points.Take()});
    SetNames(pages.back(), std::move(names));
  }
  return pages;
}

// The looks are left at their default, and the names table holds the ids of the centres in the
// order of their points.
Page MakeCentrePage(PageKind kind, const std::vector<AreaCentre>& centres) {
  ByteWriter points;
  SplitTable names;
  for (const AreaCentre& centre : centres) {
    PutPointRecord(points, AppendRecord(points, point_record::kSize), centre.position);
    names.Add(centre.id, "centres");
  }
  Page page{.kind = kind, .object_count = static_cast<std::uint32_t>(centres.size()), .data = points.Take()};
  SetNames(page, std::move(names));
  return page;
}

}  // namespace wendomarix::mapbuild
