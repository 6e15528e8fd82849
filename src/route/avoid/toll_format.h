#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/os/bytes.h"

/// The toll-road file of a map: an unused word, two i32 fields and a bit-packed table of link numbers + 1, in which 0
/// stands for no link.
namespace wendomarix::toll_format {

inline constexpr std::size_t kEntryCount = 4;
inline constexpr std::size_t kBitsPerEntry = 8;
inline constexpr std::size_t kEntries = 12;

inline constexpr int kMaxBitsPerEntry = 24;

}  // namespace wendomarix::toll_format

namespace wendomarix {

/// The bytes of a toll-road file that lists these 0-based links. Gives nothing when one is too large for the format.
std::optional<Bytes> EncodeTollFile(std::span<const int> links);

}  // namespace wendomarix
