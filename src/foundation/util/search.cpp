/*
 * Sorts integers in place and compares the leading bytes of two views.
 */
#include "foundation/util/search.h"

#include <algorithm>

namespace wendomarix {

void QuickSortInts(std::span<int> values) { std::ranges::sort(values); }

bool BytesEqual(ByteView a, ByteView b, int count) {
  // Only `a` needs a length check: a `b` shorter than `count` cannot start with that piece.
  return count <= 0 || (a.Contains(0, count) && BytesStartWith(a.Sub(0, count).Chars(), b));
}

}  // namespace wendomarix
