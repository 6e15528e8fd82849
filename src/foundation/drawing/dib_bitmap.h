#pragma once

#include <span>

#include "foundation/drawing/dib_pixels.h"
#include "foundation/drawing/palette.h"
#include "platform/os/path.h"

namespace wendomarix {

class DrawContext;

/// A device-independent bitmap: the bits of a .BMP file as they are stored, and the picture that they show.
/// A `Create...` that fails leaves it empty.
class CDibBitmap {
 public:
  /// Reads only files with the 40-byte header, uncompressed and bottom row first. A file that is cut short or has
  /// another header leaves the bitmap as it was.
  bool LoadBmp(const Path& path);
  /// Creates or replaces the file. On false it is as it was.
  bool SaveBmp(const Path& path) const;

  /// An image size of 0 stands for the full one. Bits that are not given are zeros.
  bool CreateFromInfo(DibInfo info, ByteView bits = {});
  /// A 16-bit copy of the picture, with five bits for each channel.
  bool CreateFromHBitmap(const Surface& picture, const Palette* palette = nullptr);
  void Clear() { *this = {}; }

  /// The picture to blit from, decoded at the first call and kept until it is released or the bitmap changes.
  /// Null while the bitmap is empty.
  const Surface* GetMemoryDC() const;
  void ReleaseMemoryDC() { picture_ = {}; }

  /// False while the bitmap is empty.
  bool Draw(DrawContext& target, Point top_left) const;
  bool StretchDraw(DrawContext& target, const Rect& area) const;

  /// Makes the palette from the colours of the pixels' table, or takes a standard one where there is no such table.
  bool BuildPalette();
  /// Takes a palette of 1 to 256 colours, also into the colour table. Any other leaves the bitmap without one.
  bool SetPalette(const Palette& palette);
  /// The same, but any other leaves it with the palette of `BuildPalette`.
  bool SetLogPalette(const Palette& palette);
  /// Changes the colour table that is saved; the picture keeps its colours.
  bool FillColorTable(std::span<const Color> colors);
  /// The colours that the pixel values from `first` up to, but not including, `end` stand for. None above 8 bits.
  Palette ReadDibColorTable(int first, int end) const;

  bool IsEmpty() const { return bits_.empty(); }
  int GetWidth() const { return info_.width; }
  int GetHeight() const { return info_.height; }
  Size GetSize() const { return {GetWidth(), GetHeight()}; }
  ByteView GetBits() const { return bits_; }
  const DibInfo& GetBitmapInfo() const { return info_; }
  std::span<const std::uint32_t> GetColorTable() const { return info_.color_table; }
  int GetColorEntryCount() const { return static_cast<int>(info_.color_table.size()); }
  const Palette& GetPalette() const { return palette_; }

 private:
  DibInfo info_;        ///< What is saved.
  DibInfo pixel_info_;  ///< What the bits were created with, and are decoded by.
  Bytes bits_;
  Palette palette_;
  mutable Surface picture_;
};

}  // namespace wendomarix
