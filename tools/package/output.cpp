/*
 * Writes folders, raw bytes, section files and bitmaps, and passes each result through Require,
 * which turns a false into an exception naming the path, so that callers have no result to check.
 */
#include "package/output.h"

#include <stdexcept>

#include "foundation/drawing/dib_bitmap.h"
#include "foundation/interface/package_format.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"

namespace wendomarix::package {
namespace {

void Require(bool written, const Path& path) {
  if (!written) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void CreateFolder(const Path& folder) { Require(MakeFolder(folder), folder); }

void SaveBytes(const Path& path, ByteView content) { Require(WriteWholeFile(path, content), path); }

void SaveInfFile(const Path& path, std::string_view section, const std::vector<std::string>& lines) {
  ByteWriter file;
  file.Chars(section).Chars(package_format::kLineEnd);
  for (const std::string& line : lines) file.Chars(line).Chars(package_format::kLineEnd);
  SaveBytes(path, file.View());
}

void SavePicture(const Path& path, const art::Picture& picture) {
  const Size size = picture.GetSize();
  ByteWriter bits;
  // Rows go bottom up, as a bitmap with a positive height stores them.
  for (int y = size.height - 1; y >= 0; --y) {
    for (int x = 0; x < size.width; ++x) bits.U24(picture.At({x, y}).ToRgb());
    // Each row is padded to a multiple of 4 bytes: 3 pixels take 9 bytes and are filled up to 12.
    bits.Align(sizeof(std::uint32_t));
  }
  const DibInfo info{.width = size.width, .height = size.height, .planes = 1, .bit_count = 24};
  CDibBitmap bitmap;
  Require(bitmap.CreateFromInfo(info, bits.View()) && bitmap.SaveBmp(path), path);
}

}  // namespace wendomarix::package
