/*
 * Holds a map's groups and roads in memory and works out from them which links a route must not
 * use. `Load` reads the file pair, stores again what was damaged, and then matches the toll group
 * to the toll file; edits change only the lists until `Save`. Toll links are judged by their
 * streets' entries in the toll group, other roads by looking up their city and street in the map.
 */
#include "route/avoid/avoid_roads_manager.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "foundation/util/damaged_files.h"
#include "mapdb/map_list.h"
#include "route/avoid/avoid_list_file.h"

namespace wendomarix {
namespace {

constexpr TextView kGroupFileEnding = u".cos";
constexpr TextView kRoadFileEnding = u".los";

// Reading and writing share this header, because a file whose version differs from it is refused.
// The result refers to `stored`, which must outlive it.
CAvoidListFile ListFile(CRecordArray& stored) {
  CAvoidListFile file(stored);
  file.SetHeader({.title = u"Wendomarix. Avoid roads manager", .version = {1, 1}});
  return file;
}

template <typename Record>
AvoidFileLoad LoadList(const Path& path, AvoidList<Record>& list) {
  CRecordArray stored(Record::kFileSize, 0);
  AvoidFileLoad load = ListFile(stored).Load(path);
  std::vector<Record> records;
  records.reserve(stored.GetCount());
  for (int i = 0; i < stored.GetCount(); ++i) records.push_back(Record::Decode(*stored.GetAt(i)));
  list.Assign(std::move(records));
  return load;
}

template <typename Record>
Bytes EncodeList(const AvoidList<Record>& list) {
  CRecordArray stored(Record::kFileSize, list.GetCount());
  for (const Record& record : list.Records()) stored.Add(record.Encode());
  return ListFile(stored).Encode();
}

}  // namespace

// The order matters: an interrupted save is settled before reading, groups are restored once the
// roads that name them are known and before the pair is stored again, and new toll entries come
// last, so that they are not part of that save.
bool CAvoidRoadsManager::Load() {
  groups_ = {};
  roads_ = {};
  const AvoidFilePair files = Files();
  files.Recover();
  const AvoidFileLoad groups = LoadList(files.Groups(), groups_);
  const AvoidFileLoad roads = LoadList(files.Roads(), roads_);
  const bool has_lists = groups.state == AvoidFileState::kWhole && roads.state == AvoidFileState::kWhole;
  if (groups.state == AvoidFileState::kDamaged || groups.state == AvoidFileState::kOtherVersion) RestoreLostGroups();
  KeepUnreadFiles({{{files.Groups(), &groups}, {files.Roads(), &roads}}});
  const bool has_tolls = LoadTollRoads();
  // The toll roads stay listed, so that they need not be named again should the toll file come back.
  if (!has_tolls) groups_.RemoveTollGroup();
  return has_lists || has_tolls;
}

bool CAvoidRoadsManager::Save() const { return may_save_ && Files().Save(EncodeList(groups_), EncodeList(roads_)); }

void CAvoidRoadsManager::KeepUnreadFiles(std::span<const std::pair<Path, const AvoidFileLoad*>> loads) {
  struct Kept {
    Path file;
    Path copy;
    UnreadFile why;
  };
  std::vector<Kept> kept;
  may_save_ = true;
  for (const auto& [path, load] : loads) {
    const bool is_damaged = load->state == AvoidFileState::kDamaged;
    // There are no bytes to copy, so a save would destroy what the file holds. This also stops the
    // save below when the other file was copied.
    if (load->state == AvoidFileState::kUnreadable) may_save_ = false;
    if (!is_damaged && load->state != AvoidFileState::kOtherVersion) continue;
    const UnreadFile why = is_damaged ? UnreadFile::kDamaged : UnreadFile::kOtherVersion;
    if (const std::optional<Path> copy = KeepDamagedFile(path, load->bytes, why)) {
      kept.push_back({path, *copy, why});
    } else {
      may_save_ = false;
    }
  }
  // With the old bytes kept, the files hold what could be read of them, and the next load finds them whole.
  if (kept.empty() || !Save()) return;
  for (const Kept& file : kept) ReportDamagedFile(file.file, file.copy, file.why);
}

void CAvoidRoadsManager::RestoreLostGroups() {
  std::unordered_set<int> known;
  for (const Group& group : groups_.Records()) known.insert(group.id);
  for (const Road& road : roads_.Records()) {
    // `insert` succeeds once for each id, so three roads of the lost group 5 bring back one group
    // 5.
    if (!IsTollRoadsGroup(road.group_id) && known.insert(road.group_id).second) {
      groups_.RestoreGroup(road.group_id, kDefaultGroupName);
    }
  }
}

int CAvoidRoadsManager::GetFirstUserGroupId() const {
  for (const Group& group : groups_.Records()) {
    if (!IsTollRoadsGroup(group.id)) return group.id;
  }
  return kNoAvoidId;
}

bool CAvoidRoadsManager::RemoveGroup(int id) {
  roads_.RemoveGroup(id);
  return groups_.Remove(id);
}

bool CAvoidRoadsManager::SetGroupEnabled(int id, bool enabled) {
  // An unknown id leaves the roads alone. For a known one the roads' own switches are overwritten:
  // a road that was off by itself is on after its group is switched off and on.
  if (!groups_.Set(id, &Group::enabled, enabled)) return false;
  roads_.SetGroupEnabled(id, enabled);
  return true;
}

std::vector<int> CAvoidRoadsManager::GetTollRoadIdsForElement(int street_id) const {
  if (!map_ || street_id == 0) return {};
  std::vector<int> links = toll_file_.Links();
  std::erase_if(links, [&](int link) {
    const std::vector<int> streets = map_->Names().GetLinkNameIds(link);
    return std::find(streets.begin(), streets.end(), street_id) == streets.end();
  });
  return links;
}

std::vector<int> CAvoidRoadsManager::GetAvoidedElements() const {
  if (!map_) return {};
  std::vector<int> elements;
  if (groups_.IsEnabled(kTollRoadsGroupId)) {
    const std::unordered_map<int, bool> listed = ListedTollStreets();
    for (const int link : toll_file_.Links()) {
      // Toll links count from 0 and are listed plus 1, so link 0 goes out as 1.
      if (IsTollLinkAvoided(link, listed)) elements.push_back(link + 1);
    }
  }
  for (const Road& road : roads_.Records()) {
    if (elements.size() >= kMaxAvoidedElements) break;
    // Toll roads were handled above, by link. The others need both their own switch and their
    // group's, and a group that is not listed counts as disabled.
    const bool is_avoided = road.enabled && !IsTollRoadsGroup(road.group_id) && groups_.IsEnabled(road.group_id);
    if (!is_avoided || road.city_id <= 0 || road.street_id <= 0) continue;
    const std::vector<int> street =
        map_->Addresses().GetStreetLinks({.city = road.city_id, .street = road.street_id}, LinkFilter::kRoutableOnly);
    elements.insert(elements.end(), street.begin(), street.end());
  }
  // The limit is tested only between streets: 16380 elements and a street of 10 links make 16390,
  // cut here to 16384.
  if (elements.size() > kMaxAvoidedElements) elements.resize(kMaxAvoidedElements);
  return elements;
}

AvoidFilePair CAvoidRoadsManager::Files() const {
  // Joined as text, since a name that begins with a slash would replace the folder.
  const Text base = ToText(setup_.list_folder / "") + setup_.map_name;
  return {ToPath(base + Text(kGroupFileEnding)), ToPath(base + Text(kRoadFileEnding))};
}

bool CAvoidRoadsManager::LoadTollRoads() {
  if (!map_ || !toll_file_.Load(setup_.toll_file)) return false;
  const std::vector<int> streets = GetTollStreetIds();
  if (streets.empty()) return false;
  // A toll group that was stored keeps its switch, and no streets are added to it.
  if (groups_.FindIndex(kTollRoadsGroupId) >= 0) return true;

  groups_.AddTollGroup(setup_.toll_group_name);
  const std::unordered_map<int, bool> listed = ListedTollStreets();
  for (const int street : streets) {
    const Text name = map_->Names().GetStreetName(street);
    // A street still listed from before keeps its road and switch instead of getting a second
    // road.
    if (!name.empty() && !listed.contains(street)) roads_.AddTollRoad(street, name);
  }
  return true;
}

std::vector<int> CAvoidRoadsManager::GetTollStreetIds() const {
  std::set<int> streets;
  for (const int link : toll_file_.Links()) {
    for (const int street : map_->Names().GetLinkNameIds(link)) streets.insert(street);
  }
  streets.erase(0);
  return {streets.begin(), streets.end()};
}

std::unordered_map<int, bool> CAvoidRoadsManager::ListedTollStreets() const {
  std::unordered_map<int, bool> listed;
  for (const Road& road : roads_.Records()) {
    // `try_emplace` keeps the first entry: a street listed as enabled and later as disabled counts
    // as enabled.
    if (IsTollRoadsGroup(road.group_id)) listed.try_emplace(road.street_id, road.enabled);
  }
  return listed;
}

// A link with streets 7 and 9, of which only 9 is listed, follows the switch of 9; with neither
// listed it is not avoided.
bool CAvoidRoadsManager::IsTollLinkAvoided(int link, const std::unordered_map<int, bool>& listed) const {
  // The first of the link's streets that is listed decides.
  for (const int street : map_->Names().GetLinkNameIds(link)) {
    if (const auto found = listed.find(street); found != listed.end()) return found->second;
  }
  return false;
}

}  // namespace wendomarix
