/*
 * Keeps a fixed array of slots in step with a list file and with the record and icon files of the
 * categories it names. `Sync` empties everything when the folder or the map changes, clears a mark
 * on each layer, lets the listed categories set it again or load a new layer, and drops the layers
 * left unmarked. A surviving layer stays in its slot, because hits carry the slot number. Points
 * are sorted by cell, column before row, and `QueryWindow` relies on that order for its binary
 * searches.
 */
#include "display/icons/favorite_layers.h"

#include <algorithm>

#include "foundation/drawing/dib_bitmap.h"
#include "mapdb/map_list.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"
#include "records/record_format.h"

namespace wendomarix {
namespace {

// A cell is 1 << 15 = 32768 dots wide. The shift rounds down for negative positions too, so dot -1
// lies in cell -1 and not in cell 0.
constexpr int kCellShift = 15;

using Cell = std::pair<int, int>;

Cell CellOf(DotPoint point) { return {point.x >> kCellShift, point.y >> kCellShift}; }

// The sort in `LoadLayer` and both searches in `QueryWindow` must use this same key, or the
// searches miss points.
constexpr auto kCellOfFavorite = [](const auto& favorite) { return CellOf(favorite.position); };

}  // namespace

bool CFavoriteLayerSet::Sync(const Path& folder, TextView list_file_name, const MapList& map) {
  const Path trimmed_folder = ToPath(Trim(ToText(folder)));
  const std::vector<Text> names = ReadNameFile(trimmed_folder / ToPath(Trim(list_file_name)));
  // The stored dots were computed with `map_`, so a different map makes each layer useless even if
  // its files are unchanged.
  if (names.empty() || &map != map_ || !IsSamePath(trimmed_folder, folder_)) FreeAll();
  if (names.empty()) return false;
  folder_ = trimmed_folder;
  map_ = &map;

  // `RefreshIcon` sets the mark again for each category that is still listed and usable.
  for (auto& layer : slots_) {
    if (layer) layer->present = false;
  }
  // The first name is the current category, which is shown only when it is listed again.
  for (const Text& name : std::span(names).subspan(1)) SyncCategory(Trim(name));
  // The other layers are not moved up, since that would change the class numbers of their hits.
  for (auto& layer : slots_) {
    if (layer && !layer->present) layer.reset();
  }
  return true;
}

void CFavoriteLayerSet::FreeAll() {
  slots_ = {};
  folder_.clear();
  map_ = nullptr;
}

std::vector<PoiHit> CFavoriteLayerSet::QueryWindow(DotPoint centre, int half_side, int maximum) const {
  const DotBox window = DotBox::Around(centre, half_side, kNoExtent);
  const auto [first_column, first_row] = CellOf({window.min_x, window.min_y});
  const auto [last_column, last_row] = CellOf({window.max_x, window.max_y});

  std::vector<PoiHit> hits;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!slots_[slot]) continue;
    const std::vector<FavoritePoint>& points = slots_[slot]->points;
    for (int column = first_column; column <= last_column; ++column) {
      // Within one column the rows from first to last are contiguous, so one range per column is
      // enough. A window from x = 30000 to 70000 covers columns 0 to 2 and needs three ranges per
      // layer.
      const auto first = std::ranges::lower_bound(points, Cell(column, first_row), {}, kCellOfFavorite);
      const auto end = std::ranges::upper_bound(points, Cell(column, last_row), {}, kCellOfFavorite);
      for (const FavoritePoint& point : std::span(first, end)) {
        if (std::ssize(hits) >= maximum) return hits;
        // The cells at the rim reach beyond the window, so each point is still tested.
        if (window.Contains(point.position)) {
          hits.push_back({kFirstFavoriteClass + slot, point.record_number, point.position});
        }
      }
    }
  }
  return hits;
}

Path CFavoriteLayerSet::GetDatPath(int slot) const {
  const FavoriteLayer* layer = LayerIn(slot);
  return layer ? RecordFilePath(folder_, layer->name) : Path();
}

const Surface* CFavoriteLayerSet::GetIcon(int slot) const {
  const FavoriteLayer* layer = LayerIn(slot);
  return layer ? &layer->icon : nullptr;
}

auto CFavoriteLayerSet::FileStamp::Of(const Path& path) -> std::optional<FileStamp> {
  const auto info = GetFileInfo(path);
  if (!info) return std::nullopt;
  return FileStamp{info->size, info->modified_ns};
}

void CFavoriteLayerSet::SyncCategory(TextView name) {
  if (name.empty() || !IsPlainName(name)) return;
  // The stamp is taken before the records are read. If the file changes in between, the layer
  // holds the older stamp and the next `Sync` reads it again.
  const auto records_stamp = FileStamp::Of(RecordFilePath(folder_, name));
  if (!records_stamp) return;

  const auto known =
      std::ranges::find_if(slots_, [name](const auto& layer) { return layer && EqualsNoCase(layer->name, name); });
  if (known != slots_.end()) {
    // With unchanged records only the icon is checked. A category listed twice also ends here the
    // second time, so it does not take a second slot.
    if ((*known)->records_stamp == *records_stamp) {
      if (!RefreshIcon(**known)) known->reset();
      return;
    }
    known->reset();
  }
  // A category whose records changed has just given up its slot, so it may land in a lower free
  // one. When all slots are taken, a new category is left out.
  const auto free_slot = std::ranges::find_if(slots_, [](const auto& layer) { return !layer; });
  if (free_slot != slots_.end()) *free_slot = LoadLayer(name, *records_stamp);
}

auto CFavoriteLayerSet::LoadLayer(TextView name, FileStamp records_stamp) const -> std::optional<FavoriteLayer> {
  FavoriteLayer layer{.name = Text(name), .records_stamp = records_stamp};
  // The icon comes first, so a category without one costs no reading of its records.
  if (!RefreshIcon(layer)) return std::nullopt;
  layer.points = ReadPoints(RecordFilePath(folder_, name));
  if (layer.points.empty()) return std::nullopt;
  std::ranges::stable_sort(layer.points, {}, kCellOfFavorite);
  return layer;
}

bool CFavoriteLayerSet::RefreshIcon(FavoriteLayer& layer) const {
  const Path path = CategoryIconPath(folder_, layer.name);
  const auto stamp = FileStamp::Of(path);
  if (!stamp) return false;
  // A new layer has an empty icon, which forces the first load whatever the stamp says.
  if (layer.icon.IsEmpty() || *stamp != layer.icon_stamp) {
    CDibBitmap bitmap;
    const Surface* picture = bitmap.LoadBmp(path) ? bitmap.GetMemoryDC() : nullptr;
    if (!picture) return false;
    layer.icon = *picture;
    layer.icon_stamp = *stamp;
  }
  layer.present = true;
  return true;
}

auto CFavoriteLayerSet::ReadPoints(const Path& path) const -> std::vector<FavoritePoint> {
  const Bytes bytes = ReadWholeFile(path).value_or(Bytes());
  std::vector<FavoritePoint> points;
  RecordReader reader(bytes);
  // The number counts records off the map as well, because it must match the position in the file:
  // if record 1 of 0, 1 and 2 lies outside, the points get the numbers 0 and 2.
  for (int number = 0; !reader.IsAtEnd(); ++number) {
    const auto record = reader.ReadAddressRecord();
    // One unreadable record discards the points already read, and `LoadLayer` then gives the
    // category no layer.
    if (!record) return {};
    const auto dots = map_->DegToDot(record->point.point);
    if (dots.inside) points.push_back({dots.point, number});
  }
  return points;
}

auto CFavoriteLayerSet::LayerIn(int slot) const -> const FavoriteLayer* {
  return slot >= 0 && slot < kSlotCount && slots_[slot] ? &*slots_[slot] : nullptr;
}

}  // namespace wendomarix
