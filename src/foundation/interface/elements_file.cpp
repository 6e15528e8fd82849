/*
 * Fills the shared store behind TheInterfaceData with the skin bitmaps and the records of the
 * elements section. LoadInterfaceData loads the bitmaps first, then hands the section's lines one
 * by one to ReadElementLine. That picks a LineKind by tag, checks the number of fields and lets
 * the kind's reader take them from a Fields cursor. Readers either append to a table or overwrite
 * a single value, so loading twice without freeing would double the tables. The tables that are
 * looked up by binary search are sorted at the end.
 */
#include <algorithm>
#include <utility>

#include "foundation/drawing/dib_bitmap.h"
#include "foundation/interface/inf_file.h"
#include "foundation/interface/interface_data.h"
#include "foundation/interface/package.h"

namespace wendomarix {
namespace {

using namespace package_format;

constexpr TextView kCaption = u"LoadInterfaceData Error:";
constexpr TextView kControlHeightMark = u"SIZE=";

/// Hands out a line's fields in order, beginning after the tag.
class Fields {
 public:
  explicit Fields(std::vector<TextView> fields) : fields_(std::move(fields)) {}

  // Like Number, this moves on one field without a bounds check. ReadElementLine has made sure of
  // the field count before a reader runs.
  Text AsWritten() { return Text(Trim(fields_[next_++])); }
  Text Word() { return ToUpper(AsWritten()); }
  int Number() { return ParseLeadingInt(fields_[next_++]); }
  /// Two numbers. Within braces they are read from left to right.
  template <typename Pair>
  Pair Two() {
    return {Number(), Number()};
  }

 private:
  // Views into the line being read, so the line must outlive this object. Text taken out through
  // AsWritten or Word is a copy.
  std::vector<TextView> fields_;
  std::size_t next_ = 1;
};

ButtonAlignment ToAlignment(TextView letter) {
  if (letter == u"L") return ButtonAlignment::kLeft;
  return letter == u"R" ? ButtonAlignment::kRight : ButtonAlignment::kCentre;
}

// The third field packs two letters. "LM" gives left alignment with first_flag set, "RF" gives
// right with both flags clear, and "C" alone gives centre with second_flag set, because the
// missing letter counts as a space.
void ReadTextButton(Fields& fields, InterfaceData& data) {
  StdTxtBtnParms& button = data.text_buttons.emplace_back();
  button.key = fields.Word();
  button.value1 = fields.Number();
  const Text letters = fields.Word();
  const char16_t second_letter = letters.size() > 1 ? letters[1] : u' ';
  button.alignment = ToAlignment(letters.substr(0, 1));
  button.first_flag = second_letter == u'M';
  button.second_flag = second_letter != u'M' && second_letter != u'F';
  if (const Text mode = fields.Word(); mode == u"RN" || mode == u"LN") button.mode = mode;
  button.text1 = fields.AsWritten();
  button.value2 = fields.Number();
  button.text2 = fields.AsWritten();
}

void ReadBitButton(Fields& fields, InterfaceData& data) {
  // Braces fix the order of the two reads: the key comes before the alignment. The twelve numbers
  // then go into the record just appended.
  data.bit_buttons.push_back({fields.Word(), ToAlignment(fields.Word())});
  for (int& value : data.bit_buttons.back().values) value = fields.Number();
}

void ReadPiece(Fields& fields, InterfaceData& data) {
  data.pieces.push_back({fields.Word(), fields.Two<Point>(), fields.Two<Size>(), fields.Two<Point>()});
}

// When LoadAllInterfaceData does the loading, it replaces these values with its own constant
// geometry afterwards.
void ReadSatellites(Fields& fields, InterfaceData& data) {
  data.satellites.centre = fields.Two<Point>();
  for (Point& position : data.satellites.positions) position = fields.Two<Point>();
}

void ReadDisplayValues(Fields& fields, InterfaceData& data) {
  for (int& value : data.display_values) value = fields.Number();
}

FontChoice ReadFontChoice(Fields& fields) {
  return {fields.AsWritten(), fields.Two<FontSize>(), fields.Two<FontSize>()};
}

void ReadApplicationFont(Fields& fields, InterfaceData& data) { data.application_font = ReadFontChoice(fields); }

void ReadManeuverView(Fields& fields, InterfaceData& data) {
  data.maneuver_panel = fields.Two<ManeuverCells>();
  data.maneuver_row = fields.Two<ManeuverCells>();
  data.maneuver_font = ReadFontChoice(fields);
}

// Word stores the key in upper case, which GetMapFontParms relies on, since it compares its
// argument as given.
void ReadMapFont(Fields& fields, InterfaceData& data) {
  data.map_fonts.push_back({fields.Word(), fields.Two<MapFontScale>()});
}

struct LineKind {
  TextView tag;
  // The least number of fields for the line to be read, and also the limit for the split. It must
  // be one more than the number of fields that `read` takes: "::P" takes a key and three pairs, so
  // 1 + 1 + 6 = 8.
  std::size_t field_count;  ///< With the tag.
  void (*read)(Fields&, InterfaceData&);
  TextView table;  ///< What the user is told there was no memory for.
};

/// Lines with any other tag, "::C" among them, are ignored.
constexpr std::array<LineKind, 8> kLineKinds = {{
    {u"::T", 8, ReadTextButton, u"Standard Text Buttons"},
    {u"::B", 15, ReadBitButton, u"Standard BitButtons"},
    {u"::P", 8, ReadPiece, u"Standard Bitmaps"},
    {u"::S", 27, ReadSatellites},
    {u"::D", 4, ReadDisplayValues},
    {u"::F", 6, ReadApplicationFont},
    {u"::V", 10, ReadManeuverView},
    {u"::MF", 4, ReadMapFont, u"Map Fonts"},
}};

void ReadElementLine(TextView line, InterfaceData& data) {
  if (line.find(kControlHeightMark) != TextView::npos) {
    // The mark is five characters long, so "SIZE=24" leaves "24" to parse. Such a line carries no
    // tag and is therefore handled before the tag search.
    data.control_height = ParseLeadingInt(line.substr(kControlHeightMark.size()));
    return;
  }
  // Without a comma the whole line is taken as the tag. The table's tags must be in upper case to
  // match.
  const Text tag = ToUpper(Trim(line.substr(0, line.find(u','))));
  const auto kind = std::ranges::find(kLineKinds, tag, &LineKind::tag);
  if (kind == kLineKinds.end()) return;
  std::vector<TextView> parts = SplitFields(line, u',', kind->field_count);
  // A line with too few fields is skipped whole, so no half-filled record gets into a table.
  if (parts.size() < kind->field_count) return;
  Fields fields(std::move(parts));
  WithMemoryFor([&] { kind->read(fields, data); }, FailVisualPackage,
                Text(kind->table) + u" memory allocation problem!", kCaption);
}

Surface LoadSkinBitmap(const LanguageFolders& folders, int which) {
  const std::string_view name = kSkinBitmapFiles[which];
  CDibBitmap bitmap;
  // The fallback folder is tried only when the chosen one gives no bitmap. FailVisualPackage does
  // not return, so the last line is reached only with a loaded bitmap.
  if (!bitmap.LoadBmp(folders.chosen / name) && !bitmap.LoadBmp(folders.fallback / name)) {
    const Text shown_name = which == kMenuBackground ? u"MenuBackground.Bmp" : FromUtf8(name);
    FailVisualPackage(shown_name + u" file not found!", kCaption);
  }
  return *bitmap.GetMemoryDC();
}

}  // namespace

void LoadInterfaceData() {
  const CIniSettings settings;
  InterfaceData& data = TheInterfaceData();
  const LanguageFolders folders = GetVisualFolders();
  for (int which = 0; which < kSkinBitmapCount; ++which) data.skin[which] = LoadSkinBitmap(folders, which);

  const std::optional<Bytes> file = ReadVisualFile(folders, kElementsFile);
  if (!file) FailVisualPackage(u"Wendomarix.Inf file not found!", kCaption);
  const std::optional<std::vector<Text>> lines = ReadInfSection(*file, kElementsSection);
  if (!lines) FailVisualPackage(u"Standard Buttons Data Block not found!", kCaption);

  for (const Text& line : *lines) ReadElementLine(line, data);
  // The lookups search these tables by halving, which needs them in key order. Word has already
  // put the keys in upper case, as the lookups do with theirs. The map fonts are searched from
  // front to back and need no sorting.
  std::ranges::stable_sort(data.text_buttons, {}, &StdTxtBtnParms::key);
  std::ranges::stable_sort(data.bit_buttons, {}, &StdBitBtnParms::key);
  std::ranges::stable_sort(data.pieces, {}, &StdBitmapParms::key);
}

}  // namespace wendomarix
