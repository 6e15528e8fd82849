/*
 * Turns command lines into a stack of coloured shapes and then into pixels. Run parses each line,
 * and Execute sets a property of the picture, adds a layer or enters a style, which comes back to
 * Run with its own arguments. Layers are painted only in Render, from the first to the last, so
 * size, background and matte may be set at any point before it, and the last setting wins.
 */
#include "package/drawing.h"

#include <cmath>
#include <stdexcept>

#include "art/typeface.h"

namespace wendomarix::package {
namespace {

using art::Shape;

// A style that uses itself would otherwise recurse without end; the ninth nested use fails.
constexpr int kDeepestStyle = 8;
/// How much of a pixel must be covered for it to show: with a hard edge, and when it is blended with a matte.
constexpr double kHardEdgeCoverage = 0.5;
constexpr double kMattedCoverage = 0.04;

// Braces evaluate from left to right, so x is read before y. Parentheses would not promise that.
art::Spot ReadSpot(Command& command) { return {command.Number(), command.Number()}; }

art::Box ReadBox(Command& command) { return {command.Number(), command.Number(), command.Number(), command.Number()}; }

art::Contour ReadSpots(Command& command) {
  art::Contour spots;
  while (command.HasMore()) spots.push_back(ReadSpot(command));
  return spots;
}

Shape ReadGlyphs(const std::string& kind, Command& command) {
  const std::string what = command.Word();
  const art::Spot spot = ReadSpot(command);
  const double size = command.Number();
  try {
    if (kind == "icon") return art::Icon(what, spot, size);
    const Shape line = art::Lettering(what, spot, size);
    // A label is centred on the spot: set at x 50 and reaching from 50 to 90, its centre is 70, so
    // it moves by -20.
    return kind == "text" ? line : line.Moved(spot.x - line.Bounds().Centre().x, 0);
  } catch (const std::runtime_error& error) {
    command.Fail(error.what());
  }
}

Shape ReadShape(const std::string& kind, Command& command) {
  if (kind == "rect") return Shape::Rectangle(ReadBox(command), command.Option("radius").value_or(0));
  if (kind == "ellipse") return Shape::Ellipse(ReadBox(command));
  if (kind == "circle") {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const art::Spot centre = ReadSpot(command);
    return Shape::Circle(centre, command.Number());
  }
  if (kind == "polygon") return Shape::Polygon(ReadSpots(command));
  if (kind == "line") return Shape::Line(ReadSpots(command), command.Option("width").value_or(1));
  if (kind == "icon" || kind == "text" || kind == "label") return ReadGlyphs(kind, command);
  command.Fail("unknown command " + kind);
}

}  // namespace

Color Theme::ReadColor(Command& command) const {
  constexpr int kHexadecimal = 16;
  const std::string word = command.Word();
  if (const auto named = colors.find(word); named != colors.end()) return named->second;
  // The literal's size counts its closing null, which makes 7, the length of `#` and six digits.
  if (word.size() != std::size("RRGGBB") || word[0] != '#' ||
      word.find_first_not_of("0123456789ABCDEFabcdef", 1) != std::string::npos) {
    command.Fail("unknown colour " + word);
  }
  return Color::FromRgb(std::stoi(word.substr(1), nullptr, kHexadecimal));
}

void Drawing::Run(const std::vector<SourceLine>& lines, const std::vector<std::string>& arguments) {
  for (const SourceLine& line : lines) {
    Command command(line, arguments);
    Execute(command);
    // By now Execute has taken all it wants, so whatever is left over is a mistake in the line.
    command.Finish();
  }
}

void Drawing::Use(const Command& user, const std::string& style, const std::vector<std::string>& arguments) {
  const auto found = theme_.styles.find(style);
  if (found == theme_.styles.end()) user.Fail("unknown style " + style);
  if (++style_depth_ > kDeepestStyle) user.Fail("the style " + style + " uses itself");
  Run(found->second, arguments);
  --style_depth_;
}

void Drawing::Execute(Command& command) {
  const std::string kind = command.Word();
  if (kind == "size") {
    size_ = {command.Pixels(), command.Pixels()};
  } else if (kind == "hotspot") {
    hot_spot_ = {command.Pixels(), command.Pixels()};
  } else if (kind == "fill") {
    background_ = theme_.ReadColor(command);
  } else if (kind == "matte") {
    matte_ = theme_.ReadColor(command);
  } else if (kind == "halo") {
    const Color color = theme_.ReadColor(command);
    AddHalo(color, command.Number());
  } else if (kind == "use") {
    const std::string style = command.Word();
    Use(command, style, command.Rest());
  } else {
    AddShape(kind, command);
  }
}

void Drawing::AddShape(const std::string& kind, Command& command) {
  const Color color = theme_.ReadColor(command);
  Shape shape = ReadShape(kind, command);
  if (const auto degrees = command.Option("turn")) shape = shape.Turned(*degrees, shape.Bounds().Centre());
  if (const auto width = command.Option("stroke")) shape = shape.Stroked(*width);
  layers_.push_back({std::move(shape), color, command.Option("opacity").value_or(1)});
}

void Drawing::AddHalo(Color color, double width) {
  Shape halo;
  // Only the layers drawn so far get a halo, an earlier halo among them. It goes to the front of
  // the list and so beneath them all.
  for (const Layer& layer : layers_) halo.Add(layer.shape.Grown(width));
  layers_.insert(layers_.begin(), {std::move(halo), color});
}

art::Picture Drawing::Render() const {
  art::Picture picture(size_, background_);
  for (const Layer& layer : layers_) picture.Fill(layer.shape, layer.color, layer.opacity);
  // A filled picture is returned as painted, and its corner is not overwritten.
  if (background_) return picture;
  for (int y = 0; y < size_.height; ++y) {
    for (int x = 0; x < size_.width; ++x) picture.Set({x, y}, Flatten(picture, {x, y}));
  }
  picture.Set({0, 0}, kKeyColor);
  return picture;
}

Color Drawing::Flatten(const art::Picture& painted, Point pixel) const {
  const double coverage = painted.Coverage(pixel);
  if (coverage < (matte_ ? kMattedCoverage : kHardEdgeCoverage)) return kKeyColor;
  // With a matte, half coverage rounds 127.5 to a weight of 128. Without one, that pixel is shown
  // as painted, while at 0.49 it becomes the key colour.
  return matte_ ? Blend(*matte_, painted.At(pixel), static_cast<int>(std::lround(coverage * 255))) : painted.At(pixel);
}

}  // namespace wendomarix::package
