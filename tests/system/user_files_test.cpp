/*
 * Checks that the user's files survive a save that fails or is cut off, and that a damaged file
 * does not end the program. UsedNavigator prepares an installation by running each entry of its
 * table of additions twice. The death test runs the same additions in child processes that cannot
 * write more than a few bytes, and compares the files with their former content. The parameterised
 * test spoils one stored file at a time before the launch, then visits the screens that show what
 * it holds.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <map>

#include "foundation/settings/folders.h"
#include "foundation/settings/languages.h"
#include "foundation/settings/maps.h"
#include "mapdb/map_list.h"
#include "places/favorites/category_files.h"
#include "places/trips/trip_files.h"
#include "platform/os/contacts/contact_store.h"
#include "platform/os/format.h"
#include "records/record_files.h"
#include "route/avoid/avoid_roads_manager.h"
#include "support/damage.h"
#include "support/navigator.h"

namespace wendomarix {
namespace {

/// An installation in which the user has stored something of every kind.
class UsedNavigator : public Navigator {
 public:
  UsedNavigator() {
    // The map comes first because the additions take their places from it, and the contact file
    // must exist before an address can be saved in it.
    map_.Open(GetMapFilePath(), GetTabFilePath());
    Write("MapsFolders.ini", GetFavoritesFolder().string() + "\r\n");
    Write("COMMON/Contacts/book.vcf", "BEGIN:VCARD\r\nN:Archer;Helen\r\nEND:VCARD\r\n");
    WriteLanguageFile(u"ALL", LanguageKind::kVoice);
    WriteLanguageFile(u"ALL", LanguageKind::kVisual);
    WriteFavoritesIni(u"MY FAVORITES", {u"MY FAVORITES"});
    SaveCurrentTripName(u"Tour");
    for (const auto& [kind, add] : kAdditions) EXPECT_TRUE((this->*add)() && (this->*add)()) << kind;
  }

  bool AddFavorite() { return AppendAddressRecord(NextPlace()); }
  bool AddWaypoint() { return AppendAddressRecord(NextPlace(), TripPath(u"Tour")); }
  bool AddRecent() {
    // Saves the whole list again, so the earlier destinations have to be loaded first.
    AddressRecordList history = LoadHistory();
    history.records.push_back(NextPlace());
    return SaveHistory(history);
  }
  bool AddAvoidedRoad() {
    CAvoidRoadsManager manager({GetForLinksFolder(), GetCurrentMapName()});
    manager.Load();
    manager.AddRoad(manager.AddGroup(u"Works"), 1, ++count_, u"Closed Road");
    return manager.Save();
  }
  bool AddContactAddress() {
    ContactStore store = ContactStore::Open(GetContactsFolder()).value();
    // Contact 0 is the one that the constructor wrote. Nothing is saved if loading fails.
    return store.Load() && store.SaveAddress(0, kHomeAddress, {u"Millbrook", FormatText("{} Orchard Lane", ++count_)});
  }

  // Held as member pointers, so that the same additions can fill the installation and be handed to
  // SaveWithoutRoom. The text names the kind in failure messages.
  static constexpr std::pair<std::string_view, bool (UsedNavigator::*)()> kAdditions[] = {
      {"favourite", &UsedNavigator::AddFavorite},
      {"waypoint", &UsedNavigator::AddWaypoint},
      {"recent destination", &UsedNavigator::AddRecent},
      {"avoided road", &UsedNavigator::AddAvoidedRoad},
      {"contact", &UsedNavigator::AddContactAddress}};

  /// Goes that way as far as the screens offer it, and confirms every message.
  void Explore(const std::vector<std::string_view>& way) {
    // A text that is not on the screen is skipped without a failure, since a damaged file may
    // leave a list empty. Confirming one message can bring up another, hence the inner loop.
    for (const std::string_view text : way) {
      while (!TakeMessageBoxes().empty()) PressKey(Key::kEnter);
      if (Shows(text)) Choose({text});
    }
    Advance(3 * kTickMs);
  }

 private:
  // Takes the middle of the next line of the map, so that position, line and percentage agree. The
  // map must have a line of that number, or value() throws.
  AddressRecord NextPlace() {
    const int line = ++count_;
    const GeoPoint point = map_.DotToDeg(map_.FindPointByPercentForLink(line, 50).value()).point;
    return {.name = u"Inn", .street = u"High Street", .point = {true, point, point, {line, Direction::kEither, 50}}};
  }

  MapList map_;
  // Shared by all additions, so that each stores something new. The constructor uses 1 to 10, two
  // for each kind, and the death test goes on from 11. A child process counts only in its own
  // copy.
  int count_ = 0;
};

/// Runs the save in a process whose files cannot grow beyond a few bytes. At that limit `on_full` handles a signal.
[[noreturn]] void SaveWithoutRoom(UsedNavigator& user, bool (UsedNavigator::*save)(), void (*on_full)(int)) {
  // Sets the soft and the hard limit alike. A write beyond it raises SIGXFSZ; if that is ignored,
  // the write fails with an error instead.
  const rlimit limit{20, 20};
  std::signal(SIGXFSZ, on_full);
  setrlimit(RLIMIT_FSIZE, &limit);
  // The code is 0 if the save reported its failure, and 1 if it claimed success.
  std::_Exit((user.*save)() ? 1 : 0);
}

TEST(UserFilesDeathTest, StayWholeWhenTheDiskIsFullOrTheProgramIsKilledWhileItSaves) {
  UsedNavigator user;
  for (const auto& [kind, add] : UsedNavigator::kAdditions) {
    SCOPED_TRACE(kind);
    // Taken anew for each kind, because the addition that ends each round changes the files.
    std::map<Path, std::optional<Bytes>> before;
    for (const Path& path : std::filesystem::recursive_directory_iterator(user.GetPath()))
      before[path] = ReadWholeFile(path);

    // First the disk is full: the save must return false. Then the process is killed at the very
    // write that goes over the limit, with no chance to tidy up.
    EXPECT_EXIT(SaveWithoutRoom(user, add, SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(SaveWithoutRoom(user, add, [](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    for (const auto& [path, content] : before) EXPECT_TRUE(ReadWholeFile(path) == content) << path;
    // The comparison covers only files that were there before. These two lines make sure that no
    // remnant of a save is listed as a trip or a category.
    EXPECT_THAT(ListTrips(), testing::ElementsAre(u"Tour"));
    EXPECT_THAT(*ListCategories(), testing::SizeIs(1));
    // With room again the same save must succeed, whatever the two failed ones left behind.
    EXPECT_TRUE((user.*add)());
  }
}

struct StoredFile {
  std::string_view path;
  std::vector<std::string_view> way;  ///< To the screens that show what it holds.
};

// GoogleTest finds this by the argument's type and names the file in its messages, so it must stay
// in the namespace of StoredFile.
void PrintTo(const StoredFile& file, std::ostream* out) { *out << file.path; }

const std::vector<std::string_view> kToFavorite = {"Go to", "Favorites", "Items", "Show", "Navigate"};
const std::vector<std::string_view> kToTrip = {"Go to", "Trips", "Waypoints", "Show", "Navigate"};
const std::vector<std::string_view> kToAvoidedRoads = {"Go to", "Roads to", "Works", "Items", "Use"};

// Each path must exist in a UsedNavigator, because the test reads the file before it damages it.
// Files without a way are tested by the launch alone.
const StoredFile kStoredFiles[] = {
    {"Wendomarix.ini", kToFavorite},
    {"MapsFolders.ini"},
    {"COMMON/INTERFACE/WendomarixVoice.ini"},
    {"COMMON/INTERFACE/WendomarixVisual.ini"},
    {"COMMON/Favorites/FAVORITES.ini", kToFavorite},
    {"COMMON/Favorites/MY FAVORITES.DAT", kToFavorite},
    {"COMMON/Favorites/MY FAVORITES.BMP", kToFavorite},
    {"COMMON/MPR/MPR.ini", kToTrip},
    {"COMMON/MPR/Tour.DAT", kToTrip},
    {"COMMON/ForLinks/Millbrook.cos", kToAvoidedRoads},
    {"COMMON/ForLinks/Millbrook.los", kToAvoidedRoads},
    {"COMMON/Contacts/book.vcf", {"Go to", "Contacts", "Address", "Home", "On map", "Navigate"}},
    {"Millbrook/PREVIOUS.DAT", {"Go to", "Recent", "Show", "Navigate"}},
    {"Millbrook/POI.INI", {"Go to", "Places", "Items", "Show"}},
};

class DamagedUserFile : public testing::TestWithParam<StoredFile> {};

TEST_P(DamagedUserFile, LeavesTheProgramRunning) {
  // The fixed seed makes the random damage the same on each run.
  std::mt19937 random(1);
  const std::function<Bytes(Bytes)> damages[] = {
      [](const Bytes& bytes) { return Bytes(bytes.begin(), bytes.end() - bytes.size() / 3); },
      [](Bytes bytes) {
        // In a place this keeps the texts, and makes NaN of its position and -1 of its line.
        std::fill(bytes.end() - std::min<std::size_t>(bytes.size(), 50), bytes.end(), 0xFF);
        return bytes;
      },
      [&](const Bytes& bytes) { return Damage(bytes, random); }};
  for (const auto& damage : damages) {
    // A new installation for each damage, so that they do not add up.
    UsedNavigator user;
    const Path path = user / GetParam().path;
    WriteWholeFile(path, damage(ReadWholeFile(path).value()));
    user.Launch();
    // Agreeing goes through Explore too, because the damage may bring up messages first.
    user.Explore({"I agree"});
    user.Explore(GetParam().way);
    EXPECT_TRUE(user.IsRunning());
  }
}

INSTANTIATE_TEST_SUITE_P(UserFiles, DamagedUserFile, testing::ValuesIn(kStoredFiles));

}  // namespace
}  // namespace wendomarix
