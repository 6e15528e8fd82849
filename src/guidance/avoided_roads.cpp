/*
 * Builds the avoided-roads manager from the current map's name and the configured paths, hands it
 * the map and then loads its lists.
 */
#include "guidance/avoided_roads.h"

#include "foundation/interface/texts.h"
#include "foundation/settings/folders.h"
#include "foundation/settings/maps.h"

namespace wendomarix {

CAvoidRoadsManager LoadAvoidedRoads(const MapList& map) {
  CAvoidRoadsManager roads(
      {GetForLinksFolder(), GetCurrentMapName(), GetAvoidFilePath(), GetStdMsgParms(u"IDS_TOLL_ROADS")});
  roads.SetMap(&map);
  roads.Load();
  return roads;
}

}  // namespace wendomarix
