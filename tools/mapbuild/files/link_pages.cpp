/*
 * Divides the network's links into pages by routability, level and road class, and numbers the
 * links to match. `NumberLinks` has to run first, because `MakeLinkPages` takes neighbouring links
 * of equal key as a page and counts up their indices. Pages of the larger roads also get
 * simplified chains with names for the view from afar. At the end, the number of pages with labels
 * is limited.
 */
#include "mapbuild/files/link_pages.h"

#include <algorithm>
#include <tuple>

#include "mapbuild/files/encoding.h"
#include "mapbuild/files/link_block.h"
#include "mapbuild/roads/chains.h"
#include "mapbuild/runs.h"

namespace wendomarix::mapbuild {
namespace {

/// The display has label space for 25 pages, and the scenery takes some.
constexpr size_t kMaxLabelledRoadPages = 14;

/// Steps of 32 dots, which the display takes from `kFarZoom` on.
constexpr int kSimplifiedShift = 5;
constexpr double kSimplifiedToleranceDots = 20;
// Makes 32 units of 32 dots, well within a signed byte.
constexpr int kSimplifiedMaxStep = 1024;
/// A simplified record has one label, so a long road is several records.
constexpr size_t kMaxSimplifiedChainLinks = 64;

// Sorting and cutting into pages must use this same key. False sorts before true, hence the
// negation that puts routable links first.
auto PageKey(const LinkNetwork& network, const Link& link) {
  return std::tuple(!link.is_routable, link.level, network.RoadOf(link).road_class);
}

/// From afar, a road is known by its number.
std::string_view FarName(const Road& road) { return road.number.empty() ? road.name : road.number; }

void AddSimplifiedRecord(Page& page, ByteWriter& out, const Polyline& points, std::uint32_t name) {
  namespace record = map_format::simplified_link;
  constexpr int kFineUnit = 1 << record::kFineShift;
  // The header keeps the start in fine units only. The steps set out from this rounded start, so
  // the first of them makes up for what was cut off.
  const DotPoint start{points.front().x / kFineUnit * kFineUnit, points.front().y / kFineUnit * kFineUnit};
  const Bytes steps =
      EncodeSteps(start, Simplified(points, kSimplifiedToleranceDots), kSimplifiedShift, kSimplifiedMaxStep);
  // A piece too short for a single step gets no record.
  if (steps.empty()) return;
  const auto fine = [](int dot) { return dot % map_format::kCoarseDots / kFineUnit; };

  const size_t at = AppendRecord(out, record::kHeaderSize);
  out.At(at + record::kDeltaCount).U16(Fit<std::uint16_t>(steps.size() / map_format::kDeltaSize, "points in a road"));
  // The box is that of the full line, not of the simplified one.
  PutCoarseBox(out, at + record::kBox, BoxOf(points));
  out.At(at + record::kCoarseX).U16(start.x / map_format::kCoarseDots);
  out.At(at + record::kCoarseY).U16(start.y / map_format::kCoarseDots);
  out.At(at + record::kFine).U8(fine(start.x) << record::kFineShift | fine(start.y));
  PutSplit(out, at + record::kNameLow, at + record::kNameHigh, name, "names");
  Append(out, steps);
  page.NoteSteps(steps);
  ++page.simplified_count;
}

/// Strings the page's links together by name, through junctions with other pages' roads.
void AddSimplifiedLinks(Page& page, const LinkNetwork& network, int first_link, NamePool& pool) {
  // Takes the page's own links only, so its `object_count` must be set by now.
  std::vector<Arc> arcs;
  for (int link = first_link; link < first_link + static_cast<int>(page.object_count); ++link)
    network.AddArcs(link, arcs);
  // Stretches with the same number but different street names still make one chain.
  const auto share_name = [&](const Link& a, const Link& b) {
    return FarName(network.RoadOf(a)) == FarName(network.RoadOf(b));
  };
  ByteWriter out;
  for (const Chain& chain : FindChains(network, arcs, share_name)) {
    // The first link's name holds for the whole chain, since only links that share it were joined.
    const std::uint32_t name = pool.Add(FarName(network.RoadOf(chain.front().link)));
    // A chain of 150 links becomes pieces of 64, 64 and 22, each with the same name.
    for (size_t first = 0; first < chain.size(); first += kMaxSimplifiedChainLinks) {
      const auto piece = std::span(chain).subspan(first, std::min(kMaxSimplifiedChainLinks, chain.size() - first));
      AddSimplifiedRecord(page, out, PointsOf(network, piece), name);
    }
  }
  page.simplified_shift = kSimplifiedShift;
  page.simplified_data = out.Take();
}

// The first link stands for the whole page in class and routability, so the range must be exactly
// one run of equal keys.
Page MakeLinkPage(const LinkNetwork& network, int first_link, int count, NamePool& pool) {
  const std::span<const Link> links = std::span(network.links).subspan(first_link, count);
  const RoadClass road_class = network.RoadOf(first_link).road_class;
  Page page{.kind = map_format::PageKind::kLinks,
            .object_type = map_format::ObjectType::kLinks,
            .roads_sign = links.front().is_routable ? map_format::kRoutableRoads : map_format::kOtherRoads,
            .looks = LooksOf(road_class),
            .drawing_order = DrawingOrder(road_class),
            .object_count = static_cast<std::uint32_t>(count),
            .data = EncodeLinkBlock(links)};
  // Counts the points after long steps are split, as `EncodeSteps` does, and not those of the
  // source.
  for (const Link& link : links) page.max_points = std::max(page.max_points, WithShortSteps(link.points).size());
  if (road_class <= RoadClass::kSecondary) AddSimplifiedLinks(page, network, first_link, pool);
  return page;
}

/// Small leftover pages give up their labels first.
void LimitLabelledPages(std::vector<Page>& pages) {
  // Sorting pointers leaves the pages in the order of their links. They stay valid because no page
  // is added any more.
  std::vector<Page*> labelled;
  for (Page& page : pages) {
    if (page.HasLabels()) labelled.push_back(&page);
  }
  // The largest pages come first, and those after the fourteenth lose their labels. Pages of equal
  // size keep their order.
  std::ranges::stable_sort(labelled, std::greater(), &Page::object_count);
  for (size_t i = kMaxLabelledRoadPages; i < labelled.size(); ++i) labelled[i]->DropLabels();
}

}  // namespace

// Brings equal keys together first, then sorts each page by the grid. This moves links only within
// their page, so the order by level that the routing files need is kept.
void NumberLinks(LinkNetwork& network) {
  std::ranges::stable_sort(network.links, {}, [&](const Link& link) { return PageKey(network, link); });
  for (const std::span<Link> page :
       Runs(std::span(network.links), [&](const Link& link) { return PageKey(network, link); })) {
    SortIntoCells(page);
  }
}

std::vector<Page> MakeLinkPages(const LinkNetwork& network, NamePool& pool) {
  std::vector<Page> pages;
  int first_link = 0;
  for (const auto links : Runs(std::span(network.links), [&](const Link& link) { return PageKey(network, link); })) {
    pages.push_back(MakeLinkPage(network, first_link, static_cast<int>(links.size()), pool));
    // Runs follow one another without gaps, so the sum of their sizes is the number of the next
    // page's first link.
    first_link += static_cast<int>(links.size());
  }
  LimitLabelledPages(pages);
  return pages;
}

}  // namespace wendomarix::mapbuild
