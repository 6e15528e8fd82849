/*
 * Loads the icons of the favourites folder into memory and paints the current one framed in the
 * middle, with its neighbours beside it. `Load` fills the row, `Step` moves the index and
 * `SaveCurrent` writes out the icon at that index. The index stays inside the row, or at 0 when
 * the row is empty.
 */
#include "places/common/icon_picker.h"

#include "foundation/drawing/bitmaps.h"
#include "foundation/drawing/dib_bitmap.h"
#include "foundation/settings/folders.h"
#include "foundation/util/files.h"
#include "records/name_files.h"

namespace wendomarix {
namespace {

constexpr std::size_t kMaxIcons = 256;
constexpr Size kIconSize{16, 16};
constexpr int kIconPitch = 24;
constexpr int kFrameWidth = 2;
constexpr Color kFrameColor = Color::FromRgb(0xFF0000);

}  // namespace

void IconPicker::Load(DefaultIcon default_icon) {
  icons_.clear();
  current_ = 0;
  const Path folder = GetFavoritesFolder();
  if (default_icon == DefaultIcon::kFirst) Add(CategoryIconPath(folder, kDefaultFavoritesCategory));
  for (const Text& entry : ListFolderEntries(folder, kDefaultFavoritesCategory).names) {
    if (entry.ends_with(u".BMP")) Add(folder / ToPath(entry));
  }
}

void IconPicker::Add(const Path& path) {
  if (icons_.size() == kMaxIcons) return;
  // An icon that fails to load is skipped, so the row has no gaps.
  if (std::optional<Surface> icon = LoadBmpFile(path, kIconSize)) icons_.push_back(std::move(*icon));
}

void IconPicker::Step(int steps) {
  const int index = current_ + steps;
  // A step past an end is dropped whole, not shortened: from index 1, a step of -2 leaves 1
  // current.
  if (index < 0 || index >= std::ssize(icons_)) return;
  current_ = index;
  Invalidate();
}

void IconPicker::SaveCurrent(const Path& path) const {
  CDibBitmap bitmap;
  if (!icons_.empty() && bitmap.CreateFromHBitmap(icons_[current_])) bitmap.SaveBmp(path);
}

void IconPicker::OnPaint(DrawContext& context) {
  context.FillRect(ClientRect(), kWhite);
  if (icons_.empty()) return;
  const Rect centre = ClientRect().Centred(kIconSize);
  context.FillRect(centre.Inset(-kFrameWidth, -kFrameWidth), kFrameColor);
  // At index 3 of 5 this draws 2, 3 and 4, at offsets -24, 0 and 24 from the centre.
  for (int index = std::max(current_ - 1, 0); index <= current_ + 1 && index < std::ssize(icons_); ++index)
    context.Blit({centre.left + (index - current_) * kIconPitch, centre.top}, icons_[index]);
}

}  // namespace wendomarix
