// The package's .Inf files: the texts, the interface elements and the voice's phrases. The first byte says which. A
// file without its section ends the program by design, so such inputs are passed over.

#include <array>

#include "foundation/interface/inf_file.h"
#include "foundation/interface/package.h"
#include "foundation/interface/package_format.h"
#include "fuzz_input.h"
#include "platform/os/file.h"
#include "support/install_tree.h"

namespace wendomarix {
namespace {

struct PackageFile {
  std::string_view root;
  std::string_view name;
  std::string_view section;
  void (*load)();
};

constexpr std::array kFiles = {
    PackageFile{"VISUAL", package_format::kTextsFile, package_format::kTextsSection, LoadInterfaceStrings},
    PackageFile{"VISUAL", package_format::kElementsFile, package_format::kElementsSection, LoadInterfaceData},
    PackageFile{"VOICE", package_format::kVoiceFile, package_format::kVoiceSection, LoadVoiceManeuversStrings},
};

}  // namespace
}  // namespace wendomarix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  static const InstallTree installation;
  if (size == 0) return 0;
  const PackageFile& file = kFiles[data[0] % kFiles.size()];
  const ByteView bytes(data + 1, size - 1);
  if (!ReadInfSection(bytes, file.section)) return 0;
  const Path folder = file.root == "VISUAL" ? installation.VisualFolder() : installation.VoiceFolder();
  const Path path = folder / file.name;
  const std::optional<Bytes> sound = ReadWholeFile(path);
  WriteWholeFile(path, bytes);
  file.load();
  FreeInterfaceData();
  if (sound) WriteWholeFile(path, *sound);
  return 0;
}
