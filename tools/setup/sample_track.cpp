// Writes the track of a drive on the quickest route from a map's centre to an address.

#include <fmt/core.h>

#include "drivesim/itinerary.h"
#include "drivesim/receiver.h"
#include "foundation/settings/maps.h"
#include "mapdb/address/address_match.h"
#include "platform/os/file.h"

namespace wendomarix {
namespace {

/// The program plays one record a tick. The car waits at the end for as long as the arrival screen shows.
constexpr drivesim::DriveOptions kDrive = {.interval_ms = 400, .noise_m = 1.5, .standing_ms = 20'000};

void WriteTrack(const Path& folder, const TypedAddress& address, const Path& track) {
  MapList map;
  CRoadGraph graph;
  if (!map.Open(folder / kMapFileName, folder / kTabFileName) || !graph.LoadGraph(folder / kGraphFileName))
    throw std::runtime_error("cannot load the map");
  const std::vector<AddressMatch> matches = MatchAddress(map, address);
  const std::optional<GeoPoint> house = matches.empty() ? std::nullopt : LocateAddressMatch(map, matches.front());
  if (!house) throw std::runtime_error("there is no such address");
  const RouteResult result = graph.FindRoute(drivesim::SnapToRoad(map, graph, map.GetProjection().FallbackPoint()),
                                             drivesim::SnapToRoad(map, graph, *house), RouteCost::kQuickest, &map);
  if (!result.route) throw std::runtime_error("there is no route");
  if (!WriteWholeFile(track, drivesim::ToTrack(drivesim::SimulateDrive(map, *result.route, kDrive))))
    throw std::runtime_error("cannot write " + track.string());
}

}  // namespace
}  // namespace wendomarix

int main(int argc, char** argv) {
  using namespace wendomarix;
  try {
    if (argc != 6) throw std::runtime_error("expected MAP_FOLDER CITY STREET HOUSE TRACK");
    WriteTrack(argv[1], {FromUtf8(argv[2]), {}, FromUtf8(argv[3]), FromUtf8(argv[4])}, argv[5]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wendomarix-sampletrack: {}\n", error.what());
    return 1;
  }
}
