#pragma once

namespace wendomarix {

/// How the main window shows the map.
enum class DisplayMode {
  kFlat,
  kTilted,  ///< The flat map, seen at a slant.
  kRoad,    ///< Only the roads ahead, in perspective. It can be neither dragged nor zoomed.
};

}  // namespace wendomarix
