/*
 * Builds the file of lookup tables that ties names, cities, zips and areas to the links of the
 * map. `EncodeTabFile` reserves a header, encodes the street streams and passes one `TableWriter`
 * to the writing functions; each table goes to the end of the shared buffer, and its descriptor is
 * filled in further up. Ids, areas, links and records count from 1, so that 0 can mean none. The
 * map's pages must be finished first, because centre points and link ranges are read from them.
 */
#include "mapbuild/files/tab_file.h"

#include <map>

#include "mapbuild/files/encoding.h"
#include "mapdb/format/tab_format.h"

namespace wendomarix::mapbuild {
namespace {

using namespace tab_format;
using Values = std::vector<std::uint32_t>;

/// Appends tables to the file and fills in their descriptors.
class TableWriter {
 public:
  explicit TableWriter(ByteWriter& out) : out_(out) {}

  // The count is in entries, not bytes: three packed values count as 3 at any width. The form
  // without a count suits tables of single bytes, where both agree.
  void Raw(size_t descriptor, ByteView bytes, size_t count) {
    AppendTable(out_, descriptor + block::kOffset, bytes);
    out_.At(descriptor + block::kCount).U32(count);
  }
  void Raw(size_t descriptor, ByteView bytes) { Raw(descriptor, bytes, bytes.Size()); }

  void Words(size_t descriptor, const Values& values) {
    ByteWriter words;
    for (const std::uint32_t value : values) words.U32(value);
    Raw(descriptor, words.View(), values.size());
  }

  // One width serves the whole table and is kept in its descriptor, since entries cannot be found
  // without it.
  void Packed(size_t descriptor, const Values& values) {
    const PackedValues packed = Pack(values, "streets and addresses");
    Raw(descriptor, packed.bytes, values.size());
    out_.At(descriptor + block::kWidth).U32(packed.width);
  }

 private:
  ByteWriter& out_;
};

/// Where the centre point of each city or zip lies; zeros for one that is located by its streets.
struct Centres {
  explicit Centres(size_t count) : pages(count), records(count) {}

  Values page_codes;
  // Positions in `page_codes` from 1, not page codes themselves.
  Values pages;
  Values records;
};

/// Of several places with one name, the greatest is on the latest page and wins.
Centres FindCentres(std::span<const Page> pages, map_format::PageKind kind, size_t count) {
  Centres centres(count);
  for (size_t index = 0; index < pages.size(); ++index) {
    const Page& page = pages[index];
    if (page.kind != kind) continue;
    centres.page_codes.push_back(PageCode(index));
    for (std::uint32_t i = 0; i < page.object_count; ++i) {
      const std::uint16_t low = ByteView(page.names_low).U16(i * map_format::object_name::kLowSize);
      // The name's id is split over two arrays. If the third object on the second page of this
      // kind has id 4, `pages[3]` becomes 2 and `records[3]` becomes 3.
      const std::uint32_t city = map_format::MakeLong24(page.names_high[i], low);
      centres.pages[city - 1] = centres.page_codes.size();
      centres.records[city - 1] = i + 1;
    }
  }
  return centres;
}

void WritePlaces(TableWriter& tables, const PlaceBlocks& blocks, const SortedNames& names,
                 const std::vector<Values>& streets, const Centres& centres) {
  Values counts, firsts, list;
  // All lists are joined into one, with a count and a first position for each id. Lists {7, 9}, {}
  // and {7} give counts 2, 0, 1 and firsts 1, 0, 3.
  for (const Values& own : streets) {
    counts.push_back(own.size());
    firsts.push_back(own.empty() ? 0 : list.size() + 1);
    list.insert(list.end(), own.begin(), own.end());
  }
  tables.Packed(blocks.names, names.Positions());
  tables.Packed(blocks.street_counts, counts);
  tables.Packed(blocks.first_streets, firsts);
  tables.Packed(blocks.street_list, list);
  tables.Packed(blocks.centre_pages, centres.pages);
  tables.Packed(blocks.centre_records, centres.records);
  tables.Words(blocks.page_numbers, centres.page_codes);
}

void WriteAreas(TableWriter& tables, const PlaceBlocks& blocks, std::span<const AddressArea> areas,
                SideIds AddressArea::*ids) {
  // Row n holds area number n, which the street streams refer to, so the order of `areas` must
  // stay as it is.
  Values left, right;
  for (const AddressArea& area : areas) {
    left.push_back((area.*ids)[0]);
    right.push_back((area.*ids)[1]);
  }
  tables.Packed(blocks.area_side1, left);
  tables.Packed(blocks.area_side2, right);
}

/// `kStreetStreamHigh` keeps its width of 0, which selects the wide layout.
void WriteStreets(TableWriter& tables, const SortedNames& names, const StreetStreams& streams) {
  tables.Packed(kStreetNames, names.Positions());
  tables.Packed(kStreetPartIndexes, Values(names.Count()));
  tables.Packed(kStreetFirstAreas, streams.first_areas);
  // One entry more than there are streets, so each stream ends where the next starts: streams of
  // 3, 0 and 9 bytes give 0, 3, 3, 12.
  tables.Words(kStreetStreamLow, streams.starts);
  tables.Raw(kStreetStreams, streams.bytes);
  tables.Packed(kLinkHouseBits, streams.house_bits);
  tables.Raw(kHouseSide1Flags, streams.range_flags[0]);
  tables.Raw(kHouseSide2Flags, streams.range_flags[1]);
}

// A link's value is a street id up to `streets.Count()`, and above that a pair of name and number.
// With 100 streets the first pair gets 101, and all links with the same pair share it.
void WriteLinkNames(TableWriter& tables, const LinkNetwork& network, const SortedNames& streets) {
  Values values, firsts, seconds;
  std::map<std::array<std::uint32_t, 2>, std::uint32_t> pair_values;
  for (const Link& link : network.links) {
    const auto [name, number] = StreetIdsOf(network.RoadOf(link), streets);
    if (number == 0) {
      values.push_back(name);
      continue;
    }
    const auto [pair, is_new] = pair_values.try_emplace({name, number}, streets.Count() + firsts.size() + 1);
    if (is_new) firsts.push_back(name), seconds.push_back(number);
    values.push_back(pair->second);
  }
  tables.Packed(kLinkNameValues, values);
  tables.Packed(kLinkPairFirst, firsts);
  tables.Packed(kLinkPairSecond, seconds);
}

void WriteLinkPages(TableWriter& tables, std::span<const Page> pages) {
  Values codes, firsts, lasts;
  // Link pages must come first and in link order, as the loop stops at the first page of another
  // kind. Pages with 3 and 5 links cover links 1 to 3 and 4 to 8.
  for (size_t i = 0; i < pages.size() && pages[i].kind == map_format::PageKind::kLinks; ++i) {
    const std::uint32_t before = lasts.empty() ? 0 : lasts.back();
    codes.push_back(PageCode(i));
    firsts.push_back(before + 1);
    lasts.push_back(before + pages[i].object_count);
  }
  tables.Words(kLinkPageNumbers, codes);
  tables.Words(kLinkPageFirstLinks, firsts);
  tables.Words(kLinkPageLastLinks, lasts);
}

void WriteSpecialLinks(TableWriter& tables, std::span<const SpecialLink> special_links) {
  Values links, names;
  for (const SpecialLink& special : special_links) {
    links.push_back(special.link + 1);
    names.push_back(special.name);
  }
  tables.Packed(kSpecialLinks, links);
  tables.Packed(kSpecialLinkNames, names);
}

}  // namespace

Bytes EncodeTabFile(const LinkNetwork& network, const Addresses& addresses, const AddressIds& ids,
                    std::span<const SpecialLink> special_links, std::span<const Page> pages, const NamePool& pool,
                    ByteView identity) {
  ByteWriter out(header::kSize);
  out.At(header::kMagic).Chars(kMagic).At(header::kMapVersion).U32(map_format::kVersion);
  out.At(header::kIdentity).Raw(identity).At(header::kVersion).U32(kVersion);
  out.At(header::kPageCount).U32(pages.size()).At(header::kCodePage).U32(pool.CodePage());

  // Needed before any place is written, because it also collects the streets of each city and zip.
  const StreetStreams streams = EncodeStreetStreams(network, addresses, ids);
  TableWriter tables(out);
  tables.Raw(kNamePool, ByteView(pool.Texts()));
  WritePlaces(tables, kCities, ids.cities, streams.city_streets,
              FindCentres(pages, map_format::PageKind::kCities, ids.cities.Count()));
  WritePlaces(tables, kZips, ids.zips, streams.zip_streets,
              FindCentres(pages, map_format::PageKind::kZips, ids.zips.Count()));
  WriteAreas(tables, kCities, streams.areas, &AddressArea::cities);
  WriteAreas(tables, kZips, streams.areas, &AddressArea::zips);
  WriteStreets(tables, ids.streets, streams);
  WriteLinkNames(tables, network, ids.streets);
  WriteLinkPages(tables, pages);
  WriteSpecialLinks(tables, special_links);
  // Must stay last: the file size in the header depends on all the tables.
  return FinishFile(out, kMagic, header::kFileSize);
}

}  // namespace wendomarix::mapbuild
