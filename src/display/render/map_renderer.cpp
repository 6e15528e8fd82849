/*
 * Keeps one raster and the view it shows, and lets the stages work on both through a shared
 * `DrawCall`. `Resize` has to succeed before `StartPicture`, because it creates the anchors that
 * are reset there. `Draw` is then repeated until it is no longer suspended; a stage that runs out
 * of time holds back those after it.
 */
#include "display/render/map_renderer.h"

#include "display/render/highlight_stage.h"
#include "mapdb/map_list.h"

namespace wendomarix {
namespace {

constexpr Color kNoPictureColor = Color::FromRgb(0x0000C0);
constexpr int kSmallestSide = 2;

}  // namespace

bool MapRenderer::Resize(const MapList& map, Size size) {
  if (!raster_.Allocate({std::max(size.width, kSmallestSide), std::max(size.height, kSmallestSide)}, kNoPictureColor)) {
    return false;
  }
  // The map shows through the gaps of dashed lines.
  raster_.GetDC().SetBackgroundMode(BackgroundMode::kTransparent);
  // Read back because a side may have been raised: 0 by 0 becomes 2 by 2, with halves of 1.
  size = raster_.GetSize();
  view_.transform.half_size = {size.width / 2, size.height / 2};
  anchors_.emplace(map.Pages(), size);
  icons_.Resize(size);
  labels_.Resize(size);
  return true;
}

void MapRenderer::StartPicture(const MapList& map, const PictureView& view) {
  view_ = view;
  raster_.Fill(view.Choose(map.Scales()[view.level.map_scale_index].background));
  anchors_->ResetCounts();
  pages_.Restart();
  icons_.Restart();
  labels_.Restart();
}

bool MapRenderer::Draw(MapList& map, std::span<MarkedCollections> highlights, int budget_ms) {
  DrawCall call{map, view_, raster_, budget_ms};
  pages_.DrawPages(call, *anchors_);
  if (!call.suspended) view_.tilted ? icons_.DrawPoiIcons3D(call) : icons_.DrawPoiIcons(call);
  if (!call.suspended) {
    DrawMarkedCollections(call, highlights);
    if (!view_.tilted) labels_.DrawLabels(call, *anchors_);
  }
  suspended_ = call.suspended;
  return call.changed;
}

}  // namespace wendomarix
