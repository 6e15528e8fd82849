#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/os/path.h"
#include "route/avoid/avoid_file_pair.h"
#include "route/avoid/avoid_list_file.h"
#include "route/avoid/avoid_lists.h"
#include "route/avoid/toll_road_file.h"

namespace wendomarix {

class MapList;

/// Where the avoided roads of one map are kept.
struct AvoidRoadsSetup {
  Path list_folder;  ///< Shared by all maps. Saving creates it, but not its parent.
  Text map_name;     ///< Names the map's two files in that folder.
  Path toll_file;
  Text toll_group_name;
};

/// The streets of one map that routes are to avoid, in groups that are switched on and off as a whole. The map's toll
/// roads form one more group. Nothing is stored until `Save`.
///
/// An id that nothing has gives false, nothing or `kNoAvoidId`. Names are cut to 63 units.
class CAvoidRoadsManager {
 public:
  static constexpr int kMaxAvoidedElements = 16384;
  static constexpr TextView kDefaultGroupName = u"Default";

  explicit CAvoidRoadsManager(AvoidRoadsSetup setup) : setup_(std::move(setup)) {}

  /// The map must outlive the manager. Without one there are no toll roads, and no links to avoid.
  void SetMap(const MapList* map) { map_ = map; }

  /// Reads both lists, and adds or drops the toll group as the map has toll roads or none. Gives whether both lists
  /// were read whole or there are toll roads. A list file that is damaged or of another version keeps its bytes beside
  /// it; the pair is then saved with what could be read, and the user is told.
  bool Load();
  /// Both lists or neither. Never over a list file whose bytes could not be read or kept.
  bool Save() const;

  static constexpr int GetTollRoadsGroupId() { return kTollRoadsGroupId; }
  static constexpr bool IsTollRoadsGroup(int group_id) { return group_id == kTollRoadsGroupId; }

  int GetGroupCount() const { return groups_.GetCount(); }
  int GetGroupIdAt(int index) const { return groups_.GetIdAt(index); }
  int GetFirstUserGroupId() const;
  /// Gives the id of the new, enabled group.
  int AddGroup(TextView name) { return groups_.AddGroup(name); }
  int AddDefaultGroup() { return AddGroup(kDefaultGroupName); }
  /// Its roads go with it.
  bool RemoveGroup(int id);
  std::optional<Text> GetGroupName(int id) const { return groups_.Get(id, &Group::name); }
  bool RenameGroup(int id, TextView name) { return groups_.Set(id, &Group::name, CutAvoidName(name)); }
  std::optional<bool> GetGroupEnabled(int id) const { return groups_.Get(id, &Group::enabled); }
  /// Also switches each of its roads.
  bool SetGroupEnabled(int id, bool enabled);

  int GetRoadCount() const { return roads_.GetCount(); }
  int GetRoadIdAt(int index) const { return roads_.GetIdAt(index); }
  /// Gives the id of the new, enabled road.
  int AddRoad(int group_id, int city_id, int street_id, TextView name) {
    return roads_.AddRoad(group_id, city_id, street_id, name);
  }
  bool RemoveRoad(int id) { return roads_.Remove(id); }
  std::optional<bool> GetRoadEnabled(int id) const { return roads_.Get(id, &Road::enabled); }
  bool SetRoadEnabled(int id, bool enabled) { return roads_.Set(id, &Road::enabled, enabled); }
  std::optional<Text> GetRoadName(int id) const { return roads_.Get(id, &Road::name); }
  bool SetRoadName(int id, TextView name) { return roads_.Set(id, &Road::name, CutAvoidName(name)); }
  std::optional<int> GetRoadGroup(int id) const { return roads_.Get(id, &Road::group_id); }
  bool SetRoadGroup(int id, int group_id) { return roads_.Set(id, &Road::group_id, group_id); }
  std::optional<int> GetRoadCityId(int id) const { return roads_.Get(id, &Road::city_id); }
  std::optional<int> GetRoadStreetId(int id) const { return roads_.Get(id, &Road::street_id); }

  /// The 0-BASED numbers of the toll links that carry a street.
  std::vector<int> GetTollRoadIdsForElement(int street_id) const;

  /// The links to block, as link numbers PLUS 1: those of the enabled roads of enabled groups, toll links first, and
  /// no more than `kMaxAvoidedElements`. A link may be listed twice.
  std::vector<int> GetAvoidedElements() const;

 private:
  using Group = AvoidGroupRecord;
  using Road = AvoidRoadRecord;

  AvoidFilePair Files() const;
  /// Gives the roads of a group that a damaged group file lost a group of that id again, so that they can be seen.
  void RestoreLostGroups();
  void KeepUnreadFiles(std::span<const std::pair<Path, const AvoidFileLoad*>> loads);
  /// Gives whether the map has any.
  bool LoadTollRoads();
  /// Ascending, each once.
  std::vector<int> GetTollStreetIds() const;
  /// Whether each street of the toll group's roads is enabled, as its first road in the list says.
  std::unordered_map<int, bool> ListedTollStreets() const;
  bool IsTollLinkAvoided(int link, const std::unordered_map<int, bool>& listed) const;

  AvoidRoadsSetup setup_;
  const MapList* map_ = nullptr;
  CAvoidGroupList groups_;
  CAvoidRoadList roads_;
  CTollRoadFile toll_file_;
  bool may_save_ = true;  ///< False while a list file that did not load whole has no copy of its bytes.
};

}  // namespace wendomarix
