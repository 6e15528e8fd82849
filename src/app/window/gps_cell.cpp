/*
 * Paints the satellite bars and the state picture of the receiver, redrawing as little as it can.
 * `shown_` remembers which picture stands in the cell and is empty after `Forget`, which leads to
 * a full redraw. `DrawGpsBars` reads it for the background and the bars, and `DrawPicture` then
 * updates it, so the picture has to come last.
 */
#include "app/window/gps_cell.h"

#include "foundation/interface/skin.h"

namespace wendomarix {
namespace {

constexpr int kBarCount = 6;
constexpr int kBarPitch = 5;
constexpr int kBarWidth = 3;
constexpr int kShortestBar = 4;
constexpr int kBarRise = 3;
constexpr Color kNoFixColor = Color::FromRgb(0xFF0000);

}  // namespace

void GpsCell::LoadPictures() {
  play_ = LoadStdBitmapPiece(u"PLAY");
  record_ = LoadStdBitmapPiece(u"RECORD");
  fix_ = LoadStdBitmapPiece(u"SAT");
  no_fix_ = LoadStdBitmapPiece(u"NO_SAT");
}

void GpsCell::DrawGpsBars(DrawContext& context, const Rect& cell, const GPSSensor& link, const PanelColors& colors) {
  const ScopedDrawState saved(context);
  context.SetClip(cell);
  if (!shown_) context.FillRect(cell, colors.background);

  const bool has_fix = link.HasFixOrPlayback();
  // Without a fix the bars look the same at every step, so they are left out once the no-fix
  // picture is up.
  for (int bar = 0; bar < kBarCount && (has_fix || shown_ != Shown::kNoFix); ++bar) {
    // Unlit bars are painted in the background colour, which wipes out those lit at an earlier
    // step.
    const Color color = !has_fix                                   ? kNoFixColor
                        : bar < link.GetSatellitesWithSignal() - 1 ? colors.text
                                                                   : colors.background;
    // Bar 0 starts 31 pixels from the right edge and is 4 high; bar 5 starts 6 from it and is 19
    // high.
    const int left = cell.right - (kBarCount - bar) * kBarPitch - kBarWidth / 2;
    context.FillRect({left, cell.bottom - kShortestBar - bar * kBarRise, left + kBarWidth, cell.bottom}, color);
  }
  context.FillRect({cell.right - 1, cell.top, cell.right, cell.bottom}, kBlack);
  context.FillRect({cell.left, cell.top, cell.right, cell.top + 1}, kBlack);
  DrawPicture(context, cell.TopLeft(), link);
}

void GpsCell::DrawPicture(DrawContext& context, Point top_left, const GPSSensor& link) {
  const RecorderMode recorder = link.GetRecorderMode();
  const Shown wanted = recorder != RecorderMode::kOff ? Shown::kRecorder
                       : link.HasFixOrPlayback()      ? Shown::kFix
                                                      : Shown::kNoFix;
  // A recorder picture stays until `Forget`, whatever the receiver reports meanwhile.
  if (shown_ == wanted || shown_ == Shown::kRecorder) return;
  shown_ = wanted;
  const Surface& picture = recorder == RecorderMode::kPlaying     ? play_
                           : recorder == RecorderMode::kRecording ? record_
                           : wanted == Shown::kFix                ? fix_
                                                                  : no_fix_;
  context.Blit(top_left, picture, picture.GetPixel({}));
}

}  // namespace wendomarix
