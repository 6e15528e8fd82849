/*
 * Plays, records and deletes GPS tracks kept in one folder. The link's recorder mode is the state
 * that everything follows: it decides which controls work, what the status row shows and what a
 * command does. `OnCommand` sorts commands by that mode, and `UpdateControls` then brings the
 * buttons into line with it. A successful start of playback or recording closes the dialog, and
 * one opened later picks up the running track from the link. `tracks_` and the visible list are
 * refilled together, so an index means the same track in both.
 */
#include "guidance/gps/dialogs/track_dialog.h"

#include <array>

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "guidance/gps/dialogs/track_files.h"
#include "platform/gui/controls/menu.h"
#include "platform/gui/message_box.h"
#include "platform/os/file_system.h"
#include "platform/os/format.h"
#include "ui/button_bar.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

enum Command { kSpeedMenu = 21, kFirstSpeed = 22, kDelete = 1815, kPlayOrStop = 1817, kRecordOrStop = 1818 };
/// The cells of "COMMANDBAR_RECORDER".
enum Image { kPlayImage, kRecordImage, kStopImage, kDeleteImage };

constexpr std::array kSpeeds = {1.0, 1.5, 2.0, 3.0};
constexpr int kUsualStepMs = 400;
constexpr int kBlinkTimer = 680;
constexpr int kWholeTrack = 100;
constexpr int kSliderPage = 10;
constexpr int kLabelWidth = 50;
constexpr int kRuleY = 25;

// Cuts off the fraction: the four speeds give steps of 400, 266, 200 and 133 ms.
int StepMsAt(int speed_index) { return static_cast<int>(kUsualStepMs / kSpeeds[speed_index]); }

}  // namespace

RkSimDlg::RkSimDlg(Window* parent, GPSSensor& link, Path track_folder, int step_ms)
    : CJdDynDialog(parent), link_(link), folder_(std::move(track_folder)) {
  for (int i = 0; i < std::ssize(kSpeeds); ++i) {
    // The step is recognised by comparing it with the same truncated values, so it must be one
    // that `StepMsAt` gives. Any other leaves the speed index at its initial value.
    if (StepMsAt(i) == step_ms) speed_index_ = i;
  }
}

int RkSimDlg::PlaybackStepMs() const {
  // The chosen speed counts only while a track plays; otherwise the step is the usual 400 ms.
  return Mode() == RecorderMode::kPlaying ? StepMsAt(speed_index_) : kUsualStepMs;
}

void RkSimDlg::OnInit() {
  if (folder_.empty()) {
    ShowMessageBox(u"Not all init parameters are defined!", u"RkSimDlg Error:", Buttons::kOk, Icon::kError);
    // Returns before the controls exist, which is why `OnSize` tests for the list.
    return PostClose();
  }
  play_picture_ = LoadStdBitmapPiece(u"PLAY");
  record_picture_ = LoadStdBitmapPiece(u"RECORD");
  Bar().SetImages(LoadStdBitmapPiece(u"COMMANDBAR_RECORDER"));
  list_.Create(
      *this, {}, [this] { OnTrackSelected(); }, ListMode::kStrings);
  position_label_.Create(*this, {});
  position_label_.SetFormat({.align = Align::kCentre});
  position_label_.SetText(GetStdMsgParms(u"IDS_SIMDLG_CAP2"));
  SetMainFont(position_label_);
  slider_.Create(*this, {});
  slider_.SetRange(kWholeTrack, kSliderPage);
  slider_.on_move = [this] { OnSliderMoved(); };
  // A size of 0 is skipped, as it would be a divisor. A track at 3000 of 12000 puts the slider at
  // 25.
  if (const TrackPosition track = link_.GetRecordPosition(); track.size > 0) {
    slider_.SetPosition(static_cast<int>(track.position * kWholeTrack / track.size));
    position_label_.SetText(FormatText("{}%", slider_.Position()));
  }
  OnSize();
  RefillList(link_.GetRecordFileName());
  SetTimer(kBlinkTimer, kUsualStepMs);
}

void RkSimDlg::OnSize() {
  // A size message may come before `OnInit` has created the controls, or after it has given up.
  if (!list_.Exists()) return;
  const Rect client = ClientRect();
  const int last_row = client.bottom - GetStdControlHeight();
  list_.Resize({0, 2 * GetStdControlHeight(), client.right, last_row});
  position_label_.Move({client.right - kLabelWidth, last_row, client.right, client.bottom});
  slider_.Move({2, last_row, client.right - kLabelWidth, client.bottom - 5});
}

Rect RkSimDlg::StatusRect() const {
  // One control height below the top, and one pixel over the upper edge of the list. `OnPaint` and
  // `Flash` share this place, so a flashed message covers the status row.
  return {0, GetStdControlHeight(), ClientRect().right, 2 * GetStdControlHeight() + 1};
}

void RkSimDlg::OnPaint(DrawContext& context) {
  const Rect client = ClientRect();
  const Rect status = StatusRect();
  context.FillRect(client, kWhite);
  context.SetFont(GetMainFont());
  context.SetTextColor(kCaptionColor);
  context.DrawText(GetStdMsgParms(u"BTN_TXT_PLAY_RECORD"), {10, 0, client.right, status.top + 1},
                   {.lines = Lines::kWrapped, .centre_vertically = true});
  context.DrawLine({0, kRuleY}, {client.right, kRuleY});

  const bool playing = Mode() == RecorderMode::kPlaying;
  const bool idle = Mode() == RecorderMode::kOff;
  // An idle recorder shows the selected track on black; a running one shows its own file, in blue
  // for playback and in red for recording.
  DrawTextBox(context, idle ? list_.GetSelectedText().value_or(Text()) : link_.GetRecordFileName(), status,
              {kWhite, idle ? kBlack : Color::FromRgb(playing ? 0x0000FF : 0xFF0000)}, {.lines = Lines::kSingle},
              FontChoice::kMain);
  if (idle || !blink_on_) return;
  const Surface& picture = playing ? play_picture_ : record_picture_;
  // A factor of 3/2 leaves half a picture's width free at the right: one 16 wide starts 24 before
  // the edge. The picture's corner pixel gives the colour that is passed as its background.
  context.Blit({client.right - picture.Width() * 3 / 2, status.top + picture.Height() / 2}, picture,
               picture.GetPixel({}));
}

void RkSimDlg::OnTimer(int /*id*/) {
  blink_on_ = !blink_on_;
  // The blink state flips in each mode, but an idle dialog has no blinking picture and needs no
  // repaint.
  if (Mode() != RecorderMode::kOff) Invalidate();
}

void RkSimDlg::RefillList(TextView name) {
  tracks_ = ListTracks(folder_, Mode() == RecorderMode::kRecording ? link_.GetRecordFileName() : TextView());
  list_.ResetContent();
  for (int i = 0; i < std::ssize(tracks_); ++i) list_.AddStringItem(i, tracks_[i], CScrollList::IfEmpty::kAdd);
  list_.UpdateScrollRange();
  // A name that is not in the list gives way to the last entry, so that a filled list has a
  // selection. `Play` and `DeleteTrack` rely on one.
  if (!list_.SelectPrefix(name)) list_.SelectLast();
  UpdateControls();
}

void RkSimDlg::UpdateControls() {
  const bool playing = Mode() == RecorderMode::kPlaying;
  const bool recording = Mode() == RecorderMode::kRecording;
  list_.SetEnabled(!playing && !recording);
  // The slider stays usable during playback, so the user can move within the running track; a
  // recording has no place to move to.
  slider_.SetEnabled(!recording);
  Bar().SetButtons({{kPlayOrStop, GetStdMsgParms(playing ? u"BTN_TXT_STOP" : u"BTN_TXT_PLAY"),
                     playing ? kStopImage : kPlayImage, !recording},
                    {kRecordOrStop, GetStdMsgParms(recording ? u"BTN_TXT_STOP" : u"BTN_TXT_RECORD"),
                     recording ? kStopImage : kRecordImage, !playing},
                    {kDelete, {}, kDeleteImage, !playing && !recording},
                    {.command = kSpeedMenu, .text = FormatText("x {:.1f}", kSpeeds[speed_index_]), .drop_down = true}});
  Invalidate();
}

void RkSimDlg::OnTrackSelected() {
  // A position reached in one track means nothing in another, so a newly selected track starts at
  // 0.
  if (Mode() == RecorderMode::kOff && slider_.Position() != 0) {
    slider_.SetPosition(0);
    OnSliderMoved();
  }
  Invalidate();
  list_.SetFocus();
}

void RkSimDlg::OnSliderMoved() {
  link_.SeekRecord(slider_.Position(), kWholeTrack);
  position_label_.SetText(FormatText("{}%", slider_.Position()));
}

void RkSimDlg::OnCommand(int command) {
  // Opening the menu changes nothing yet. The speed picked in it comes back as a command of its
  // own.
  if (command == kSpeedMenu) return ShowSpeedMenu();
  // The speed commands follow one another from `kFirstSpeed`, in the order of `kSpeeds`: 24 is
  // index 2, a speed of 2.0. They are taken before the mode is looked at, so the speed can change
  // during playback.
  if (command >= kFirstSpeed && command < kFirstSpeed + std::ssize(kSpeeds)) {
    speed_index_ = command - kFirstSpeed;
  } else if (Mode() == RecorderMode::kPlaying) {
    command == kPlayOrStop ? Stop() : Flash(u"IDS_SIMDLG_MSG1");
  } else if (Mode() == RecorderMode::kRecording) {
    command == kRecordOrStop ? Stop() : Flash(u"IDS_SIMDLG_MSG5");
  } else if (command == kRecordOrStop) {
    Record();
  } else if (tracks_.empty()) {
    Flash(u"IDS_SIMDLG_MSG2");
  } else {
    // Whatever is not Play counts as Delete here, so a new command needs a branch of its own
    // further up.
    command == kPlayOrStop ? Play() : DeleteTrack();
  }
  UpdateControls();
}

void RkSimDlg::Play() {
  const Text name = *list_.GetSelectedText();
  // If the file cannot be played, the dialog stays open with the selection as it was.
  if (!link_.StartPlayback(folder_ / ToPath(name), name)) return;
  // Playback begins where the slider stands, which may have been set before Play was pressed.
  link_.SeekRecord(slider_.Position(), kWholeTrack);
  PostClose();
}

void RkSimDlg::Record() {
  list_.SelectLast();
  const std::optional<Text> name = NameForNewTrack(tracks_);
  // No free name and a failed start end in the same message, and the dialog then stays open.
  if (name && link_.StartRecording(folder_ / ToPath(*name), *name)) return PostClose();
  ShowMessageBox(GetStdMsgParms(u"IDS_SIMDLG_MSG3"), GetStdMsgParms(u"IDS_COMMONMSG13"), Buttons::kOk, Icon::kError);
}

void RkSimDlg::Stop() {
  // The name is fetched before the recorder stops, so that the track just played or recorded can
  // be selected in the new list.
  const Text name = link_.GetRecordFileName();
  link_.StopRecorder();
  RefillList(name);
}

void RkSimDlg::DeleteTrack() {
  if (ShowMessageBox(GetStdMsgParms(u"IDS_SIMDLG_MSG6"), GetStdMsgParms(u"IDS_COMMONMSG13"), Buttons::kYesNo,
                     Icon::kQuestion) != Answer::kYes)
    return;
  RemoveFile(folder_ / ToPath(*list_.GetSelectedText()));
  RefillList({});
}

void RkSimDlg::ShowSpeedMenu() {
  // The speed belongs to playback, so there is no menu during a recording.
  if (Mode() == RecorderMode::kRecording) return;
  std::vector<MenuItem> items(kSpeeds.size());
  for (int i = 0; i < std::ssize(kSpeeds); ++i)
    items[i] = {.command = kFirstSpeed + i, .text = FormatText("{:.1f}", kSpeeds[i]), .checked = i == speed_index_};
  ShowPopupMenu(*this, items, Bar().ButtonRect(kSpeedMenu).TopLeft());
}

void RkSimDlg::Flash(TextView text_key) { FlashMessage(*this, StatusRect(), GetStdMsgParms(text_key), kWarningFlash); }

}  // namespace wendomarix
