#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/os/path.h"

namespace wendomarix {

/// A card as phones write them: names, a telephone, an e-mail, a home address and a base64 photo folded into lines
/// of 75 bytes, so that the whole card takes about `card_bytes`. The photo's bytes follow from `seed`.
std::string CardWithPhoto(std::string_view last_name, std::string_view first_name, std::size_t card_bytes,
                          unsigned seed);

/// A last name of that many letters, in words of a few letters, beginning with "Aa" so that it sorts first.
std::string LongName(std::size_t letters);

/// Writes `count` cards of `card_bytes`, one a file, and one more card whose last name has `long_name_letters`.
void WriteSampleCards(const Path& folder, int count, std::size_t card_bytes, std::size_t long_name_letters);

}  // namespace wendomarix
