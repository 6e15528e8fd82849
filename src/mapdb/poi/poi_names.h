#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/bytes.h"
#include "platform/os/text.h"

namespace wendomarix {

/// The code in which a POI file stores its name records: a binary tree whose leaves are fragments of text.
struct PoiDictionary {
  ByteView tree;
  ByteView fragments;
};

struct PoiNameRecord {
  std::vector<Text> names;
  Text detail;
  Text address;         ///< A complete line.
  Text address_prefix;  ///< Goes in front of the street's name when there is no address.
};

/// Decodes the record at the start of `bits`. Nothing when it leaves the file, grows too long or never ends.
std::optional<PoiNameRecord> DecodePoiName(const PoiDictionary& dictionary, ByteView bits);

/// Of the localized text at the start of `bytes`, the entry in `language`, else the last in English, else the first.
Text GetLocalizedText(ByteView bytes, std::string_view language);

}  // namespace wendomarix
