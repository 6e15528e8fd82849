/*
 * Writes a small map, its tab file and, through WriteHandPoiFile, a point file as raw bytes at
 * literal offsets. WriteMap must run first: the other two files copy identity bytes from the map,
 * and the tab file needs the last link number of each link page. Tables are built apart and
 * appended to their owner, with their start written into one of its fields, so offsets count from
 * the start of the block that holds them. HandMap::links collects the points in the order in which
 * they are written, and gives tests the expected answers.
 */
#include "hand_map.h"

#include <algorithm>
#include <map>
#include <random>

#include "platform/os/file.h"

namespace wendomarix {
namespace {

// A grid cell is 1 << 10 = 1024 dots a side. WriteMap puts the same shift into the map header.
constexpr int kShift = 10;

// Links under encoding 255 may lie in any order. Those of other encodings must fit the grid and be
// sorted by PlaceInGrid.
struct Group {
  int encoding;
  std::vector<Line> links;
};

DotBox BoxOf(const Line& line) {
  DotBox box;
  for (const DotPoint point : line) box.Widen(DotBox::Spanning(point, point));
  return box;
}

/// The link's cell y, cell x and run from 0 to 4; a run of -1 when it reaches into more than one other cell.
std::array<int, 3> PlaceInGrid(const Line& line) {
  const int x = line[0].x >> kShift;
  const int y = line[0].y >> kShift;
  const DotBox box = BoxOf(line);
  // Counts the cells that the box reaches beyond the first point's cell, to the south, east, north
  // and west. A link from (1000, 50) to (1100, 50) gives {0, 1, 0, 0}, hence run 1; one that stays
  // in its cell has no 1, and the search ends at 4.
  const std::array reach = {y - (box.min_y >> kShift), (box.max_x >> kShift) - x, (box.max_y >> kShift) - y,
                            x - (box.min_x >> kShift)};
  if (reach[0] + reach[1] + reach[2] + reach[3] > 1) return {y, x, -1};
  return {y, x, static_cast<int>(std::ranges::find(reach, 1) - reach.begin())};
}

// Draws 150 random lines of 2 to `max_points` points, so `max_points` must be at least 2. No step
// is longer than `max_step` along an axis, which has to fit the encoding's step type: 127 for the
// one-byte steps.
Group Scatter(int encoding, int max_points, int max_step, std::mt19937& random) {
  Group group{encoding};
  const auto step = [&](int from) { return std::max<int>(0, from + random() % (2 * max_step + 1) - max_step); };
  while (group.links.size() < 150) {
    Line line = {{static_cast<int>(random() % kScatterSide), static_cast<int>(random() % kScatterSide)}};
    for (int points = 2 + random() % (max_points - 1); std::ssize(line) < points;) {
      // Repeated points are drawn again, because WriteLink uses empty steps as filler and a reader
      // could not tell them apart.
      const DotPoint next{step(line.back().x), step(line.back().y)};
      if (next != line.back()) line.push_back(next);
    }
    if (encoding == 255 || PlaceInGrid(line)[2] >= 0) group.links.push_back(line);
  }
  // The grid stores runs of consecutive links, so the order here must be that of WriteGrid's map:
  // by y, x, then run.
  if (encoding != 255) std::ranges::stable_sort(group.links, {}, PlaceInGrid);
  return group;
}

// Splits both numbers into their upper bits and their lowest byte: 20100 becomes 78 and 132, as 78
// * 256 + 132 = 20100. WriteLink also uses it for pairs of box limits.
void WritePoint24(ByteWriter& out, int x, int y) { out.U16(x >> 8).U16(y >> 8).U8(x).U8(y); }

void WriteLink(ByteWriter& out, int encoding, const Line& line) {
  const auto [x, y] = line[0];
  const DotBox box = BoxOf(line);
  if (encoding == 255) {
    WritePoint24(out, x, y);
    WritePoint24(out, box.min_x, box.max_x);
    WritePoint24(out, box.min_y, box.max_y);
  } else {
    // Stores the place within the cell, and the grid supplies the rest: x = 3000 is 952 in cell 2.
    out.U16(x % (1 << kShift)).U16(y % (1 << kShift));
  }
  if (encoding == 2) {
    out.I16(line[1].x - x).I16(line[1].y - y);
    return;
  }
  if (encoding == 254) {
    // The box is kept as distances in squares of 256 dots, rounded outwards. With x from 700 to
    // 1300 and a start at 1000 this writes 1 and 3, which stand for 512 to 1536.
    out.U8(x / 256 - box.min_x / 256).U8((box.max_x + 255) / 256 - x / 256);
    out.U8(y / 256 - box.min_y / 256).U8((box.max_y + 255) / 256 - y / 256);
  }
  // Below 254 the encoding is itself the number of points, so a line of 3 points under encoding 5
  // gets two empty steps. A longer line would make the unsigned subtraction wrap.
  if (encoding < 254) out.Zeros(2 * (encoding - line.size()));  // Empty steps may stand anywhere.
  for (std::size_t i = 1; i < line.size(); ++i) out.I8(line[i].x - line[i - 1].x).I8(line[i].y - line[i - 1].y);
}

/// Appends a table and writes where it starts into `field`.
void Attach(ByteWriter& out, std::size_t field, ByteView table) { out.At(field).U32(out.Size()).AtEnd().Raw(table); }

// Counts the links of each cell by run and writes the cells row by row. A link with run -1 must
// not get here, since the run indexes the array.
void WriteGrid(ByteWriter& block, std::size_t desc, const std::vector<Line>& links) {
  std::map<std::pair<int, int>, std::array<int, 5>> run_lengths;
  for (const Line& line : links) {
    const auto [y, x, run] = PlaceInGrid(line);
    ++run_lengths[{y, x}][run];
  }
  ByteWriter rows, cells;
  int first_link = 0, row = -1;
  for (const auto& [cell, runs] : run_lengths) {
    if (cell.first != row) rows.U8(row = cell.first).U8(0).U16(cells.Size() / 10);
    // The fifth length is left to be derived from the next cell. Runs {1, 0, 0, 2, 3} from link 10
    // put the next cell's first link at 16, and 16 - 10 - 3 leaves 3.
    cells.U8(cell.second).U8(cell.first).U8(runs[0]).U8(runs[1]).U8(runs[2]).U8(runs[3]).U16(0).U16(first_link);
    for (const int length : runs) first_link += length;
  }
  // The counts are taken before the closing entries are added below; those give the last row and
  // the last cell an end.
  block.At(desc + 8).U16(rows.Size() / 4).U16(run_lengths.size());
  Attach(block, desc + 12, rows.U16(0).U16(run_lengths.size()).View());
  Attach(block, desc + 16, cells.Zeros(8).U16(first_link).View());
}

// Starts with the number of groups and 32 bytes for each, plus a closing descriptor that holds
// just the total of links. Groups of 150 links thus begin at 0, 150, 300 and so on. Appends the
// lines to `all_links` in the order of their numbers.
Bytes WriteLinkBlock(const std::vector<Group>& groups, std::vector<Line>& all_links) {
  ByteWriter block(4 + 32 * (groups.size() + 1));
  block.U32(groups.size());
  std::size_t desc = 4;
  int first_link = 0;
  for (const Group& group : groups) {
    block.At(desc).U32(group.encoding).U32(first_link);
    if (group.encoding != 255) WriteGrid(block, desc, group.links);
    ByteWriter records, offsets;
    for (const Line& line : group.links) {
      offsets.U16(records.Size());
      WriteLink(records, group.encoding, line);
      all_links.push_back(line);
    }
    Attach(block, desc + 20, records.View());
    // One offset more than there are links, so that the last record has an end too.
    Attach(block, desc + 24, offsets.U16(records.Size()).View());
    Attach(block, desc + 28, Bytes(group.links.size() + 1));
    first_link += group.links.size();
    desc += 32;
  }
  return block.At(desc + 4).U32(first_link).Take();
}

// The order must be that of TownLink, whose values serve as link numbers. Encoding 255 needs no
// sorting, so it stays as written.
Group Town() {
  const auto eastwards = [](int x, int y) { return Line{InTown(x, y), InTown(x + 100, y), InTown(x + 200, y)}; };
  return {255,
          {eastwards(0, 0), eastwards(200, 0), eastwards(400, 0), Line{InTown(100, -60), InTown(100, 60)},
           eastwards(0, 500), Line{InTown(250, -50), InTown(250, 50), InTown(350, 50), InTown(350, -50)},
           eastwards(400, 20), eastwards(400, 60), eastwards(0, 1000), Line{InTown(0, 1500)}}};
}

Bytes WriteScales() {
  ByteWriter out(600);
  out.Chars("SCALES DATA BLOCK").At(32).U32(42).U32(0x112233).U32(0x445566).U32(1).U32(52);
  // Page code 100 is that of the first link page. Nothing is written at 300, so the second style
  // reads as a default one.
  out.At(52).U32(100).U8(1).U8(1).U16(0).U32(kPatternStyle).U32(300).U32(kLabelStyle).U32(kLabelStyle);
  out.At(kPatternStyle).U8(3).U8(1).U8(0).U8(1).U8(1).At(kPatternStyle + 16).I32(4).I32(5).I32(6);
  out.At(kPatternStyle + 60).I32(1).I32(7).I32(0).U32(0x0000FF).At(kPatternStyle + 80).U32(0xFF0000).U32(0).U32(1);
  // 3 x 2, so that rows are padded: white, red, white above blue, white, green.
  out.At(kPatternStyle + 96).U32(3).U32(2).U24(0xFFFFFF).U24(0x0000FF).U24(0xFFFFFF).Zeros(3);
  out.U24(0xFF0000).U24(0xFFFFFF).U24(0x00FF00);
  out.At(kLabelStyle + 20).I32(13).At(kLabelStyle + 36).I32(700).At(kLabelStyle + 80).U32(0x00FF00);
  // A single white pixel. Its three bytes fill a padded row of four, hence the U32.
  return out.At(kLabelStyle + 120).U32(1).U32(0).U32(1).U32(1).U32(0xFFFFFF).Take();
}

/// Gives the last link number of each link page.
std::vector<int> WriteMap(HandMap& files) {
  ByteWriter pages(32 + 4 * 56);
  pages.Chars("PAGES DATA BLOCK").At(32).U32(7).U24(0).U8(2).U16(1).U16(0).U32(2);
  ByteWriter centres;
  WritePoint24(centres, 1, 1);
  WritePoint24(centres, InTown(300, 300).x, InTown(300, 300).y);
  Attach(pages, 32 + 28, centres.View());

  // With a fixed seed, and braced lists evaluated from left to right, the same roads come out on
  // every run. The town goes first to get links 0 to 9.
  std::mt19937 random(5);
  const std::vector<std::vector<Group>> link_pages = {{Town()},
                                                      {Scatter(2, 2, 600, random), Scatter(5, 5, 127, random),
                                                       Scatter(254, 12, 127, random), Scatter(255, 30, 127, random)},
                                                      {Scatter(254, 12, 127, random)}};
  std::vector<int> last_links;
  for (int i = 0; i < 3; ++i) {
    // Overwritten on each pass, so what remains is the first link of the last page: 10 + 4 * 150 =
    // 610.
    files.first_path = files.links.size();
    Attach(pages, 88 + 56 * i + 28, WriteLinkBlock(link_pages[i], files.links));
    pages.At(88 + 56 * i).U32(100 + i).U24(0).U8(1).U16(6).U16(i == 2 ? 2 : 1 + 2 * i);
    pages.U32(files.links.size() - files.first_path);
    last_links.push_back(files.links.size());
  }

  ByteWriter out(512);
  out.Chars("RKMP").U32(0x20001).Chars("a map by hand");
  // West, south, east and north limits in degrees, the fallback point (10.25, 60), then the clip
  // limits as west, east, south, north.
  out.At(136).F64(10).F64(59.75).F64(11).F64(60.25).F64(10.25).F64(60).F64(10).F64(11).F64(59.75).F64(60.25);
  out.F64(60).F64(1).U32(21).U32(1344).U32(1).U32(4).U32(0).U32(3).U32(4096).U32(kShift);
  files.scales_block = out.Size();
  Attach(out, 264, WriteScales());
  files.pages_block = out.Size();
  Attach(out, 268, pages.View());
  // The end mark is appended before the size is taken, so the size counts it.
  out.Chars("RKMP").At(248).U32(out.Size());
  files.map = out.Take();
  return last_links;
}

// Fills descriptors in a fixed header of 860 bytes and appends the tables behind it. Names gather
// in a pool that is written by Finish, so Finish must come last.
class TabWriter {
 public:
  explicit TabWriter(ByteView map) {
    out_.Chars("RKTB").Raw(map.Sub(4, 124)).At(136).U32(0x20001).U32(4);
    // These fields point far outside the file, so a reader that followed one would not go
    // unnoticed.
    for (const int unread : {268, 316, 408, 800}) out_.At(unread).U32(~0u).U32(~0u).U32(~0u);
  }

  void Raw(int descriptor, ByteView bytes, int count = 0, int width = 0) {
    out_.At(descriptor + 4).U32(count);
    if (width != 0) out_.U32(width);
    Attach(out_, descriptor, bytes);
  }

  void Packed(int descriptor, const std::vector<int>& values, int width = 11) {
    Rk_BitArrayWriter table(width);
    for (const int value : values) table.Append(value);
    Raw(descriptor, table.Finish(), values.size(), width);
  }

  void Integers(int descriptor, const std::vector<int>& values, int size = 4) {
    ByteWriter table;
    for (const int value : values) size == 4 ? table.U32(value) : table.U16(value);
    Raw(descriptor, table.View(), values.size());
  }

  // A reference is the name's position in the pool plus one, and 0 means no name. The city names
  // get 1, 22 and 0, as the first takes 20 characters and a zero byte.
  void Names(int descriptor, const std::vector<std::string>& names) {
    std::vector<int> references;
    for (const std::string& name : names) {
      references.push_back(name.empty() ? 0 : pool_.Size() + 1);
      pool_.Chars(name).U8(0);
    }
    Packed(descriptor, references);
  }

  // Slots are ten bytes wide, and a longer text would make the filler length wrap.
  void Slots(int descriptor, const std::vector<std::string>& texts) {
    ByteWriter table;
    for (const std::string& text : texts) table.Chars(text).Zeros(10 - text.size());
    Raw(descriptor, table.View(), 0, 10);
  }

  Bytes Finish() {
    Raw(256, pool_.View());
    return out_.Chars("RKTB").At(148).U32(out_.Size()).Take();
  }

 private:
  ByteWriter out_{860};
  ByteWriter pool_;
};

void WriteStreams(TabWriter& tab, StreamLayout layout) {
  ByteWriter out;
  std::vector<int> starts = {0};
  // Link numbers are stored plus one. Link 5 with area 1 becomes 0xC00001, 6 in the wide layout,
  // and 0x800006 with a 16-bit 1 in the narrow one.
  const auto element = [&](TownLink link, int new_area = 0) -> ByteWriter& {
    if (new_area == 0) return out.U24(link + 1);
    if (layout == StreamLayout::kWide) return out.U24(0xC00000 | new_area).U24(link + 1);
    return out.U24(0x800000 | (link + 1)).U16(new_area);
  };
  element(kTwoNames), element(kThreeNames, 1);
  starts.push_back(out.Size());
  // The last value packs 22 with a count of 9 in the low seven bits: nine steps of two lead from
  // 22 to 40, the house numbers on the right.
  element(kMainWest).U8(1).U8(0x46).U8(20).U8(10).U16(22 << 7 | 9);
  // An empty element in the middle of a stream, which readers have to pass over.
  out.U24(0);
  element(kMainMiddle, 2).U8(0);
  element(kMainEast, 3).U8(2).U8(0x06).U8(20).U8(10);
  starts.push_back(out.Size());
  element(kOakLink);
  // Six streets need seven starts. Those after Oak Street repeat the end, which leaves their
  // streams empty.
  starts.resize(7, out.Size());

  tab.Raw(848, out.View());
  tab.Integers(572, starts, layout == StreamLayout::kWide ? 4 : 2);
  if (layout == StreamLayout::kNarrow) tab.Raw(584, Bytes(7), 7, 1);
  tab.Packed(560, {0, 1, 1, 0, 0, 0});
  tab.Raw(824, Bytes{1, 1});
  tab.Raw(836, Bytes{2, 0});
}

Bytes WriteTab(ByteView map, const std::vector<int>& last_links, StreamLayout layout) {
  TabWriter tab(map);
  tab.Names(304, {"NEWTOWN (EAST, WEST)", "SPRINGFIELD", ""});
  tab.Packed(340, {1, 4, 0}), tab.Packed(352, {1, 2, 0}), tab.Packed(364, {0, 1, 0}), tab.Packed(376, {0, 2, 0});
  tab.Integers(388, {7});
  tab.Packed(692, {kMainStreet, kHighRoad, kMainStreet, kOakStreet, kNamelessStreet});
  tab.Names(396, {"01101", "01102"});
  tab.Packed(432, {3, 1}), tab.Packed(444, {1, 4}), tab.Packed(456, {0, 0}), tab.Packed(468, {0, 0});
  tab.Packed(704, {kHighRoad, kMainStreet, kOakStreet, kMainStreet});
  tab.Packed(488, {kSpringfield, 0, kSpringfield}), tab.Packed(500, {kSpringfield, kNewtown, kSpringfield});
  tab.Packed(512, {1, 2, 2}), tab.Packed(524, {1, 2, 2});

  // In the order of TownStreet. The two bytes of the fifth name read as Äà in code page 1252 and
  // as Да in 1251.
  tab.Names(536, {"HIGH RD", "MAIN", "OAK", "A1", "\xC4\xE0", ""});
  tab.Packed(548, {0, 1, 2, 0, 0, 2});
  tab.Slots(656, {"", "EXTENSION"}), tab.Slots(668, {"", "N"}), tab.Slots(680, {"ST", "ST"});
  WriteStreams(tab, layout);

  tab.Packed(596, {kHighRoad}), tab.Packed(608, {kA1});
  tab.Packed(620, {kHighRoad}), tab.Packed(632, {kMainStreet}), tab.Packed(644, {kA1});
  // By link number. Values up to 6 are streets; 7 is the first entry of the two-name tables at 596
  // and 608, and 8 that of the three-name tables after them.
  std::vector<int> names = {kMainStreet, kMainStreet, kMainStreet, kOakStreet, 7, 8, 0, 0, 0, kAccentedStreet};
  std::vector<int> house_bits = {1, 1, 1};
  names.resize(last_links.back()), house_bits.resize(last_links.back());
  tab.Packed(716, names, 4), tab.Packed(728, house_bits, 1);
  tab.Integers(740, {100, 101, 102});
  // First and last link of each page, counted from one: 1 to 10, 11 to 610, 611 to 760.
  tab.Integers(752, {1, last_links[0] + 1, last_links[1] + 1}), tab.Integers(764, last_links);
  tab.Names(776, {"EXIT 7", "12"}), tab.Packed(788, {kUnnamedFar + 1, kExit12 + 1});
  return tab.Finish();
}

}  // namespace

HandMap::HandMap(StreamLayout layout) {
  const std::vector<int> last_links = WriteMap(*this);
  tab = WriteTab(map, last_links, layout);
  poi = WriteHandPoiFile(ByteView(map).Sub(4, 124));
}

// The bytes are moved into the writer while `change` runs, so `change` must work on its argument
// and not on `bytes`.
void Patch(Bytes& bytes, const std::function<void(ByteWriter&)>& change) {
  ByteWriter writer(std::move(bytes));
  change(writer);
  bytes = writer.Take();
}

bool HandMapTest::Reopen() {
  // Comes first because an open map keeps a mapping of the files that are about to be overwritten.
  // If a later step fails, the map stays closed.
  map_.MapClose();
  return WriteWholeFile(map_path_, files_.map) && WriteWholeFile(tab_path_, files_.tab) &&
         WriteWholeFile(poi_path_, files_.poi) && map_.Open(map_path_, tab_path_);
}

}  // namespace wendomarix
