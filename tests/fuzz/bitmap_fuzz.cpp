// A .BMP file of the interface package, a map or a favourites category.

#include "foundation/drawing/bitmaps.h"
#include "foundation/drawing/dib_bitmap.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  const Path path = WriteFuzzFile("picture.bmp", ByteView(data, size));
  CDibBitmap bitmap;
  if (bitmap.LoadBmp(path)) {
    bitmap.GetMemoryDC();
    bitmap.BuildPalette();
  }
  LoadBmpFile(path, {16, 16});
  return 0;
}
