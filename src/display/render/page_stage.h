#pragma once

#include <optional>
#include <vector>

#include "display/render/draw_call.h"

namespace wendomarix {

class CERkMapLabels;

/// The first stage of a picture: the pages of the map's current scale, in their order.
class PageStage {
 public:
  /// Lists the casings of each scale of a newly loaded map. A map of more than 64 scales, or one that needs 512 casings
  /// or more, is drawn without any.
  void BuildLayerIndex(const MapList& map);

  /// Starts over for a new picture.
  void Restart() { next_ref_ = 0; }
  /// Goes on where the last call ran out of time; a page is never split.
  void DrawPages(DrawCall& call, CERkMapLabels& labels);

 private:
  /// The lowest pass of a road style that has several.
  struct Casing {
    const PageDesc* page = nullptr;
    const DrawStyle* style = nullptr;
    int pass = 0;
  };

  /// All casings of a scale are drawn before its first road, so that none cuts across another road at a junction.
  struct ScaleCasings {
    std::optional<std::size_t> first_road_ref;
    DayAndNight<std::vector<Casing>> casings;
  };

  static ScaleCasings FindCasings(const MapList& map, const ScaleRecord& scale);
  void DrawCasingsIfDue(DrawCall& call) const;

  std::vector<ScaleCasings> scales_;
  std::size_t next_ref_ = 0;
};

}  // namespace wendomarix
