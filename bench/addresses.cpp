#include <fmt/core.h>

#include "bench/commands.h"
#include "bench/csv.h"
#include "bench/map_folder.h"
#include "bench/timing.h"
#include "mapdb/address/address_match.h"

namespace wendomarix::bench {

void Addresses(Arguments& arguments) {
  const Path folder = arguments.TakeWord();
  const Path addresses_path = arguments.TakeWord();
  arguments.Finish();

  MapList map;
  OpenMapFolder(map, folder);
  const std::vector<CsvRow> rows = ReadCsv(addresses_path);
  fmt::print("lon,lat,ms\n");
  for (const CsvRow& row : rows) {
    const TypedAddress address{FromUtf8(row.Cell("city")), FromUtf8(row.Cell("zip")), FromUtf8(row.Cell("street")),
                               FromUtf8(row.Cell("house"))};
    const Stopwatch stopwatch;
    const std::vector<AddressMatch> matches = MatchAddress(map, address);
    const std::optional<GeoPoint> point = matches.empty() ? std::nullopt : LocateAddressMatch(map, matches.front());
    const double ms = stopwatch.ElapsedMs();
    const std::string position = point ? fmt::format("{:.7f},{:.7f}", point->longitude, point->latitude) : ",";
    fmt::print("{},{:.3f}\n", position, ms);
  }
}

}  // namespace wendomarix::bench
