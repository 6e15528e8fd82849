/*
 * Turns a sketch file into a map folder; any standard exception on the way ends in a message on
 * stderr and a failure code.
 */
#include <cstdlib>
#include <iostream>

#include "mapbuild/build_error.h"
#include "mapbuild/map_folder.h"
#include "mapbuild/sample/sample_town.h"
#include "platform/os/file.h"

int main(int argc, char** argv) {
  using namespace wendomarix;
  using namespace wendomarix::mapbuild;
  try {
    if (argc != 3) throw BuildError("expected a sketch and a map folder");
    const std::optional<Bytes> sketch = ReadWholeFile(argv[1]);
    if (!sketch) throw BuildError(std::string("cannot read ") + argv[1]);
    const SourceData town = ExpandSampleTown(ByteView(*sketch).Chars());
    // The map is complete before the folder is written, so a sketch that fails to build leaves the
    // folder untouched.
    WriteMapFolder(argv[2], BuildMap(town, {.title = std::string(kSampleTownTitle)}).files);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "wendomarix-sampletown: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
