/*
 * Turns the stored texts of a POI file into `Text`. `DecodePoiName` asks a `CharacterStream` for
 * one character after another, and the stream walks the dictionary's tree bit by bit whenever its
 * current fragment is used up. `GetLocalizedText` reads plain zero-terminated entries and needs no
 * dictionary.
 */
#include "mapdb/poi/poi_names.h"

#include "mapdb/format/poi_format.h"
#include "mapdb/packed_table.h"

namespace wendomarix {
namespace {

using namespace poi_format;

/// A tree has no more nodes than this, so a longer walk without a character is going round in circles.
constexpr int kMaxIdleSteps = 1 << 16;
constexpr int kByteBits = 8;

/// Gives the characters that a bit stream stands for.
class CharacterStream {
 public:
  CharacterStream(const PoiDictionary& dictionary, ByteView bits) : dictionary_(dictionary), bits_(bits) {}

  // `fragment_` holds what is left of the last leaf, so several calls can pass without a bit being
  // read.
  std::optional<char> Next() {
    if (fragment_.empty() && !FindFragment()) return std::nullopt;
    const char character = fragment_.front();
    fragment_.remove_prefix(1);
    return character;
  }

 private:
  // Walks from the root, node 0, to a leaf, using one bit for each inner node. An empty leaf sends
  // the walk back to the root. If the root itself is such a leaf, no bits are used and only the
  // step limit ends the loop.
  bool FindFragment() {
    std::size_t index = 0;
    for (int step = 0; step < kMaxIdleSteps; ++step) {
      const ByteView node = dictionary_.tree.Sub(index * tree_node::kSize, tree_node::kSize);
      if (node.IsEmpty()) return false;
      if (const int position = node.U16(tree_node::kFragment); position != 0) {
        fragment_ = dictionary_.fragments.CString(position - 1);
        if (!fragment_.empty()) return true;
        index = 0;
      } else {
        // Checked before the bit is read: with two bytes, bit 16 is already past the end.
        if (bit_ / kByteBits >= bits_.Size()) return false;
        index = node.U16(TestBit(bit_++, bits_) ? tree_node::kOneChild : tree_node::kZeroChild);
      }
    }
    return false;
  }

  const PoiDictionary& dictionary_;
  ByteView bits_;
  std::int64_t bit_ = 0;
  std::string_view fragment_;
};

}  // namespace

std::optional<PoiNameRecord> DecodePoiName(const PoiDictionary& dictionary, ByteView bits) {
  CharacterStream stream(dictionary, bits);
  const std::optional<char> count = stream.Next();
  if (!count) return std::nullopt;
  // Cast to unsigned first, because a count above 127 could be negative as a char.
  const std::size_t field_count = static_cast<std::uint8_t>(*count) + name_record::kFieldsBeyondCount;

  std::vector<Text> fields;
  std::string field;
  // The count byte and the terminating zero belong to the size.
  for (std::size_t size = 2; fields.size() < field_count; ++size) {
    const std::optional<char> character = stream.Next();
    // The size limit also ends a record whose tree gives characters without using bits.
    if (!character || size == name_record::kMaxSize) return std::nullopt;
    if (*character == name_record::kFieldEnd) {
      // Converted only once the field is complete, since a multi-byte character may be spread over
      // two fragments.
      fields.push_back(MultiByteToCString(field));
      field.clear();
    } else {
      field += *character;
    }
  }
  // Detail, address and prefix come last, in this order, and the fields before them are names. A
  // count of 3 therefore leaves 2 names.
  const auto texts = fields.end() - (name_record::kFieldsBeyondCount + 1);
  return PoiNameRecord{{fields.begin(), texts}, texts[0], texts[1], texts[2]};
}

Text GetLocalizedText(ByteView bytes, std::string_view language) {
  std::optional<std::string_view> fallback;
  // Each entry is a language code directly followed by its text. One too short for a code ends the
  // list.
  for (std::string_view entry; (entry = bytes.CString(0)).size() >= kLanguageCodeSize;
       bytes = bytes.From(entry.size() + 1)) {
    const std::string_view code = entry.substr(0, kLanguageCodeSize);
    const std::string_view text = entry.substr(kLanguageCodeSize);
    if (code == language) return MultiByteToCString(text);
    // The first entry is kept until one in the default language replaces it: for "GERHaus",
    // "ENGHouse" and a wish for "FRA" the result is "House".
    if (!fallback || code == kDefaultLanguage) fallback = text;
  }
  return MultiByteToCString(fallback.value_or(""));
}

}  // namespace wendomarix
