// A map's three files, WCE_A.MAP, WCE_A.TAB and WCE_A.POI, as `JoinParts` puts them together, opened and asked what
// the screens and the router ask of them.

#include "fuzz_input.h"
#include "mapdb/map_host.h"
#include "mapdb/map_list.h"
#include "support/map_queries.h"

namespace wendomarix {
namespace {

constexpr int kLinksAsked = 64;
constexpr int kStreetsAsked = 16;

MapQuestions QuestionsFor(const MapList& map) {
  MapQuestions questions = {.places = {map.GetProjection().Centre()},
                            .radii_m = {100, 5000},
                            .last_street = kStreetsAsked,
                            .address = {u"Town", u"", u"1 High Street"}};
  for (int link = 0; link < kLinksAsked; ++link) questions.links.push_back(link);
  return questions;
}

}  // namespace
}  // namespace wendomarix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  static const MapHost quiet = SetMapHost({.show_message = [](const MapMessage&) {}});
  const std::vector<ByteView> parts = SplitParts(ByteView(data, size), 3);
  const Path map_path = WriteFuzzFile("map/WCE_A.MAP", parts[0]);
  const Path tab_path = WriteFuzzFile("map/WCE_A.TAB", parts[1]);
  const Path poi_path = WriteFuzzFile("map/WCE_A.POI", parts[2]);
  MapList map;
  if (!map.Open(map_path, tab_path) || !map.GetPictures()) return 0;
  AskTheMap(map, poi_path, QuestionsFor(map));
  return 0;
}
