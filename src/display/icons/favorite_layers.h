#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "mapdb/poi/poi_database.h"
#include "platform/gfx/surface.h"
#include "platform/os/path.h"

namespace wendomarix {

/// A favourite travels as a `PoiHit`: its class is this number plus its layer's slot, and its point number is its
/// record's 0-based position in the category's file.
inline constexpr int kFirstFavoriteClass = 0x1000000;

inline bool IsFavorite(const PoiHit& hit) { return hit.class_index >= kFirstFavoriteClass; }
inline int FavoriteSlot(const PoiHit& hit) { return hit.class_index - kFirstFavoriteClass; }

/// The favourites categories that the map shows, each with its icon and its places on that map.
class CFavoriteLayerSet {
 public:
  static constexpr int kSlotCount = 64;

  /// Makes the set match the categories that the list file in `folder` names, reading only files that have changed.
  /// A category with a missing or damaged file, or with no place on the map, gets no layer. When the list file cannot
  /// be read, the set is emptied and the result is false.
  bool Sync(const Path& folder, TextView list_file_name, const MapList& map);
  void FreeAll();

  /// The first `maximum` favourites in the square around `centre`, layer by layer.
  std::vector<PoiHit> QueryWindow(DotPoint centre, int half_side, int maximum) const;

  /// Empty for a slot without a layer.
  Path GetDatPath(int slot) const;
  /// Null for a slot without a layer.
  const Surface* GetIcon(int slot) const;

 private:
  /// Tells whether a file has changed.
  struct FileStamp {
    static std::optional<FileStamp> Of(const Path& path);

    std::int64_t size = 0;
    std::int64_t modified_ns = 0;

    bool operator==(const FileStamp&) const = default;
  };

  struct FavoritePoint {
    DotPoint position;
    int record_number = 0;
  };

  struct FavoriteLayer {
    Text name;
    FileStamp records_stamp;
    FileStamp icon_stamp;
    Surface icon;
    std::vector<FavoritePoint> points;  ///< By cell column, then cell row.
    bool present = false;               ///< Confirmed by the `Sync` that is running.
  };

  void SyncCategory(TextView name);
  std::optional<FavoriteLayer> LoadLayer(TextView name, FileStamp records_stamp) const;
  bool RefreshIcon(FavoriteLayer& layer) const;
  std::vector<FavoritePoint> ReadPoints(const Path& path) const;
  const FavoriteLayer* LayerIn(int slot) const;

  Path folder_;
  const MapList* map_ = nullptr;
  std::array<std::optional<FavoriteLayer>, kSlotCount> slots_;
};

}  // namespace wendomarix
