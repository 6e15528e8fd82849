/*
 * Packs several files into one fuzz input and takes them apart again, and writes the parts into a
 * temporary folder that lasts as long as the process.
 */
#include "fuzz_input.h"

#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "support/scratch.h"

namespace wendomarix {

Bytes JoinParts(const std::vector<ByteView>& parts) {
  ByteWriter out;
  // Written as i + 1 < size because size - 1 would wrap round for an empty list.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) out.U32(static_cast<std::uint32_t>(parts[i].Size()));
  for (const ByteView part : parts) out.Raw(part);
  return out.Take();
}

std::vector<ByteView> SplitParts(ByteView input, std::size_t count) {
  const std::int64_t table = 4 * static_cast<std::int64_t>(count - 1);
  ByteView rest = input.From(std::min(table, input.Size()));
  std::vector<ByteView> parts;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    // With three parts and ten bytes, the table takes eight; a first size of 5 is cut to the 2
    // left, and the other parts are empty.
    const std::int64_t size = std::min<std::int64_t>(input.U32(4 * i), rest.Size());
    parts.push_back(rest.Sub(0, size));
    rest = rest.From(size);
  }
  parts.push_back(rest);
  return parts;
}

const Path& FuzzFolder() {
  static const TempFolder folder;
  return folder.GetPath();
}

Path WriteFuzzFile(const Path& name, ByteView bytes) {
  const Path path = FuzzFolder() / name;
  // The name may hold subfolders, such as map/WCE_A.MAP.
  MakeFolder(path.parent_path());
  WriteWholeFile(path, bytes);
  return path;
}

}  // namespace wendomarix
