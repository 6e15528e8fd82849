/*
 * Encodes the geometry of one page's links so that those near a place can be found through a grid.
 * `SortIntoCells` brings links into the order of their slots, and `EncodeLinkBlock` works out the
 * same slots again and writes groups of records with their offsets and, for gridded links, the
 * grid's tables. The tables describe stretches of consecutive links, so encoding links that were
 * not sorted first would give a wrong grid.
 */
#include "mapbuild/files/link_block.h"

#include <algorithm>
#include <functional>
#include <map>

#include "mapbuild/files/encoding.h"
#include "mapbuild/runs.h"
#include "mapbuild/source/projected_source.h"
#include "mapdb/format/link_format.h"
#include "mapdb/format/map_format.h"

namespace wendomarix::mapbuild {
namespace {

using namespace map_format;

// A cell's entry stores the length of each run in one byte.
constexpr int kMaxRunLength = 255;
/// Keeps the cells of a group within their 16-bit count.
constexpr size_t kMaxGroupLinks = 0xFFFF;

/// Where a link stands in its page.
struct Slot {
  bool is_absolute = false;  ///< Outside the grid: every query looks at it.
  int cell_y = 0;
  int cell_x = 0;
  LinkRun run = LinkRun::kInside;

  // Compares the members in the order they are declared, which gives the order of the links in the
  // file: absolute ones last, the others by row, column and run.
  auto operator<=>(const Slot&) const = default;
};

/// A link belongs to the cell of its first point, and may reach into one of that cell's four neighbours.
Slot SlotOf(const Link& link) {
  Slot slot{.cell_y = link.points.front().y >> kGridShift, .cell_x = link.points.front().x >> kGridShift};
  const DotBox box = BoxOf(link.points);
  // How many cells the link's box extends past its own on each side. None is negative, since the
  // first point lies within the box.
  const std::pair<LinkRun, int> reaches[] = {{LinkRun::kSouth, slot.cell_y - (box.min_y >> kGridShift)},
                                             {LinkRun::kEast, (box.max_x >> kGridShift) - slot.cell_x},
                                             {LinkRun::kNorth, (box.max_y >> kGridShift) - slot.cell_y},
                                             {LinkRun::kWest, slot.cell_x - (box.min_x >> kGridShift)}};
  for (const auto& [run, cells] : reaches) {
    if (cells == 0) continue;
    // A link that reaches two cells away, or into two neighbours as around a corner, fits no run.
    if (cells > 1 || slot.run != LinkRun::kInside) return {.is_absolute = true};
    slot.run = run;
  }
  return slot;
}

/// Sorting links by their slots leaves every slot as it is, since the links that overflow a run go to the end.
std::vector<Slot> SlotsOf(std::span<const Link> links) {
  std::vector<Slot> slots;
  std::map<Slot, int> run_lengths;
  for (const Link& link : links) {
    const Slot slot = SlotOf(link);
    // The 256th link of a run overflows. After a stable sort it stands behind the 255 that stayed,
    // so a second count picks the same links. Links inside their cell have no stored length and no
    // such limit.
    const bool overflows = slot.run != LinkRun::kInside && ++run_lengths[slot] > kMaxRunLength;
    slots.push_back(overflows ? Slot{.is_absolute = true} : slot);
  }
  return slots;
}

Bytes EncodeRecord(const Link& link, const Slot& slot) {
  const DotPoint first = link.points.front();
  const DotBox box = BoxOf(link.points);
  ByteWriter out(slot.is_absolute ? absolute_link::kSteps : indexed_link::kSteps);
  if (slot.is_absolute) {
    PutPointRecord(out, absolute_link::kFirstPoint, first);
    // The ranges borrow the form of a point, with the least value in the place of x and the
    // greatest in that of y.
    PutPointRecord(out, absolute_link::kXRange, {box.min_x, box.max_x});
    PutPointRecord(out, absolute_link::kYRange, {box.min_y, box.max_y});
  } else {
    out.At(gridded_link::kX).U16(first.x - (slot.cell_x << kGridShift));
    out.At(gridded_link::kY).U16(first.y - (slot.cell_y << kGridShift));
    // The box is kept as distances in squares of 256 dots from the first point's square. With the
    // first x at 1000, in square 3, a box from 700 to 1100 gives 1 to the left and 2 to the right,
    // which covers 512 to 1280.
    out.At(indexed_link::kLeft).U8(first.x / kCoarseDots - box.min_x / kCoarseDots);
    out.At(indexed_link::kRight).U8(CoarseCeiling(box.max_x) - first.x / kCoarseDots);
    out.At(indexed_link::kDown).U8(first.y / kCoarseDots - box.min_y / kCoarseDots);
    out.At(indexed_link::kUp).U8(CoarseCeiling(box.max_y) - first.y / kCoarseDots);
  }
  Append(out, EncodeSteps(first, link.points));
  return out.Take();
}

// Consecutive links that share a descriptor. `Accepts` looks at the first slot, so a new group
// must receive its first link before it is asked.
struct Group {
  bool Accepts(const Slot& slot, const Bytes& record) const {
    return slot.is_absolute == slots.front().is_absolute && slots.size() < kMaxGroupLinks &&
           records.Size() + record.size() <= kMax24Bits;
  }

  std::vector<Slot> slots;
  ByteWriter records;
  SplitTable offsets;
};

/// Appends the two tables of the grid, each with its closing entry, and notes them in the descriptor at `desc`.
void AppendGrid(ByteWriter& out, size_t desc, std::span<const Slot> slots) {
  ByteWriter rows, cells;
  size_t cell_count = 0, link_count = 0;
  const auto add_row = [&](int cell_y) {
    // A row notes how many cells came before it, which is the index of its first cell.
    const size_t at = AppendRecord(rows, grid_entry::kSize);
    rows.At(at + grid_entry::kCellY).U8(cell_y);
    PutSplit(rows, at + grid_entry::kFirstCellLow, at + grid_entry::kFirstCellHigh, cell_count, "cells");
  };
  const auto add_cell = [&](const Slot& cell, std::span<const Slot> members) {
    const size_t at = AppendRecord(cells, xindex_entry::kSize);
    cells.At(at + xindex_entry::kCellX).U8(cell.cell_x).At(at + xindex_entry::kCellY).U8(cell.cell_y);
    // The last `At` leaves the writer at the run lengths, and the four bytes follow in this order.
    // Links inside the cell get no count: they are what remains up to the next cell's first link.
    cells.At(at + xindex_entry::kFirstLinkLow).U16(link_count).At(at + xindex_entry::kRunLengths);
    for (const LinkRun run : {LinkRun::kSouth, LinkRun::kEast, LinkRun::kNorth, LinkRun::kWest}) {
      cells.U8(std::ranges::count(members, run, &Slot::run));
    }
  };
  const auto row_runs = Runs(slots, std::mem_fn(&Slot::cell_y));
  for (const auto row : row_runs) {
    add_row(row.front().cell_y);
    for (const auto cell : Runs(row, std::mem_fn(&Slot::cell_x))) {
      add_cell(cell.front(), cell);
      ++cell_count;
      link_count += cell.size();
    }
  }
  // The closing entries carry the totals, so the last row and cell find their end as the others
  // do. The counts below leave them out.
  add_row(0);
  add_cell({}, {});

  out.At(desc + link_desc::kGridCount).U16(row_runs.size()).At(desc + link_desc::kXIndexCount).U16(cell_count);
  AppendTable(out, desc + link_desc::kGrid, rows.View());
  AppendTable(out, desc + link_desc::kXIndex, cells.View());
}

}  // namespace

void SortIntoCells(std::span<Link> links) {
  // The slots must be known before the links are moved from.
  const std::vector<Slot> slots = SlotsOf(links);
  std::vector<std::pair<Slot, Link>> sorted;
  for (size_t i = 0; i < links.size(); ++i) sorted.emplace_back(slots[i], std::move(links[i]));
  // Compares slots alone; links of equal slots keep their order, on which the overflow of runs
  // depends.
  std::ranges::stable_sort(sorted, {}, &std::pair<Slot, Link>::first);
  for (size_t i = 0; i < links.size(); ++i) links[i] = std::move(sorted[i].second);
}

Bytes EncodeLinkBlock(std::span<const Link> links) {
  const std::vector<Slot> slots = SlotsOf(links);
  std::vector<Group> groups;
  for (size_t i = 0; i < links.size(); ++i) {
    const Bytes record = EncodeRecord(links[i], slots[i]);
    // A full group may end in the middle of a cell. The next one then begins with the rest of it,
    // and each grid counts just its own links.
    if (groups.empty() || !groups.back().Accepts(slots[i], record)) groups.emplace_back();
    groups.back().slots.push_back(slots[i]);
    groups.back().offsets.Add(Append(groups.back().records, record), "points in a road");
  }

  // Reserves one descriptor more than there are groups. The closing one receives the total number
  // of links, which ends the last group.
  ByteWriter out(link_block::kGroups + (groups.size() + 1) * link_desc::kSize);
  out.At(link_block::kGroupCount).U32(groups.size());
  size_t desc = link_block::kGroups, first_link = 0;
  for (Group& group : groups) {
    const bool is_absolute = group.slots.front().is_absolute;
    out.At(desc + link_desc::kEncoding).U32(is_absolute ? kAbsoluteEncoding : kIndexedEncoding);
    out.At(desc + link_desc::kFirstLink).U32(first_link);
    if (!is_absolute) AppendGrid(out, desc, group.slots);
    // One offset more than there are links: records of 20 and 30 bytes give 0, 20 and 50, so a
    // record's length is the difference of two neighbours.
    group.offsets.Add(group.records.Size(), "points in a road");
    AppendTable(out, desc + link_desc::kPointData, group.records.View());
    AppendTable(out, desc + link_desc::kOffsetsLow, group.offsets.low.View());
    AppendTable(out, desc + link_desc::kOffsetsHigh, group.offsets.high.View());
    desc += link_desc::kSize;
    first_link += group.slots.size();
  }
  out.At(desc + link_desc::kFirstLink).U32(first_link);
  return out.Take();
}

}  // namespace wendomarix::mapbuild
