#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/picture.h"
#include "platform/os/bytes.h"
#include "platform/os/path.h"

// Writing the package's files. A failure is thrown as a std::runtime_error.

namespace wendomarix::package {

void CreateFolder(const Path& folder);
void SaveBytes(const Path& path, ByteView content);
void SaveInfFile(const Path& path, std::string_view section, const std::vector<std::string>& lines);
/// As a 24-bit .BMP file.
void SavePicture(const Path& path, const art::Picture& picture);

}  // namespace wendomarix::package
