/*
 * Closes the owned number on destruction; a moved-from object holds -1.
 */
#include "platform/os/descriptor.h"

#include <unistd.h>

namespace wendomarix {

Descriptor::~Descriptor() {
  if (IsOpen()) close(number_);
}

}  // namespace wendomarix
