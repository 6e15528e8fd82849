#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/picture.h"
#include "package/source_file.h"

namespace wendomarix::package {

struct Artwork {
  art::Picture picture;
  Point key_pixel;  ///< Or hot spot.
};

using Artworks = std::map<std::string, Artwork>;

/// All pictures of the package, by name.
struct Skin {
  Artworks pieces;
  Artworks bitmaps;
  Artworks favorite_icons;
};

/// Draws what the lines describe. Colours and styles may stand before or after their users.
Skin DrawSkin(const std::vector<SourceLine>& lines);

struct Atlas {
  art::Picture picture;
  std::vector<std::string> piece_lines;  ///< For the elements file.
};

Atlas PackAtlas(const Artworks& pieces);

}  // namespace wendomarix::package
