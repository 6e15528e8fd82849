/*
 * Makes one to three random overwrites, which may hit the same place twice, and shortens the
 * result in about one of eight cases.
 */
#include "support/damage.h"

namespace wendomarix {

Bytes Damage(Bytes bytes, std::mt19937& random) {
  constexpr std::uint32_t kEdgeValues[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFF};
  const std::size_t size = bytes.size();
  ByteWriter out(std::move(bytes));
  for (int count = 1 + random() % 3; count > 0; --count) {
    if (random() % 2 == 0) {
      out.At(random() % size).U8(random());
    } else {
      // Words start at multiples of four: 10 bytes allow the offsets 0 and 4. The input must hold
      // at least four bytes, because size / 4 is a divisor.
      out.At(random() % (size / 4) * 4).U32(kEdgeValues[random() % std::size(kEdgeValues)]);
    }
  }
  bytes = out.Take();
  if (random() % 8 == 0) bytes.resize(random() % size);
  return bytes;
}

}  // namespace wendomarix
