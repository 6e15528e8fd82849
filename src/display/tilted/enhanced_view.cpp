#include "display/tilted/enhanced_view.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "display/tilted/camera.h"
#include "foundation/raster/raster_canvas.h"

namespace wendomarix {
namespace {

constexpr float kPi = 3.141592F;
constexpr float kViewAngle = kPi * 10 / 180;   ///< The camera's opening.
constexpr float kSlantAngle = kPi * 30 / 180;  ///< How far its lower edge looks down.

constexpr int kSmallestSide = 9;
/// The source's top and bottom margins hold no roads, and are left out.
constexpr int kFirstSourceRow = CRasterCanvas::kMargin;

constexpr int kFrameWidth = 3;
constexpr Color kFrameColor = Color::FromRgb(0x0000C0);
/// Each source pixel is painted this wide and high, which closes the gaps between the magnified near ones.
constexpr int kSpotSide = 3;
/// From picture coordinates to the top left of that spot in the rectangle.
constexpr Point kSpotOffset{kFrameWidth, kFrameWidth - 1};

float Sin(float angle) { return static_cast<float>(std::sin(double{angle})); }
float Cos(float angle) { return static_cast<float>(std::cos(double{angle})); }

/// The source lies in the plane y = 0, its columns along x and its rows from z = `rows` down to 1. The camera stands
/// where those rows just fill its opening, and the far row is shown at scale 1.
CEnhanced3DViewCamera UpdateCamera(int source_width, int rows) {
  const auto depth = static_cast<float>(rows);
  const float far_depression = kSlantAngle - kViewAngle;
  const float along_far_ray = depth * Cos(far_depression);
  const float across_far_ray = std::sqrt(depth * depth - along_far_ray * along_far_ray);
  const float to_near_edge = across_far_ray / Sin(kViewAngle);
  const float to_far_edge = to_near_edge * Cos(kViewAngle) + along_far_ray;
  const float depression = far_depression + kViewAngle / 2;
  const int middle_column = source_width / 2;

  CEnhanced3DViewCamera camera;
  camera.SetPosition(
      {static_cast<float>(middle_column), to_near_edge * Sin(kSlantAngle), -to_near_edge * Cos(kSlantAngle)});
  camera.SetHalfAngleX(kViewAngle / 2);
  camera.SetHalfAngleY(kViewAngle / 2);
  camera.SetAxes({.y = {0, Cos(depression), Sin(depression)}, .z = {0, -Sin(depression), Cos(depression)}});
  camera.SetDistance(to_far_edge * Cos(kViewAngle / 2));
  return camera;
}

/// The index of the first entry of a rising table that is `key`, or else up to a spot's width above it.
std::optional<int> FindRow(std::span<const int> table, int key) {
  const auto entry = std::ranges::lower_bound(table, key);
  if (entry == table.end() || *entry >= key + kSpotSide) return std::nullopt;
  return static_cast<int>(entry - table.begin());
}

}  // namespace

bool CEnhanced3DView::Render(const CRasterCanvas& source, CRasterCanvas& target, Rect rect) {
  const Size source_size = source.GetSize();
  const auto [width, height] = target.GetSize();
  if (source_size.width < kSmallestSide || source_size.height < kSmallestSide + 2 * kFirstSourceRow) return false;
  if (width < kSmallestSide || height < kSmallestSide) return false;
  if (rect.right > width || rect.bottom > height) rect = {rect.left, rect.top, width, height};
  if (rect.left < 0 || rect.top < 0 || rect.Width() <= kSmallestSide || rect.Height() <= kSmallestSide) return false;

  // The picture's last row lies under the frame.
  const Rect interior = rect.Inset(kFrameWidth, kFrameWidth);
  const Size picture_size{interior.Width(), interior.Height() + 1};
  if (source_size != source_size_ || picture_size != picture_size_) Setup(source_size, picture_size);
  target.GetDC().FillRect(rect, kFrameColor);
  CopyRows(source, target, interior);
  return true;
}

void CEnhanced3DView::Setup(Size source_size, Size picture_size) {
  source_size_ = source_size;
  picture_size_ = picture_size;
  const int row_count = source_size.height - 2 * kFirstSourceRow;
  BuildRowTables(UpdateCamera(source_size.width, row_count), row_count);
}

void CEnhanced3DView::BuildRowTables(const CEnhanced3DViewCamera& camera, int row_count) {
  const auto window = camera.GetWindow();
  const float window_width = window.right - window.left;
  const float scale_x = static_cast<float>(picture_size_.width) / window_width;
  const float scale_y = static_cast<float>(picture_size_.height) / (window.top - window.bottom);
  const int source_width = source_size_.width;

  rows_.clear();
  target_y_.clear();
  for (int z = row_count; z > 0; --z) {
    const auto project = [&](int column) {
      return camera.Project(camera.ToCameraSpace({static_cast<float>(column), 0, static_cast<float>(z)}));
    };
    const PlanePoint left_end = project(0);
    const int rise = static_cast<int>((left_end.y - window.bottom) * scale_y);
    target_y_.push_back(std::clamp(picture_size_.height - rise, 1, picture_size_.height));

    // What the window shows of the row, and one more pixel on either side.
    const int reach =
        static_cast<int>(static_cast<float>(source_width) * window_width / (4 * std::abs(left_end.x))) + 1;
    Row& row = rows_.emplace_back();
    row.first_column = std::max(source_width / 2 - reach, 0);
    for (int column = row.first_column; column <= std::min(source_width / 2 + reach, source_width - 1); ++column) {
      row.target_x.push_back(std::max(static_cast<int>((project(column).x - window.left) * scale_x), 0));
    }
  }
}

void CEnhanced3DView::CopyRows(const CRasterCanvas& source, CRasterCanvas& target, const Rect& interior) const {
  const std::ptrdiff_t stride = target.GetSize().width;
  for (int index = 0; index < std::ssize(rows_); ++index) {
    const Row& row = rows_[index];
    const auto samples =
        source.GetSurface().Row(kFirstSourceRow + index).subspan(row.first_column, row.target_x.size());
    const int top = std::max(target_y_[index] - 1, 0);
    const int bottom = std::min(top + kSpotSide, interior.Height());
    const auto paint_run = [&](std::size_t first, std::size_t last) {
      const int left = row.target_x[first];
      const int length = std::min(row.target_x[last] + kSpotSide, interior.Width()) - left;
      for (int y = top; y < bottom && length > 0; ++y) {
        const std::ptrdiff_t start = (interior.top + y) * stride + interior.left + left;
        std::ranges::fill(target.GetBits16().subspan(start, length), samples[first]);
      }
    };

    // The last sample lies beyond the picture's edge. It only ends the run before it.
    std::size_t run = 0;
    for (std::size_t next = 1; next < samples.size(); ++next) {
      if (samples[next] == samples[run] && next + 1 < samples.size()) continue;
      paint_run(run, next - 1);
      run = next;
    }
  }
}

std::optional<Point> CEnhanced3DView::MapPoint(Point source) const {
  const int index = source.y - kFirstSourceRow;
  if (index < 0 || index >= std::ssize(rows_)) return std::nullopt;
  const Row& row = rows_[index];
  const int sample = source.x - row.first_column;
  if (sample < 0 || sample >= std::ssize(row.target_x)) return std::nullopt;
  if (row.target_x[sample] > picture_size_.width) return std::nullopt;
  return Point{row.target_x[sample], target_y_[index]} + kSpotOffset;
}

std::optional<Point> CEnhanced3DView::ScreenToRaster(Point point) const {
  const Point wanted = point - kSpotOffset;
  const std::optional<int> index = FindRow(target_y_, wanted.y);
  const std::optional<int> sample = index ? FindRow(rows_[*index].target_x, wanted.x) : std::nullopt;
  if (!sample) return std::nullopt;
  return Point{rows_[*index].first_column + *sample, kFirstSourceRow + *index};
}

}  // namespace wendomarix
