#include "mapbuild/files/identity.h"

#include <bit>

#include "mapdb/format/map_format.h"

namespace wendomarix::mapbuild {
namespace {

/// FNV-1a over words, with the high half folded back so that every bit of the input counts.
class Hash {
 public:
  void Add(std::uint64_t word) {
    value_ = (value_ ^ word) * kPrime;
    value_ ^= value_ >> 32;
  }
  template <typename Sequence>
  void AddAll(const Sequence& values) {
    Add(values.size());
    for (const auto value : values) Add(static_cast<std::make_unsigned_t<decltype(value)>>(value));
  }
  std::uint64_t Value() const { return value_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001B3;
  std::uint64_t value_ = 0xCBF29CE484222325;
};

}  // namespace

Bytes IdentityOf(const SourceData& source, const BuildOptions& options) {
  Hash hash;
  hash.AddAll(options.title);
  hash.AddAll(std::initializer_list<int>{static_cast<int>(options.driving_side), options.code_page,
                                         options.with_backbone, options.keep_as_drawn});
  // Maps made without the option keep the identity that they had before it was added.
  if (options.address_order != AddressOrder::kOfRegion) hash.Add(static_cast<int>(options.address_order));
  for (const GeoPoint node : source.nodes) {
    hash.Add(std::bit_cast<std::uint64_t>(node.longitude));
    hash.Add(std::bit_cast<std::uint64_t>(node.latitude));
  }
  for (const auto& [node, tags] : source.tagged_nodes) {
    hash.Add(node);
    hash.AddAll(tags.Bytes());
  }
  for (const SourceData::Way& way : source.ways) {
    hash.AddAll(way.nodes);
    hash.AddAll(way.tags.Bytes());
  }
  for (const SourceData::Multipolygon& area : source.multipolygons) {
    hash.AddAll(area.outer_ways);
    hash.AddAll(area.inner_ways);
    hash.AddAll(area.tags.Bytes());
  }
  return ByteWriter(map_format::header::kIdentitySize).U64(hash.Value()).Take();
}

}  // namespace wendomarix::mapbuild
