// Path.DAT, the route that a run left unfinished: the whole program starts on the sample town with it, and ends.

#include "fuzz_input.h"
#include "platform/os/file.h"
#include "support/navigator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  static Navigator& user = *new Navigator();  // Lives as long as the process, whose end the fuzzer decides.
  WriteWholeFile(user / "Millbrook/Path.DAT", ByteView(data, size));
  user.LaunchAndAgree();
  user.Exit();
  return 0;
}
