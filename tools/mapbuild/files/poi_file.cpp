/*
 * Writes the POI file: the category tree with its icons, the code for names, and for each class a
 * grid, its points, links and names. The tree and the code go straight into the file, while
 * ClassWriter collects the records, data and names of the classes in three writers and appends
 * them at the end, so positions in a class record count from the start of those tables. Classes
 * must be added in the order of PoiClasses, because a class's number is also that of its
 * sub-category in the tree.
 */
#include "mapbuild/files/poi_file.h"

#include <algorithm>
#include <climits>

#include "art/picture.h"
#include "art/typeface.h"
#include "mapbuild/files/encoding.h"
#include "mapbuild/files/names.h"
#include "mapbuild/runs.h"
#include "mapdb/format/map_format.h"
#include "mapdb/format/poi_format.h"
#include "platform/gfx/color.h"

namespace wendomarix::mapbuild {
namespace {

using namespace poi_format;

/// As in the link grid, a byte numbers the cells of the widest map.
constexpr int kCellDots = 1 << kGridShift;

/// Pure white and pure red would turn see-through.
constexpr Color kGlyphColor = Color::FromRgb(0xF0F0F0);
constexpr double kGlyphPixels = 14;

// The margin centres the glyph in the square. Pixels are written row by row from the top, three
// bytes each.
Bytes EncodeIcon(std::string_view glyph, std::uint32_t rgb) {
  constexpr int kSide = icon::kShownSide;
  constexpr double kMargin = (kSide - kGlyphPixels) / 2;
  art::Picture picture({kSide, kSide}, Color::FromRgb(rgb));
  picture.Fill(art::Icon(glyph, {kMargin, kMargin}, kGlyphPixels), kGlyphColor);

  ByteWriter out(icon::kPixels);
  out.At(icon::kWidth).I32(kSide).At(icon::kHeight).I32(kSide).At(icon::kPixels);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The first pixel names the see-through colour, unless it is black.
      const Color color = x == 0 && y == 0 ? kBlack : picture.At({x, y});
      out.U8(color.red).U8(color.green).U8(color.blue);
    }
  }
  return out.Take();
}

// Names and icons are found through indexes of 1-based positions. The levels share `icons`, so its
// positions run on from one call to the next.
void AppendLevel(ByteWriter& out, size_t descriptor, std::span<const PoiCategory> entries, ByteWriter& icons) {
  ByteWriter name_index, icon_index, texts;
  for (const PoiCategory& entry : entries) {
    name_index.U32(texts.Size() + 1);
    texts.Chars(kDefaultLanguage).Chars(entry.name).U8(0).U8(0);
    icon_index.U32(Append(icons, EncodeIcon(entry.glyph, entry.rgb)) + 1);
  }
  out.At(descriptor + level::kNameCount).U32(entries.size()).At(descriptor + level::kIconCount).U32(entries.size());
  AppendTable(out, descriptor + level::kNameIndex, name_index.View());
  AppendTable(out, descriptor + level::kIconIndex, icon_index.View());
  AppendTable(out, descriptor + level::kNameTexts, texts.View());
}

/// Each class is a sub-category of its own. There are no types.
void AppendCategoryTree(ByteWriter& out) {
  std::vector<PoiCategory> sub_categories;
  for (const PoiClass& each : PoiClasses()) {
    // A class brings its own name and glyph but takes the colour of its category.
    sub_categories.push_back({each.name, each.glyph, PoiCategories()[each.category].rgb});
  }
  ByteWriter icons;
  AppendLevel(out, header::kCategories, PoiCategories(), icons);
  AppendLevel(out, header::kSubCategories, sub_categories, icons);
  AppendLevel(out, header::kTypes, {}, icons);
  // The icon area can go in only after the last level has added to it.
  AppendTable(out, header::kIconArea, icons.View());
  AppendTable(out, header::kLanguages, ByteView(kDefaultLanguage));
  out.At(header::kLanguageCount).U32(1);
}

/// A full tree of eight levels in which every byte is its own code.
void AppendNameCode(ByteWriter& out) {
  ByteWriter tree, fragments;
  for (int level = 0; level <= CHAR_BIT; ++level) {
    // The nodes of a level stand in the order of the bits that lead to them, read as a number.
    const int count = 1 << level, next_level = 2 * count - 1;
    for (int bits = 0; bits < count; ++bits) {
      const size_t at = AppendRecord(tree, tree_node::kSize);
      if (level == CHAR_BIT) {
        // A fragment is the byte and a zero, two bytes in all, so byte 65 has its fragment at 2 *
        // 65 + 1 = 131.
        tree.At(at + tree_node::kFragment).U16(fragments.Size() + 1);
        fragments.U8(bits).U8(0);
      } else {
        // `next_level` is the number of the first node one level down. Level 2 has 4 nodes, so
        // level 3 starts at 2 * 4 - 1 = 7, and the node with bits 1 has the children 7 + 1 = 8 and
        // 7 + 1 + 4 = 12. A later step adds a higher bit, so the first one settles the lowest bit
        // of the byte.
        tree.At(at + tree_node::kZeroChild).U16(next_level + bits);
        tree.At(at + tree_node::kOneChild).U16(next_level + bits + count);
      }
    }
  }
  AppendTable(out, header::kDecodingTree, tree.View());
  AppendTable(out, header::kFragments, fragments.View());
}

/// One name, the detail, the address and no address prefix.
std::string NameRecordOf(const Poi& poi, int code_page) {
  const std::string_view fields[] = {poi.name, poi.phone, poi.address, {}};
  std::string record(1, std::size(fields) - name_record::kFieldsBeyondCount);
  // An empty field still gets its end mark, so those behind it keep their place.
  for (const std::string_view field : fields) record += StoredText(field, code_page) + name_record::kFieldEnd;
  return record;
}

int RowOf(const Poi& poi) { return poi.position.y / kCellDots; }
int ColumnOf(const Poi& poi) { return poi.position.x / kCellDots; }

void AppendGridEntry(ByteWriter& out, int key, size_t start, size_t count) {
  const size_t at = AppendRecord(out, grid_entry::kSize);
  out.At(at + grid_entry::kKey).U8(key).At(at + grid_entry::kCount).U16(Fit<std::uint16_t>(count, "POIs in one place"));
  PutSplit(out, at + grid_entry::kStartLow, at + grid_entry::kStartHigh, start, "POIs");
}

/// The three tables that grow with every class.
class ClassWriter {
 public:
  explicit ClassWriter(int code_page) : code_page_(code_page) {}

  void Add(const PoiClass& poi_class, std::vector<Poi> pois) {
    // AddGrid takes runs of equal rows and, within them, of equal columns, so the points of a cell
    // must lie together.
    std::ranges::stable_sort(pois, {}, [](const Poi& poi) { return std::pair(RowOf(poi), ColumnOf(poi)); });
    // `Field` writes to the record at `at_`, so the record must be there before any field is set.
    at_ = AppendRecord(classes_, class_record::kSize);
    Field(class_record::kCategory).U16(poi_class.category + 1);
    Field(class_record::kSubCategory).U16(at_ / class_record::kSize + 1);
    Field(class_record::kPointCount).U32(pois.size());
    Field(class_record::kResultCount).U32(pois.size());
    AddGrid(pois);
    AddPoints(pois);
  }

  void AppendTo(ByteWriter& out) const {
    out.At(header::kClassCount).U32(classes_.Size() / class_record::kSize);
    AppendTable(out, header::kClasses, classes_.View());
    AppendTable(out, header::kDataArea, data_.View());
    AppendTable(out, header::kCodedNames, names_.View());
  }

 private:
  ByteWriter& Field(size_t field) { return classes_.At(at_ + field); }

  // A row entry points at its first column entry, and a column entry at the first point of its
  // cell, counted within the class. Two POIs in row 0, column 2 and one in row 1, column 0 give
  // the rows (key 0, start 0, count 1) and (1, 1, 1), and the columns (2, 0, 2) and (0, 2, 1).
  void AddGrid(std::span<const Poi> pois) {
    ByteWriter rows, columns;
    for (const auto row : Runs(pois, RowOf)) {
      const auto cells = Runs(row, ColumnOf);
      AppendGridEntry(rows, RowOf(row.front()), columns.Size() / grid_entry::kSize, cells.size());
      for (const auto cell : cells)
        AppendGridEntry(columns, ColumnOf(cell.front()), cell.data() - pois.data(), cell.size());
    }
    Field(class_record::kCellSize).U16(kCellDots);
    Field(class_record::kRowCount).U16(rows.Size() / grid_entry::kSize);
    // Only the position of the rows is noted. The columns follow at once, so nothing may be
    // appended between the two.
    Field(class_record::kGrid).U32(Append(data_, rows.View()));
    Append(data_, columns.View());
  }

  void AddPoints(std::span<const Poi> pois) {
    std::vector<std::uint32_t> links, names;
    Field(class_record::kPoints).U32(data_.Size());
    for (const Poi& poi : pois) {
      const size_t at = AppendRecord(data_, cell_point::kSize);
      // Just the place within the cell is kept, as the grid tells the cell. The points stay in
      // sorted order, which the starts in the grid count on.
      data_.At(at + cell_point::kX)
          .U16(poi.position.x % kCellDots)
          .At(at + cell_point::kY)
          .U16(poi.position.y % kCellDots);
      // 0 marks a POI without a link, so a real link is stored plus one.
      links.push_back(poi.link ? *poi.link + 1 : 0);
      names.push_back(Append(names_, ByteView(NameRecordOf(poi, code_page_))) + 1);
    }
    // Packed after the loop, so that the point records lie in one unbroken run in `data_`.
    AddPacked(class_record::kLinks, class_record::kLinkWidth, Pack(links, "roads"));
    AddPacked(class_record::kNames, class_record::kNameWidth, Pack(names, "POIs"));
  }

  void AddPacked(size_t offset_field, size_t width_field, const PackedValues& values) {
    Field(offset_field).U32(Append(data_, values.bytes));
    Field(width_field).U32(values.width);
  }

  int code_page_;
  ByteWriter classes_;
  ByteWriter data_;
  ByteWriter names_;
  size_t at_ = 0;  ///< The record of the latest class.
};

}  // namespace

Bytes EncodePoiFile(std::vector<std::vector<Poi>> pois, int code_page, ByteView identity) {
  ByteWriter out(header::kSize);
  out.At(header::kMagic).Chars(kMagic).At(header::kVersion).U32(kVersion);
  // The version and identity of the map, the same pair that EncodeMapFile puts in its header.
  out.At(header::kMapIdentity).U32(map_format::kVersion).Raw(identity);
  AppendCategoryTree(out);
  AppendNameCode(out);
  ClassWriter classes(code_page);
  for (size_t i = 0; i < pois.size(); ++i) classes.Add(PoiClasses()[i], std::move(pois[i]));
  classes.AppendTo(out);
  return FinishFile(out, kMagic, header::kFileSize);
}

Bytes EncodePoiVisibility() {
  Bytes shown;
  // The byte is 1 or 0, and its place is that of the class in PoiClasses.
  for (const PoiClass& each : PoiClasses()) shown.push_back(each.at_first == AtFirst::kShown);
  return shown;
}

}  // namespace wendomarix::mapbuild
