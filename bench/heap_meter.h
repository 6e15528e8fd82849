#pragma once

#include <cstddef>

namespace wendomarix::bench {

/// The bytes that the program holds on its heap now.
std::size_t HeapBytes();

/// The most that it held since the last call, and from now on the count starts at what it holds.
std::size_t TakeHeapPeakBytes();

}  // namespace wendomarix::bench
