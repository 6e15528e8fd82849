#include "places/common/search_dialog.h"

namespace wendomarix {
namespace {

constexpr int kFollowTimer = 682;
/// The input panel is put right at these ticks.
constexpr int kFirstSettlingTick = 2;
constexpr int kLastSettlingTick = 3;

}  // namespace

void SearchDialog::CreateSearchViews(int filter_command) {
  search_row_.Create(*this, filter_command, [this] {
    // A change of the list's selection empties the box, unless it comes from typing.
    search_row_.Box().locked = true;
    OnTyped(search_row_.GetText());
    search_row_.Box().locked = false;
  });
  Preview().pans = false;
  Preview().follows_vehicle = false;
  SetTimer(kFollowTimer, CMapPreviewWnd::kFollowPeriodMs);
}

void SearchDialog::WithoutFollowing(const std::function<void()>& run) {
  KillTimer(kFollowTimer);
  run();
  SetTimer(kFollowTimer, CMapPreviewWnd::kFollowPeriodMs);
}

void SearchDialog::OnTimer(int /*id*/) {
  ++ticks_;
  if (ticks_ >= kFirstSettlingTick && ticks_ <= kLastSettlingTick && !HasChild()) ShowInputPanel(OpensWithPanelUp());
  if (Request().UpdateFromGps() && IsMapShown()) Preview().Invalidate();
}

}  // namespace wendomarix
