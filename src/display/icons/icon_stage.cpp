/*
 * Queries the points around the view, then places their icons so that none overlaps another. A
 * flat picture may take several `DrawPoiIcons` calls: `next_` holds the place to resume, while the
 * grid and the hit list keep what is already drawn. For a tilted picture `DrawPoiIcons3D` only
 * collects, and `PaintPoiIcons3D` lays out all the icons afresh each time. Both ways leave the hit
 * list that `FindIconAt` searches.
 */
#include "display/icons/icon_stage.h"

#include "display/icons/signpost.h"
#include "display/tilted/tilted_icons.h"
#include "foundation/raster/raster_canvas.h"
#include "mapdb/map_list.h"

namespace wendomarix {
namespace {

/// Points are collected so far beyond the picture, so that the view can move a while without a new query.
constexpr double kCollectMarginMetres = 1000;
constexpr PoiSignpost kTiltedSignpost{.post_height = 8, .left_margin = 1};

// For upright boxes, two opposite corners inside mean that the whole box is inside.
bool Covers(const DotBox& outer, const DotBox& inner) {
  return outer.Contains({inner.min_x, inner.min_y}) && outer.Contains({inner.max_x, inner.max_y});
}

}  // namespace

void IconStage::FreePoiBuffers() {
  collected_square_.reset();
  collected_.clear();
  Restart();
}

void IconStage::Restart() {
  next_ = 0;
  hit_list_.clear();
}

bool IconStage::ShowsIcons(const PictureView& view) const {
  return source_.HasIcons() && view.zoom <= (view.tilted ? kTiltedZoomLimit : kZoomLimit);
}

void IconStage::CollectIcons(const MapList& map, const PictureView& view) {
  // Returning here leaves `next_` alone, so an interrupted picture goes on where it stopped.
  if (collected_square_ && Covers(*collected_square_, view.window)) return;
  const int half_side = view.radius_dots + map.GetProjection().MetresToDots(kCollectMarginMetres);
  collected_square_ = DotBox::Around(view.transform.centre, half_side, kNoExtent);
  collected_ = source_.Collect(view.transform.centre, half_side);
  // `next_` and the hit list refer to the points just replaced.
  Restart();
}

void IconStage::DrawPoiIcons(DrawCall& call) {
  const PictureView& view = call.view;
  if (!ShowsIcons(view)) return;
  CollectIcons(call.map, view);
  // A resumed call must keep the occupied cells, or later icons would cover earlier ones. Stopping
  // at index 0 does no harm, since nothing was drawn by then.
  if (next_ == 0) grid_.Fill(false);

  std::optional<int> current_class;
  for (; next_ < collected_.size(); ++next_) {
    const PoiHit& hit = collected_[next_];
    const Point anchor = view.transform.ToRaster(hit.position);
    const Surface* icon = source_.IconOf(hit);
    if (!icon || !view.transform.IsOnRaster(anchor)) continue;

    const Size size = source_.IconSize(hit);
    const Point corner = anchor - Point{size.width / 2, size.height / 2};
    const Point cell = COccupancyGrid::CellAt(corner);
    if (grid_.TestRect(cell, COccupancyGrid::CellsFor(size))) continue;

    // POIs come class by class, so the clock is read only once for each.
    if ((IsFavorite(hit) || hit.class_index != current_class) && call.Suspend()) return;
    // The return above happens before `next_` advances, so the next call tries the same point
    // again. This variable starts empty in each call, so the first POI to be drawn asks for the
    // time once more.
    current_class = hit.class_index;
    call.changed = true;

    grid_.SetRect(cell, COccupancyGrid::CellsFor(size));
    const bool see_through = view.day_colors && !IsFavorite(hit);
    call.raster.GetDC().Blit(corner, *icon, Rect::At({}, size), see_through ? std::optional(kWhite) : std::nullopt);
    hit_list_.push_back({anchor, Rect::At(corner, size), hit});
  }
}

void IconStage::DrawPoiIcons3D(const DrawCall& call) {
  if (ShowsIcons(call.view)) CollectIcons(call.map, call.view);
}

void IconStage::PaintPoiIcons3D(DrawContext& dc, const PictureView& view, const CEnhanced3DView& tilt, Point origin) {
  if (!ShowsIcons(view)) return;
  hit_list_ = PlaceTiltedIcons(collected_, source_, view.transform, tilt, grid_);
  // The anchors are relative to the rendered picture. They must be moved to the screen before
  // `DrawSignposts` derives the boxes from them, since taps are compared with those boxes.
  for (PlacedIcon& icon : hit_list_) icon.anchor = icon.anchor + origin;
  DrawSignposts(dc, source_, hit_list_, kTiltedSignpost);
}

}  // namespace wendomarix
