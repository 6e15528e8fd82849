#pragma once

#include <vector>

#include "platform/gui/window.h"
#include "platform/os/path.h"

namespace wendomarix {

/// The icons of the favourites folder in a row, of which the current one and its two neighbours show.
class IconPicker : public Window {
 public:
  enum class DefaultIcon { kLeftOut, kFirst };

  /// The first icon becomes the current one.
  void Load(DefaultIcon default_icon);
  /// Stops at either end.
  void Step(int steps);
  /// Without icons nothing is written.
  void SaveCurrent(const Path& path) const;

 private:
  void OnPaint(DrawContext& context) override;
  void Add(const Path& path);

  std::vector<Surface> icons_;
  int current_ = 0;
};

}  // namespace wendomarix
