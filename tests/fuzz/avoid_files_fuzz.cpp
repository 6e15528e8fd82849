// The map's toll roads, and the two files of a map's avoided roads, read by the store of avoided roads.

#include <cstdlib>

#include "foundation/util/damaged_files.h"
#include "fuzz_input.h"
#include "platform/os/file_system.h"
#include "route/avoid/avoid_roads_manager.h"
#include "route/avoid/toll_road_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  static const DamagedFileReport quiet = SetDamagedFileReport({});
  const std::vector<ByteView> parts = SplitParts(ByteView(data, size), 3);
  const Path toll_file = WriteFuzzFile("map/WCE_A.TRL", parts[0]);
  WriteFuzzFile("ForLinks/map.cos", parts[1]);
  WriteFuzzFile("ForLinks/map.los", parts[2]);
  for (const char* copy : {"map.cos.damaged", "map.los.damaged", "map.cos.other-version", "map.los.other-version"}) {
    RemoveFile(FuzzFolder() / "ForLinks" / copy);
  }

  CTollRoadFile tolls;
  tolls.Load(toll_file);
  for (int i = -1; i <= tolls.GetCount(); ++i) tolls.GetEntry(i);
  tolls.Links();

  CAvoidRoadsManager manager({.list_folder = FuzzFolder() / "ForLinks",
                              .map_name = u"map",
                              .toll_file = toll_file,
                              .toll_group_name = u"Toll"});
  manager.Load();
  for (int i = 0; i < manager.GetRoadCount(); ++i) manager.GetRoadName(manager.GetRoadIdAt(i));
  manager.GetAvoidedElements();
  // Whatever loaded is saved whole: a second load must find both files so.
  if (manager.Save() && !CAvoidRoadsManager(manager).Load()) std::abort();
  return 0;
}
