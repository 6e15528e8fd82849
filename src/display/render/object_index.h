#pragma once

#include <vector>

#include "display/view/picture_view.h"
#include "mapdb/links/link_grid.h"
#include "mapdb/map_page.h"

namespace wendomarix {

/// The runs of objects of a point, line or area page that may show in the picture: what the page's cell index lists
/// for the picture's window, else the whole page. An object that lies in several cells comes once for each.
std::vector<IndexRange> FindObjectsInView(const PageDesc& page, const PictureView& view);

}  // namespace wendomarix
