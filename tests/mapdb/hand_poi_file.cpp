/*
 * Builds a small point file: a header of 440 bytes, two languages, three levels of category names
 * with icons, a text dictionary, and five points shared by four classes. Tables are appended one
 * after another and their file offsets written back into the header. The points must stay sorted
 * by row and column of 1000 dots, since the index written for them refers to consecutive ranges.
 * Size and end mark are filled in last.
 */
#include <string>

#include "hand_map.h"

namespace wendomarix {
namespace {

using namespace std::string_literals;

// A `link` of -1 is written as 0, since link numbers are stored plus one. An empty record likewise
// becomes name position 0.
struct HandPoint {
  DotPoint position;
  std::string record = {};  ///< Decoded, with "|" for the end of a field.
  int link = -1;
};

/// By rows and columns of 1000 dots.
const std::vector<HandPoint> kPoints = {
    {InTown(-100, -100)},
    {InTown(100, 0), "\3zoo|Aquarium|555-1234||Gate 2|", kMainWest},
    {InTown(100, 51), "\1|1 Side Lane||"},
    {InTown(0, 90), "", kOakLink},
    {InTown(3000, 0), "\2Far#"},
};

/// Each byte is its own code, lowest bit first, except that "#" stands for several fields at once.
void WriteDictionary(ByteWriter& out) {
  ByteWriter tree, fragments;
  // A full binary tree: node n leads to 2n + 1 and 2n + 2, and the 256 leaves follow the 255 inner
  // nodes. The zero in the first field tells an inner node from a leaf.
  for (int node = 0; node < 255; ++node) tree.U16(0).U16(2 * node + 1).U16(2 * node + 2);
  for (int leaf = 0; leaf < 256; ++leaf) {
    int byte = 0;
    // The first bit read picks the top half of the tree, so a leaf's number is its byte with the
    // bits reversed: leaf 134 (10000110) is 97, the letter "a".
    for (int bit = 0; bit < 8; ++bit) byte |= (leaf >> bit & 1) << (7 - bit);
    tree.U16(fragments.Size() + 1).U32(0);
    fragments.Chars(byte == '#' ? " Inn\1\1\1\1left over" : std::string(1, byte == '|' ? 1 : byte)).U8(0);
  }
  out.At(400).U32(out.Size()).AtEnd().Raw(fragments.View());
  out.At(412).U32(out.Size()).AtEnd().Raw(tree.View());
}

void WriteLevel(ByteWriter& out, int descriptor, const std::vector<std::string>& names, const std::vector<int>& icons) {
  ByteWriter index, texts;
  for (const std::string& name : names) {
    index.U32(texts.Size() + 1);
    // Two zero bytes end an entry, because a single one separates the languages within it.
    texts.Chars(name).U16(0);
  }
  out.At(descriptor).U32(out.Size()).U32(names.size()).AtEnd().Raw(index.View());
  out.At(descriptor + 24).U32(out.Size()).AtEnd().Raw(texts.View());
  out.At(descriptor + 12).U32(out.Size()).U32(icons.size()).AtEnd();
  for (const int icon : icons) out.U32(icon);
}

}  // namespace

Bytes WriteHandPoiFile(ByteView identity) {
  ByteWriter out(440);
  out.Chars("RKPB").Raw(identity).At(136).U32(0x20001);
  out.At(256).U32(out.Size()).U32(2).AtEnd().Chars("FRAENG");

  // At position 1: green, red above black, green. At 21: a row of 17 that starts black, red, green.
  out.At(376).U32(out.Size()).AtEnd().I32(2).I32(2).U24(0x00FF00).U24(0x0000FF).U24(0).U24(0x00FF00);
  out.I32(17).I32(1).U24(0).U24(0x0000FF).U24(0x00FF00).Zeros(14 * 3);
  // Icon positions count from one, and 0 means none. The first picture takes 8 + 12 = 20 bytes, so
  // the second is at 21. The `s` suffix keeps the text behind the embedded zero byte.
  WriteLevel(out, 268, {"FRALoisirs\0ENGLeisure"s, "ITACibo"}, {1, 0});
  WriteLevel(out, 304, {"ENGParks"}, {0});
  WriteLevel(out, 340, {"ENGMuseums"}, {21});
  WriteDictionary(out);

  ByteWriter records, links, names, relative, absolute;
  for (const auto& [position, record, link] : kPoints) {
    // One byte per position, so records must start below 255. Here the values are 0, 1, 32, 0 and
    // 47.
    names.U8(record.empty() ? 0 : records.Size() + 1);
    records.Chars(record);
    links.U16(link + 1);
    relative.U16(position.x % 1000).U16(position.y % 1000);
    absolute.U16(position.x >> 8).U16(position.y >> 8).U8(position.x).U8(position.y);
  }
  out.At(388).U32(out.Size()).AtEnd().Raw(records.View());

  ByteWriter data;
  const auto entry = [&](int key, int start, int count) { data.U8(key).U8(0).U16(start).U16(count); };
  // Two rows, then three columns, each with the start and count of what it covers. Row 20 has two
  // columns from index 1: column 20 with points 1 to 3, and column 23 with point 4.
  entry(19, 0, 1), entry(20, 1, 2);
  entry(19, 0, 1), entry(20, 1, 3), entry(23, 4, 1);
  data.At(100).Raw(relative.View()).At(150).Raw(absolute.View()).At(200).Raw(links.View()).At(250).Raw(names.View());
  out.At(424).U32(out.Size()).AtEnd().Raw(data.View());

  // Every class has the same points, and claims room for one result only.
  const auto add_class = [&](int category, int sub_category, int type, int cell_size) {
    out.U16(category).U16(sub_category).U16(type).U16(cell_size).U16(2).U16(0).U32(kPoints.size()).U32(1);
    // Classes with a cell size use the positions within the cell at 100, and those without use the
    // full positions at 150.
    out.U32(0).U32(cell_size != 0 ? 100 : 150).U32(200).U32(0).U32(16).U32(250).U32(0).U32(8);
  };
  out.At(428).U32(out.Size()).U32(4).AtEnd();
  add_class(1, 1, 0, 1000), add_class(1, 0, 1, 0), add_class(1, 0, 0, 0), add_class(2, 0, 0, 1000);
  return out.Chars("RKPB").At(144).U32(out.Size()).Take();
}

}  // namespace wendomarix
