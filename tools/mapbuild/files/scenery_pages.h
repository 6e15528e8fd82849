#pragma once

#include <vector>

#include "mapbuild/content/area_centres.h"
#include "mapbuild/content/scenery.h"
#include "mapbuild/files/names.h"
#include "mapbuild/files/page.h"

namespace wendomarix::mapbuild {

/// The side of a cell of the line and area pages' indexes, and of the tiles into which large features are cut.
inline constexpr int kIndexCellDots = 4096;

/// The pages of the lines and areas: exact and indexed for near views, generalised for far ones.
std::vector<Page> MakeFeaturePages(const Scenery& scenery, NamePool& pool);

/// The point pages of one layer of names. The places that are cities go on a city page, the rest on another.
std::vector<Page> MakeLabelPages(Layer layer, const std::vector<Scenery::Label>& labels, const SortedNames& cities,
                                 NamePool& pool);

/// A city or zip page that is never drawn: it only holds centres.
Page MakeCentrePage(map_format::PageKind kind, const std::vector<AreaCentre>& centres);

}  // namespace wendomarix::mapbuild
