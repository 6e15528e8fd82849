#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/picture.h"
#include "package/command.h"

namespace wendomarix::package {

/// Stands in the atlas wherever a piece is transparent.
inline constexpr Color kKeyColor = Color::FromRgb(0xFF00FF);

/// What all descriptions share.
struct Theme {
  std::map<std::string, Color> colors;
  std::map<std::string, std::vector<SourceLine>> styles;

  /// Reads a name or #RRGGBB.
  Color ReadColor(Command& command) const;
};

/// Carries out the commands that describe one picture.
class Drawing {
 public:
  explicit Drawing(const Theme& theme) : theme_(theme) {}

  void Run(const std::vector<SourceLine>& lines, const std::vector<std::string>& arguments = {});
  /// Runs a style's commands. `user` is blamed when there is no such style.
  void Use(const Command& user, const std::string& style, const std::vector<std::string>& arguments);

  bool HasSize() const { return size_.width > 0 && size_.height > 0; }
  Point HotSpot() const { return hot_spot_; }
  /// Unless it was filled, it has the key colour in pixel (0, 0) and wherever nothing was drawn, never mixed in.
  art::Picture Render() const;

 private:
  struct Layer {
    art::Shape shape;
    Color color;
    double opacity = 1;
  };

  void Execute(Command& command);
  void AddShape(const std::string& kind, Command& command);
  void AddHalo(Color color, double width);
  Color Flatten(const art::Picture& painted, Point pixel) const;

  const Theme& theme_;
  Size size_;
  Point hot_spot_;
  std::optional<Color> background_;
  std::optional<Color> matte_;
  std::vector<Layer> layers_;
  int style_depth_ = 0;
};

}  // namespace wendomarix::package
