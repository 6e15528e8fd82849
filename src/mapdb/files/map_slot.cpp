/*
 * Opens a map file together with its tab file and keeps the pair as a slot that several users can
 * share. `MapSlot::Acquire` first looks for an open slot with the same two paths; failing that, it
 * maps the files, checks their headers and reads their contents, in that order, since each step
 * relies on the one before. A step reports failure by returning the text of a problem, and the
 * first such text is shown to the user and ends the attempt. Only a slot that has passed all the
 * steps is added to the shared list.
 */
#include "mapdb/files/map_slot.h"

#include <algorithm>

#include "foundation/map_code_page.h"
#include "mapdb/files/open_files.h"
#include "mapdb/format/map_format.h"
#include "mapdb/format/tab_format.h"
#include "mapdb/map_host.h"
#include "platform/os/code_page.h"

namespace wendomarix {
namespace {

namespace header = map_format::header;
namespace tab_header = tab_format::header;

constexpr TextView kCaption = u"MapOpen Error:";
constexpr int kMaxGridShift = 31;
constexpr GeoBox kWorld = {{-180, -90}, {180, 90}};

Text MapFileProblem(const Path& path, const char16_t* problem) { return u"Map file " + ToText(path) + problem; }
Text TabFileProblem(const Path& path, const char16_t* problem) { return u"Tab file " + ToText(path) + problem; }

// Meant for use after mapping has failed: a plain open that succeeds shows that the file itself
// can be read and only the mapping went wrong.
const char16_t* WhyNotMapped(const Path& path) {
  return File::Open(path, OpenMode::kRead) ? u" didn't mapped!" : u" isn't open!";
}

bool HasTag(ByteView map, std::size_t offset_field, std::string_view tag) {
  return map.From(map.U32(offset_field)).Chars().starts_with(tag);
}

// The size test comes first because the tests after it read header fields. The stored file size
// must match exactly, so a file that was cut short or has bytes added is refused.
bool IsWholeMapFile(ByteView map) {
  return map.Contains(0, header::kSize) && map.Size() == map.U32(header::kFileSize) &&
         IsFramedBy(map, map_format::kMagic) && HasTag(map, header::kScalesBlock, map_format::kScalesTag) &&
         HasTag(map, header::kPagesBlock, map_format::kPagesTag);
}

bool IsWholeTabFile(ByteView tab) {
  return tab.Contains(0, tab_header::kSize) && tab.Size() == tab.U32(tab_header::kFileSize) &&
         IsFramedBy(tab, tab_format::kMagic);
}

// The tab file repeats the map's version, page count and identity bytes, and all three must agree.
// Otherwise its numbers could refer to the pages of another map.
bool BelongTogether(ByteView map, ByteView tab) {
  return tab.U32(tab_header::kMapVersion) == map.U32(header::kVersion) &&
         tab.U32(tab_header::kPageCount) == map.U32(header::kPageCount) &&
         tab.Sub(tab_header::kIdentity, header::kIdentitySize).Chars() ==
             map.Sub(header::kIdentity, header::kIdentitySize).Chars();
}

GeoBox ReadDegreeBox(ByteView bytes) {
  namespace box = map_format::degree_box;
  return {{bytes.F64(box::kMinLongitude), bytes.F64(box::kMinLatitude)},
          {bytes.F64(box::kMaxLongitude), bytes.F64(box::kMaxLatitude)}};
}

Projection::Settings ReadProjectionSettings(ByteView map) {
  Projection::Settings settings{.limits = {{map.F64(header::kMinLongitude), map.F64(header::kMinLatitude)},
                                           {map.F64(header::kMaxLongitude), map.F64(header::kMaxLatitude)}},
                                .centre = {map.F64(header::kCentreLongitude), map.F64(header::kCentreLatitude)},
                                .reference_latitude = map.F64(header::kReferenceLatitude),
                                .metres_per_dot = map.F64(header::kMetresPerDot)};
  const GeoBox view_box = ReadDegreeBox(map.From(header::kViewBox));
  // A view box with both latitudes 0 counts as not given, whatever its longitudes are, and the
  // setting keeps its default.
  if (view_box.min.latitude != 0 || view_box.max.latitude != 0) settings.view_box = view_box;
  return settings;
}

// The edges of `whole` may be touched, but `part` must have some extent on both axes. The strict
// comparisons also refuse swapped corners and NaN: a box from longitude 170 to -170 fails.
bool IsProperPart(const GeoBox& part, const GeoBox& whole) {
  return whole.Contains(part.min) && whole.Contains(part.max) && part.min.longitude < part.max.longitude &&
         part.min.latitude < part.max.latitude;
}

// Three conditions hold together: the limits lie in the world, the check box lies in the limits,
// and so does the centre.
bool HasSoundLimits(ByteView map) {
  const Projection::Settings settings = ReadProjectionSettings(map);
  return IsProperPart(settings.limits, kWorld) &&
         IsProperPart(ReadDegreeBox(map.From(header::kCheckBox)), settings.limits) &&
         settings.limits.Contains(settings.centre);
}

MapHeader ReadMapHeader(ByteView map) {
  return {.min_zoom = map.U32(header::kMinZoom),
          .max_zoom = map.U32(header::kMaxZoom),
          .max_points = map.U32(header::kMaxPoints),
          .index_cell_size = map.U32(header::kIndexCellSize),
          .grid_shift = std::min<int>(map.U8(header::kGridShift), kMaxGridShift),
          .drives_on_right = map.U32(header::kDrivingSide) == 0};
}

}  // namespace

bool IsFramedBy(ByteView file, std::string_view magic) {
  return file.Chars().starts_with(magic) && file.Chars().ends_with(magic);
}

std::shared_ptr<MapSlot> MapSlot::Acquire(const Path& map_path, const Path& tab_path) try {
  static OpenFiles<MapSlot> slots;
  if (auto shared = slots.Find([&](const MapSlot& slot) { return slot.Holds(map_path, tab_path); })) return shared;

  auto slot = std::make_shared<MapSlot>();
  slot->map_path_ = map_path;
  slot->tab_path_ = tab_path;
  // A full list is reported before any file is mapped. A pair that is already open has returned
  // above, so it can still be shared when the list is full.
  std::optional<Text> problem = slots.IsFull() ? u"Too many maps!" : slot->MapFiles();
  if (!problem) problem = slot->CheckMapHeader();
  if (!problem) problem = slot->ReadContents();
  if (problem) {
    ShowMapMessage(*problem, kCaption);
    return nullptr;
  }
  slots.Add(slot);
  // The handler belongs to the whole function, so running out of memory in any step is reported
  // like the other problems and gives null.
  return slot;
} catch (const std::bad_alloc&) {
  ShowMapMessage(u"Insufficient space for map globals initialization!", kCaption);
  return nullptr;
}

// Both paths must match: the same map with another tab file needs a slot of its own.
bool MapSlot::Holds(const Path& map_path, const Path& tab_path) const {
  return IsSamePath(map_path_, map_path) && IsSamePath(tab_path_, tab_path);
}

// The pictures are made on the first call and kept. A failed attempt leaves `pictures_` empty, so
// the next call tries again. The pointer leads into the slot, so the caller must keep the slot
// alive while using it.
const MapPictures* MapSlot::GetPictures() {
  if (!pictures_) pictures_ = MapPictures::CreateMapBitmaps(ScalesBlock(), scales_);
  return pictures_ ? &*pictures_ : nullptr;
}

std::optional<Text> MapSlot::MapFiles() {
  const std::optional<MappedFile> map = MappedFile::Open(map_path_);
  if (!map) return MapFileProblem(map_path_, WhyNotMapped(map_path_));
  const std::optional<MappedFile> tab = MappedFile::Open(tab_path_);
  if (!tab) return TabFileProblem(tab_path_, WhyNotMapped(tab_path_));
  // Stored only once both files are mapped, so a failure leaves neither in the slot.
  map_file_ = *map;
  tab_file_ = *tab;
  return std::nullopt;
}

std::optional<Text> MapSlot::CheckMapHeader() const {
  const ByteView map = MapData();
  const ByteView tab = TabData();
  const Text map_name = ToText(map_path_);
  const Text tab_name = ToText(tab_path_);
  // These two tests must stay ahead of the rest, which read header fields on the strength of them.
  if (!IsWholeMapFile(map)) return MapFileProblem(map_path_, u" is corrupted!");
  if (!IsWholeTabFile(tab)) return TabFileProblem(tab_path_, u" is corrupted!");
  if (map.U32(header::kScaleCount) == 0) return u"Scales number is 0 in source file " + map_name + u"!";
  if (map.U32(header::kPageCount) == 0) return u"Pages number is 0 in source file " + map_name + u"!";
  if (map.U32(header::kScalesBlock) == 0) return u"No scales data segment in source file " + map_name + u"!";
  if (map.U32(header::kPagesBlock) == 0) return u"No pages data segment in source file " + map_name + u"!";
  if (map.U32(header::kVersion) != map_format::kVersion) return u"Unknown map file format in " + map_name + u"!";
  if (tab.U32(tab_header::kVersion) != tab_format::kVersion) return u"Unknown tab file format in " + tab_name + u"!";
  if (!BelongTogether(map, tab)) return u"Map/tab files " + map_name + u"," + tab_name + u" - correspondence error!";

  const int code_page = tab.I32(tab_header::kCodePage);
  // A stored code page of 0 selects the default one.
  SetMapCodePage(code_page != 0 ? code_page : kDefaultCodePage);

  if (!HasSoundLimits(map)) return u"Bad map clip limits setting!";
  return std::nullopt;
}

// Needs the checks of `CheckMapHeader` behind it. The header is read first because `ReadPages`
// takes its grid shift, already limited to 31. The scales, pages and tables are moved into the
// slot only when all of them could be read.
std::optional<Text> MapSlot::ReadContents() {
  const ByteView map = MapData();
  header_ = ReadMapHeader(map);
  projection_ = Projection(ReadProjectionSettings(map));
  auto scales = ReadScales(ScalesBlock(), map.U32(header::kScaleCount));
  auto pages = ReadPages(map.From(map.U32(header::kPagesBlock)), map.U32(header::kPageCount), header_.grid_shift);
  if (!projection_.IsUsable() || !scales || !pages) return MapFileProblem(map_path_, u" is corrupted!");
  auto tables = TabTables::Read(TabData());
  if (!tables) return TabFileProblem(tab_path_, u" is corrupted!");
  scales_ = std::move(*scales);
  pages_ = std::move(*pages);
  tables_ = std::move(*tables);
  return std::nullopt;
}

ByteView MapSlot::ScalesBlock() const { return MapData().From(MapData().U32(header::kScalesBlock)); }

}  // namespace wendomarix
