#pragma once

#include <random>

#include "platform/os/bytes.h"

namespace wendomarix {

/// Overwrites a few random bytes or words, and now and then cuts the end off.
Bytes Damage(Bytes bytes, std::mt19937& random);

}  // namespace wendomarix
