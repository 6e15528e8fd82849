#include "app/screens/maneuver_viewer.h"
#include "app/screens/route_overview.h"
#include "app/window/main_dialog.h"

namespace wendomarix {

void CMainDlg::RunRouteOverview() {
  const std::uint32_t zoom = Canvas().GetZoom();
  RunRequestDialog([this](NavigationRequest& request) {
    CShowRouteDlg dialog(this, request, session_.progress.remaining);
    RunModal(dialog);
  });
  Canvas().SetScale(zoom);
}

void CMainDlg::RunManeuverViewer(int maneuver_index) {
  // The list posts its wish, so a guidance step may have replaced the route since.
  if (!session_.maneuvers.Has(maneuver_index)) return;
  const std::uint32_t zoom = Canvas().GetZoom();
  RunRequestDialog([&](NavigationRequest& request) {
    CShowManeuverDlg dialog(request, session_.maneuvers, maneuver_index);
    RunModal(dialog);
    maneuver_list_.SelectManeuver(dialog.Index());
  });
  Canvas().SetScale(zoom);
  OnGuidanceTimer();
  timer_.Start();
}

}  // namespace wendomarix
