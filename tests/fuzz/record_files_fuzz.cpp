// A file of favourites, a trip or the recent destinations, and the name file of the favourites' categories. What
// loads is saved and loaded again, and must come back the same and whole.

#include <cstdlib>

#include "foundation/util/damaged_files.h"
#include "fuzz_input.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"
#include "records/record_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  static const DamagedFileReport quiet = SetDamagedFileReport({});
  const ByteView input(data, size);
  const Path path = WriteFuzzFile("places.dat", input);
  const Path copy = FuzzFolder() / "places.dat.damaged";
  const AddressRecordList list = LoadAddressRecords(path);
  RemoveFile(copy);
  if (!list.load_failed && SaveAddressRecords(list, path)) {
    const AddressRecordList again = LoadAddressRecords(path);
    if (again.load_failed || again.records != list.records || IsFile(copy)) std::abort();
  }
  ReadNameFile(WriteFuzzFile("FAVORITES.ini", input));
  return 0;
}
