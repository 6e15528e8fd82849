#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/os/bytes.h"
#include "platform/os/path.h"

// What the fuzz targets share. An input that stands for several files is their bytes behind a table of their sizes, as
// `JoinParts` writes it, so that the fuzzer may change any of them.

namespace wendomarix {

/// A u32 for each part but the last, then the parts back to back. The last part takes what is left.
Bytes JoinParts(const std::vector<ByteView>& parts);
/// Always `count` parts; sizes past the end are cut.
std::vector<ByteView> SplitParts(ByteView input, std::size_t count);

/// The folder of this process in which the targets write the files that they read; it is emptied at the end.
const Path& FuzzFolder();
/// Writes the bytes as that file of `FuzzFolder`, and gives its path.
Path WriteFuzzFile(const Path& name, ByteView bytes);

}  // namespace wendomarix

/// Each target defines it; libFuzzer calls it with every input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
