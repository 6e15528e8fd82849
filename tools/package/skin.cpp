/*
 * Draws the pictures of a skin from its description and packs pieces into one atlas. Lines are
 * first grouped into blocks, then colours and styles are gathered from all of them, and only then
 * are the pictures drawn, each on a fresh Drawing. A block's head is a Command that is read step
 * by step: kind and name while splitting, the rest by whoever evaluates the block, until Define
 * checks that nothing is left.
 */
#include "package/skin.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "package/drawing.h"

namespace wendomarix::package {
namespace {

// The atlas gets wider than this only when a single piece is.
constexpr int kNarrowestAtlas = 320;

/// A line at the margin, `kind name ...`, and the indented lines under it.
struct Block {
  Command head;
  std::string kind;
  std::string name;
  std::vector<SourceLine> body;
};

std::vector<Block> SplitIntoBlocks(const std::vector<SourceLine>& lines) {
  std::vector<Block> blocks;
  for (const SourceLine& line : lines) {
    if (line.indented) {
      if (blocks.empty()) line.Fail("this command belongs to no picture");
      blocks.back().body.push_back(line);
    } else {
      Block& block = blocks.emplace_back(Block{Command(line)});
      block.kind = block.head.Word();
      block.name = block.head.Word();
    }
  }
  return blocks;
}

template <typename Value>
void Define(std::map<std::string, Value>& table, const Block& block, Value value) {
  // The value was worked out before the call, so everything it needs from the head has already
  // been read.
  block.head.Finish();
  if (!table.try_emplace(block.name, std::move(value)).second) block.head.Fail(block.name + " is already defined");
}

Artwork Finish(Drawing& drawing, const Block& block) {
  // The body runs after the style, so its shapes lie on top and it can change the size the style
  // has set.
  drawing.Run(block.body);
  if (!drawing.HasSize()) block.head.Fail(block.name + " has no size");
  return {drawing.Render(), drawing.HotSpot()};
}

Artwork DrawSingle(const Theme& theme, Block& block) {
  Drawing drawing(theme);
  if (block.head.HasMore()) {
    const std::string style = block.head.Word();
    drawing.Use(block.head, style, block.head.Rest());
  }
  return Finish(drawing, block);
}

std::vector<std::string> SplitAtCommas(const std::string& word) {
  std::istringstream text(word);
  std::vector<std::string> parts;
  // `a,,b` gives an empty middle part, but a comma at the end adds none.
  for (std::string part; std::getline(text, part, ',');) parts.push_back(part);
  return parts;
}

/// One style, once for each of the remaining words, side by side.
Artwork DrawStrip(const Theme& theme, Block& block) {
  const std::string style = block.head.Word();
  std::vector<art::Picture> cells;
  // Runs at least once, so a strip without a word for its first cell fails in Word.
  do {
    Drawing drawing(theme);
    drawing.Use(block.head, style, SplitAtCommas(block.head.Word()));
    cells.push_back(Finish(drawing, block).picture);
  } while (block.head.HasMore());

  const Size cell = cells.front().GetSize();
  const int count = static_cast<int>(cells.size());
  art::Picture strip({cell.width * count, cell.height});
  for (int i = 0; i < count; ++i) {
    if (cells[i].GetSize() != cell) block.head.Fail("the cells differ in size");
    strip.Paste({cell.width * i, 0}, cells[i]);
  }
  return {std::move(strip)};
}

}  // namespace

Skin DrawSkin(const std::vector<SourceLine>& lines) {
  std::vector<Block> blocks = SplitIntoBlocks(lines);
  Theme theme;
  for (Block& block : blocks) {
    // In this pass a colour may be given by the name of one defined above it, while a style's
    // lines are only stored and look up their colours when used.
    if (block.kind == "colour") Define(theme.colors, block, theme.ReadColor(block.head));
    if (block.kind == "style") Define(theme.styles, block, block.body);
  }

  Skin skin;
  for (Block& block : blocks) {
    if (block.kind == "piece" || block.kind == "strip") {
      if (!IsInterfaceKey(block.name)) block.head.Fail(block.name + " is no valid key");
      Define(skin.pieces, block, block.kind == "strip" ? DrawStrip(theme, block) : DrawSingle(theme, block));
    } else if (block.kind == "bitmap") {
      Define(skin.bitmaps, block, DrawSingle(theme, block));
    } else if (block.kind == "favorite") {
      Define(skin.favorite_icons, block, DrawSingle(theme, block));
    } else if (block.kind != "colour" && block.kind != "style") {
      block.head.Fail("unknown kind " + block.kind);
    }
  }
  return skin;
}

Atlas PackAtlas(const Artworks& pieces) {
  struct Slot {
    const std::string* key;
    const Artwork* artwork;
    Rect area;
  };
  std::vector<Slot> slots;
  int width = kNarrowestAtlas;
  for (const auto& [key, artwork] : pieces) {
    // The slots point into `pieces`, which must stay unchanged while they live.
    slots.push_back({&key, &artwork, Rect::At({}, artwork.picture.GetSize())});
    width = std::max(width, artwork.picture.GetSize().width);
  }

  // Shelves, tallest pieces first.
  std::ranges::stable_sort(slots, std::greater(), [](const Slot& slot) { return slot.area.Height(); });
  Point next;
  int height = 0;
  for (Slot& slot : slots) {
    // At width 320, pieces of 200x50, 100x40 and 60x30 go to (0, 0), to (200, 0) and, as 300 + 60
    // is too wide, to (0, 50) on a new shelf. The height ends at 80.
    if (next.x + slot.area.Width() > width) next = {0, height};
    slot.area = slot.area.Moved(next);
    next.x = slot.area.right;
    height = std::max(height, slot.area.bottom);
  }

  Atlas atlas{art::Picture({width, height}, kKeyColor)};
  for (const auto& [key, artwork, area] : slots) {
    atlas.picture.Paste(area.TopLeft(), artwork->picture);
    atlas.piece_lines.push_back(fmt::format("::P,{},{},{},{},{},{},{}", *key, area.left, area.top, area.Width(),
                                            area.Height(), artwork->key_pixel.x, artwork->key_pixel.y));
  }
  return atlas;
}

}  // namespace wendomarix::package
