/*
 * Draws the pages of a scale in order and remembers in `next_ref_` where to go on.
 * `BuildLayerIndex` collects the casings of the roads beforehand, for day and night separately.
 * While the pages are drawn, these casings come just before the first road, and the normal passes
 * of a road leave them out. Each pass selects its tools first and then hands the page to the
 * painter for links or for other objects.
 */
#include "display/render/page_stage.h"

#include <algorithm>
#include <utility>

#include "display/labels/map_labels.h"
#include "display/render/link_painter.h"
#include "display/render/object_painter.h"
#include "display/render/style_tools.h"
#include "mapdb/map_list.h"

namespace wendomarix {
namespace {

constexpr std::size_t kMaxScalesWithCasings = 64;
constexpr std::size_t kCasingLimit = 512;

std::optional<int> CasingPass(const DrawStyle& style) {
  // A single enabled pass is no casing, since nothing is drawn over it. With passes 0 and 1
  // enabled the casing is pass 0.
  if (std::ranges::count(style.passes, true, &DrawStyle::Pass::enabled) < 2) return std::nullopt;
  return style.passes[0].enabled ? 0 : 1;
}

void DrawPass(DrawCall& call, const PageDesc& page, const DrawStyle& style, int pass, CERkMapLabels* labels) {
  SelectStyleTools(call, style, page, pass);
  if (page.HasLinkGeometry()) {
    LinkPainter(call, labels).DrawLinkPage(page);
  } else {
    ObjectPainter(call, page, style, pass, labels).DrawPage();
  }
}

void DrawPage(DrawCall& call, const PageDesc& page, const DrawStyle& style, CERkMapLabels* labels) {
  if (DrawsPictures(style, page)) {
    ObjectPainter(call, page, style, 0, labels).DrawPage();
    return;
  }
  for (int pass = 0; pass < std::ssize(style.passes); ++pass) {
    // A road's casing belongs to `DrawCasingsIfDue`; drawn here, it would cut across roads that
    // are already there.
    if (!style.passes[pass].enabled || (page.HasLinkGeometry() && pass == CasingPass(style))) continue;
    // Only the first pass that is drawn leaves anchors.
    DrawPass(call, page, style, pass, std::exchange(labels, nullptr));
  }
}

}  // namespace

void PageStage::BuildLayerIndex(const MapList& map) {
  scales_.clear();
  if (map.Scales().size() > kMaxScalesWithCasings) return;
  std::size_t total = 0;
  for (const ScaleRecord& scale : map.Scales()) {
    const auto& casings = scales_.emplace_back(FindCasings(map, scale)).casings;
    total += casings.day.size() + casings.night.size();
  }
  // Day and night count together, so 300 and 212 reach the limit. An empty list turns casings off
  // for the whole map.
  if (total >= kCasingLimit) scales_.clear();
}

PageStage::ScaleCasings PageStage::FindCasings(const MapList& map, const ScaleRecord& scale) {
  ScaleCasings found;
  for (std::size_t i = 0; i < scale.page_refs.size(); ++i) {
    const PageRef& ref = scale.page_refs[i];
    if (!ref.draw_style) continue;
    const PageDesc& page = map.Pages()[map.FindPageByCode(ref.page_code)];
    if (!page.HasLinkGeometry()) continue;
    if (!found.first_road_ref) found.first_road_ref = i;
    const auto& [day, night] = *ref.draw_style;
    // These pointers lead into the map's own pages and styles, so the index must be built again
    // whenever the map changes.
    if (const auto pass = CasingPass(day)) found.casings.day.push_back({&page, &day, *pass});
    if (const auto pass = CasingPass(night)) found.casings.night.push_back({&page, &night, *pass});
  }
  return found;
}

void PageStage::DrawPages(DrawCall& call, CERkMapLabels& labels) {
  const std::vector<PageRef>& refs = call.map.Scales()[call.view.level.map_scale_index].page_refs;
  for (; next_ref_ < refs.size() && !call.Suspend(); ++next_ref_) {
    const PageRef& ref = refs[next_ref_];
    if (!ref.draw_style) continue;
    call.changed = true;
    // Comes after the time check and before `next_ref_` moves on, so a picture that is suspended
    // at its first road still gets its casings exactly once.
    DrawCasingsIfDue(call);

    const PageDesc& page = call.map.Pages()[call.map.FindPageByCode(ref.page_code)];
    // The order matters: the page becomes current in `labels` even if the reference has no label
    // style.
    const bool labelled = page.has_labels && labels.SetCurrentPage(page.code) && ref.label_style;
    DrawPage(call, page, call.view.Choose(*ref.draw_style), labelled ? &labels : nullptr);
  }
}

void PageStage::DrawCasingsIfDue(DrawCall& call) const {
  if (scales_.empty()) return;
  const ScaleCasings& scale = scales_[call.view.level.map_scale_index];
  // A scale without roads has no value here, which equals no index, so nothing is drawn.
  if (next_ref_ != scale.first_road_ref) return;
  for (const Casing& casing : call.view.Choose(scale.casings)) {
    DrawPass(call, *casing.page, *casing.style, casing.pass, nullptr);
  }
}

}  // namespace wendomarix
