/*
 * Owns the one store of interface data and controls when it is filled and emptied.
 * LoadAllInterfaceData runs the loaders, then the steps that depend on what they left behind. The
 * loaders append to the tables, so FreeInterfaceData has to come before another load.
 */
#include "foundation/interface/package.h"

#include <utility>

#include "foundation/interface/fonts.h"
#include "foundation/interface/interface_data.h"

namespace wendomarix {
namespace {

/// Every package's sky picture is drawn to these places.
constexpr SatelliteGeometry kSatelliteGeometry = {.centre = {117, 94},
                                                  .positions = {{{24, 63},
                                                                 {60, 43},
                                                                 {108, 32},
                                                                 {155, 31},
                                                                 {192, 38},
                                                                 {221, 57},  //
                                                                 {212, 93},
                                                                 {175, 114},
                                                                 {130, 126},
                                                                 {80, 127},
                                                                 {41, 119},
                                                                 {13, 98}}}};

}  // namespace

InterfaceData& TheInterfaceData() {
  // Created on the first call and shared by the loaders, the fonts and the lookups.
  static InterfaceData data;
  return data;
}

void LoadAllInterfaceData() {
  LoadInterfaceData();
  LoadInterfaceStrings();
  LoadVoiceManeuversStrings();
  // Must follow LoadInterfaceData, since a "::S" line there would otherwise overwrite these
  // places. The fonts come last because they need the faces and sizes from the elements file.
  TheInterfaceData().satellites = kSatelliteGeometry;
  CreateAllApplicationFonts();
}

void FreeInterfaceData() {
  InterfaceData& data = TheInterfaceData();
  // A fresh object brings back the initial values, such as a control height of 20, and leaves the
  // tables, bitmaps and fonts empty. The two members that must survive are copied into it before
  // it replaces the old data.
  InterfaceData empty;
  empty.satellites = data.satellites;
  empty.voice_language_code = data.voice_language_code;
  data = std::move(empty);
}

}  // namespace wendomarix
