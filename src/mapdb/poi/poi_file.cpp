/*
 * Opens a POI file, checks it and cuts it into tables. `PoiOpen` first looks for the file among
 * those already open, otherwise `Load` maps it and compares it with the map file beside it, and
 * `ReadTables` then sets up the views and classes. The views look into the mapping that `file_`
 * holds, so they are good only as long as the `PoiFile` lives. After a successful `Load` the
 * object is handed out as const and shared.
 */
#include "mapdb/poi/poi_file.h"

#include <algorithm>

#include "mapdb/files/map_slot.h"
#include "mapdb/files/open_files.h"
#include "mapdb/format/poi_format.h"
#include "mapdb/map_host.h"

namespace wendomarix {
namespace {

using namespace poi_format;

constexpr TextView kBrokenStructure = u" - broken structure!";
constexpr std::string_view kMapEnding = ".MAP";

/// Works on the path's bytes, which need not be valid text.
Path Trimmed(const Path& path) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  std::string name = path.native();
  // For a name of nothing but white space the search gives npos, and npos + 1 is 0, so the whole
  // name is erased.
  name.erase(name.find_last_not_of(kWhiteSpace) + 1);
  return name.erase(0, name.find_first_not_of(kWhiteSpace));
}

// Swaps the last four bytes whatever they are: "CITY.POI" becomes "CITY.MAP". The `min` keeps the
// unsigned subtraction from wrapping for a shorter name, which becomes just ".MAP".
Path SiblingMap(const Path& path) {
  std::string name = path.native();
  name.resize(name.size() - std::min(name.size(), kMapEnding.size()));
  return name.append(kMapEnding);
}

// Serves the headers of both files, since the identity stands at the same offset in each.
std::string_view MapIdentityIn(ByteView file) {
  return file.Sub(header::kMapIdentity, header::kMapIdentitySize).Chars();
}

}  // namespace

std::shared_ptr<const PoiFile> PoiFile::PoiOpen(const Path& untrimmed_path) {
  static OpenFiles<const PoiFile> slots;
  // Trimmed before the comparison, so that a path with stray blanks still finds the file that is
  // open.
  const Path path = Trimmed(untrimmed_path);
  if (auto shared = slots.Find([&](const PoiFile& file) { return IsSamePath(file.path_, path); })) return shared;
  // This test comes before `Load` because every failure there shows a message, while a missing
  // file must fail silently.
  if (slots.IsFull() || !File::Open(path, OpenMode::kRead)) return nullptr;

  auto file = std::make_shared<PoiFile>();
  file->path_ = path;
  if (const std::optional<TextView> problem = file->Load()) {
    ShowMapMessage(u"Poi file " + ToText(path) + Text(*problem), u"PoiOpen Error:", MapMessage::Icon::kError);
    return nullptr;
  }
  // Added only after `Load` has succeeded, so a file that failed is never shared and is tried
  // afresh next time.
  slots.Add(file);
  return file;
}

std::optional<TextView> PoiFile::Load() {
  const std::optional<MappedFile> mapped = MappedFile::Open(path_);
  if (!mapped) return u" didn't mapped!";
  file_ = *mapped;
  const ByteView file = file_.View();
  // The header must be there before its size field is read. Comparing that field with the real
  // size catches a file that was cut short.
  if (!file.Contains(0, header::kSize) || file.Size() != file.U32(header::kFileSize)) return kBrokenStructure;
  if (!IsFramedBy(file, kMagic)) return u" has broken structure!";
  if (file.U32(header::kVersion) != kVersion) return u" - bad version number!";

  std::optional<File> map = File::Open(SiblingMap(path_), OpenMode::kRead);
  if (!map) return u" - MAP file not found!";
  // Reads the map file only up to the end of its identity, which is all that the comparison needs.
  const Bytes map_header = map->Read(header::kMapIdentity + header::kMapIdentitySize);
  if (MapIdentityIn(map_header) != MapIdentityIn(file)) return u" - unappropriate MAP file!";

  if (!ReadTables()) return kBrokenStructure;
  return std::nullopt;
}

bool PoiFile::ReadTables() {
  const ByteView file = file_.View();
  // Checks where the tables start, before any view is cut. An offset equal to the file size passes
  // and gives an empty table.
  for (const std::size_t field : {header::kLanguages, header::kIconArea, header::kCodedNames, header::kFragments,
                                  header::kDecodingTree, header::kDataArea, header::kClasses}) {
    if (file.U32(field) > file.Size()) return false;
  }
  const auto table = [&](std::size_t offset_field) { return file.From(file.U32(offset_field)); };
  const std::size_t languages_size = file.U32(header::kLanguageCount) * kLanguageCodeSize;
  auto categories = PoiLevel::Read(file, header::kCategories);
  auto sub_categories = PoiLevel::Read(file, header::kSubCategories);
  auto types = PoiLevel::Read(file, header::kTypes);
  if (!table(header::kLanguages).Contains(0, languages_size) || !categories || !sub_categories || !types) return false;

  languages_ = table(header::kLanguages).Sub(0, languages_size);
  categories_ = std::move(*categories);
  sub_categories_ = std::move(*sub_categories);
  types_ = std::move(*types);
  // These views run to the end of the file, so the decoder has to find the end of a record itself.
  dictionary_ = {table(header::kDecodingTree), table(header::kFragments)};
  coded_names_ = table(header::kCodedNames);
  for (std::uint32_t i = 0; i < file.U32(header::kClassCount); ++i) {
    const ByteView record = table(header::kClasses).Sub(i * class_record::kSize, class_record::kSize);
    const std::optional<PoiClass> poi_class = PoiClass::Read(record, table(header::kDataArea));
    // One bad record fails the whole file. Skipping it would shift the later classes, whose
    // indexes must match the marks in "POI.INI".
    if (record.IsEmpty() || !poi_class) return false;
    classes_.push_back(*poi_class);
  }
  return true;
}

// The codes are packed without separators, so the search moves by whole codes. Case matters.
bool PoiFile::HasLanguage(std::string_view code) const {
  for (std::int64_t at = 0; at < languages_.Size(); at += kLanguageCodeSize) {
    if (languages_.Sub(at, kLanguageCodeSize).Chars() == code) return true;
  }
  return false;
}

PoiNameRecord PoiFile::NameRecord(const PoiClass& poi_class, int point) const {
  // Positions are 1-based, with 0 for no record: 1 means the first byte of the coded names. A
  // record that cannot be decoded reads the same as a missing one.
  const int position = poi_class.NamePositionOf(point);
  if (position == 0) return {};
  return DecodePoiName(dictionary_, coded_names_.From(position - 1)).value_or(PoiNameRecord());
}

Text PoiFile::KindName(const PoiClass& poi_class, std::string_view language) const {
  return poi_class.SubCategory() != 0 ? sub_categories_.Name(poi_class.SubCategory(), language)
                                      : types_.Name(poi_class.Type(), language);
}

}  // namespace wendomarix
