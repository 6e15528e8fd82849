// Counts what the program takes from the heap, by standing in for the global allocation functions of the whole bench.
// The sizes are those that the allocator gives out, so that a release knows what it gives back.

#include "bench/heap_meter.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace wendomarix::bench {
namespace {

std::atomic<std::size_t> held_bytes{0};
std::atomic<std::size_t> peak_bytes{0};

void* Take(std::size_t size) {
  void* block = std::malloc(std::max<std::size_t>(size, 1));  // NOLINT: this is where the heap is counted.
  if (!block) throw std::bad_alloc();
  const std::size_t held = held_bytes += malloc_usable_size(block);
  std::size_t peak = peak_bytes.load();
  while (held > peak && !peak_bytes.compare_exchange_weak(peak, held)) {
  }
  return block;
}

void Give(void* block) {
  if (!block) return;
  held_bytes -= malloc_usable_size(block);
  std::free(block);  // NOLINT
}

}  // namespace

std::size_t HeapBytes() { return held_bytes; }

std::size_t TakeHeapPeakBytes() { return peak_bytes.exchange(held_bytes); }

}  // namespace wendomarix::bench

void* operator new(std::size_t size) { return wendomarix::bench::Take(size); }
void* operator new[](std::size_t size) { return wendomarix::bench::Take(size); }
void operator delete(void* block) noexcept { wendomarix::bench::Give(block); }
void operator delete[](void* block) noexcept { wendomarix::bench::Give(block); }
void operator delete(void* block, std::size_t) noexcept { wendomarix::bench::Give(block); }
void operator delete[](void* block, std::size_t) noexcept { wendomarix::bench::Give(block); }
