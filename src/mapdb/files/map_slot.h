#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "mapdb/address/tab_tables.h"
#include "mapdb/files/map_header.h"
#include "mapdb/map_page.h"
#include "mapdb/map_pictures.h"
#include "mapdb/map_style.h"
#include "mapdb/projection.h"
#include "platform/os/file.h"
#include "platform/os/path.h"

namespace wendomarix {

/// A map file and its tab file, mapped and checked once for all the `MapList`s that open them.
class MapSlot {
 public:
  /// Shares the pair when it is open already. Null, after a message, when it cannot be used. Opening a pair sets the
  /// map text code page.
  static std::shared_ptr<MapSlot> Acquire(const Path& map_path, const Path& tab_path);

  bool Holds(const Path& map_path, const Path& tab_path) const;

  ByteView MapData() const { return map_file_.View(); }
  ByteView TabData() const { return tab_file_.View(); }
  const MapHeader& Header() const { return header_; }
  const Projection& GetProjection() const { return projection_; }
  std::span<const ScaleRecord> Scales() const { return scales_; }
  std::span<const PageDesc> Pages() const { return pages_; }
  const TabTables& Tables() const { return tables_; }

  /// Makes them at the first call. Null, after a message, when they cannot be made.
  const MapPictures* GetPictures();

 private:
  // Each gives the text of the first problem that it meets.
  std::optional<Text> MapFiles();
  std::optional<Text> CheckMapHeader() const;
  std::optional<Text> ReadContents();

  ByteView ScalesBlock() const;

  Path map_path_;
  Path tab_path_;
  MappedFile map_file_;
  MappedFile tab_file_;
  MapHeader header_;
  Projection projection_;
  std::vector<ScaleRecord> scales_;
  std::vector<PageDesc> pages_;
  TabTables tables_;
  std::optional<MapPictures> pictures_;
};

/// Whether a file starts and ends with `magic`.
bool IsFramedBy(ByteView file, std::string_view magic);

}  // namespace wendomarix
