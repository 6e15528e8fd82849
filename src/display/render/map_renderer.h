#pragma once

#include <optional>
#include <span>

#include "display/icons/icon_stage.h"
#include "display/labels/label_stage.h"
#include "display/render/page_stage.h"
#include "foundation/raster/raster_canvas.h"

namespace wendomarix {

class MarkedCollections;

/// Draws one picture of a map at a time into its raster, in four stages: pages, icons, highlights and labels. A picture
/// that does not fit into the time budget of one call is finished by the following ones.
class MapRenderer {
 public:
  explicit MapRenderer(const IconSource& icon_source) : icons_(icon_source) {}

  /// For a newly loaded map, before `Resize`.
  void BuildLayerIndex(const MapList& map) { pages_.BuildLayerIndex(map); }
  /// Makes the raster and all that is sized by it. False when memory runs out.
  bool Resize(const MapList& map, Size size);

  /// Clears the raster to the background and starts every stage over.
  void StartPicture(const MapList& map, const PictureView& view);
  /// Runs the stages that are not finished. True when the raster changed.
  bool Draw(MapList& map, std::span<MarkedCollections> highlights, int budget_ms);
  /// Whether the last `Draw` ran out of time.
  bool IsSuspended() const { return suspended_; }

  /// Of the picture in the raster.
  const PictureView& View() const { return view_; }
  /// Until the first picture, conversions take this as the raster's middle.
  void SetCentre(DotPoint centre) { view_.transform.centre = centre; }

  CRasterCanvas& Raster() { return raster_; }
  const CRasterCanvas& Raster() const { return raster_; }
  IconStage& Icons() { return icons_; }
  const IconStage& Icons() const { return icons_; }
  LabelStage& Labels() { return labels_; }
  const LabelStage& Labels() const { return labels_; }

 private:
  CRasterCanvas raster_;
  PictureView view_;
  std::optional<CERkMapLabels> anchors_;
  PageStage pages_;
  IconStage icons_;
  LabelStage labels_;
  bool suspended_ = false;
};

}  // namespace wendomarix
