/*
 * Holds what searchable graphs share: taking over a network, showing failures, and a reroute that
 * joins a detour to the rest of the old route. Route items run from the destination back to the
 * start, so a smaller index lies further ahead. `reroute_count_` links one reroute with the next:
 * detours that touch the old route near the vehicle raise it, and `FailReroute` sets it back to
 * zero.
 */
#include "route/graph/road_graph_base.h"

#include <algorithm>

#include "mapdb/map_host.h"
#include "route/search/route_search.h"
#include "route/search/route_splice.h"

namespace wendomarix {
namespace {

// The U-turn penalty is four minutes.
constexpr int kUTurnPenaltySeconds = 240;
constexpr int kUTurnPenaltyTenths = 2400;

/// Each reroute that the driver has ignored moves the next rejoin this much further ahead.
constexpr int kBudgetStepM = 20'000;
constexpr int kMaxIgnoredRejoins = 2;

struct ErrorMessage {
  RouteError error;
  TextView text;
  TextView caption;
  MapMessage::Icon icon;
};

constexpr TextView kWarningCaption = u"AlgFind warning:";

constexpr ErrorMessage kErrorMessages[] = {
    {RouteError::kGraphNotLoaded, u"Graph isn't loaded...", kWarningCaption, MapMessage::Icon::kWarning},
    {RouteError::kBadStartLine, u"Incorrect number of beginning line of the route...", kWarningCaption,
     MapMessage::Icon::kWarning},
    {RouteError::kBadEndLine, u"Incorrect number of ended line of the route...", kWarningCaption,
     MapMessage::Icon::kWarning},
    {RouteError::kImpossible, u"Impossible to build way...", u"AlgFind error:", MapMessage::Icon::kError},
    {RouteError::kNoIncomingLine, u"Invalid incoming line number", u"Error", MapMessage::Icon::kError},
};

}  // namespace

RouteResult CRoadGraphBase::FindRoute(const RoutePosition& start, const RoutePosition& end, RouteCost cost,
                                      const MapList* map) {
  return Reported(AlgFind(*this, {.start = start, .end = end, .cost = cost, .use_hierarchy = true, .map = map}));
}

RouteResult CRoadGraphBase::Reroute(const RerouteRequest& request, const MapList* /*map*/) {
  const std::vector<PathItem>& old_items = request.old_route.items;
  // Counts of 0, 1 and 2 add 0, 20,000 and 40,000 metres to the budget.
  const int ignored = reroute_count_ <= kMaxIgnoredRejoins ? reroute_count_ : 0;
  int budget_m = request.length_budget_m + ignored * kBudgetStepM;
  int rejoin = FindItemOfLine(old_items, request.rejoin_line);
  // Walks towards the destination until the budget is overspent, and the rejoin line's own length
  // counts too. With 5,000 m and items of 3,000 m and 2,500 m the budget falls to 2,000 and then
  // to -500, so the second item becomes the place to rejoin.
  for (; rejoin > 0; --rejoin) {
    budget_m -= LineLength(old_items[rejoin].line);
    if (budget_m < 0) break;
  }
  // Item 0 is the destination's own, so a walk that gets there leaves no rest of the old route
  // worth keeping.
  if (rejoin <= 0) return FailReroute();

  RouteResult detour = FindRoute(request.start, EndOfItem(old_items[rejoin]), request.cost, nullptr);
  if (!detour.route) return detour;
  CountReturnToOldRoute(*detour.route, request);
  // The detour that raises the count to three is thrown away, and the caller has to search afresh.
  if (reroute_count_ > kMaxIgnoredRejoins) return FailReroute();
  return SpliceRoutes(*this, *detour.route, request.old_route, rejoin);
}

void CRoadGraphBase::ShowError(TextView text, TextView caption) const {
  if (show_messages_) ShowMapMessage(text, caption, MapMessage::Icon::kError);
}

// Sets the driving side anew from the file, so `SetMapOption` has to be called after loading. A
// version without flags gets right-hand traffic and no U-turn penalty.
void CRoadGraphBase::Attach(RoadNetwork network) {
  RoadNetwork::operator=(std::move(network));
  blocked_lines_ = CBlockedLineSet(LineCount());
  const bool has_flags = Version() >= graph_format::kPlainVersion;
  const bool keeps_left = has_flags && (Flags() & graph_format::kRightHandTrafficFlag) == 0;
  driving_side_ = keeps_left ? DrivingSide::kLeft : DrivingSide::kRight;
  u_turn_penalty_ = 0;
  if (has_flags) u_turn_penalty_ = HasTenthsOfSeconds() ? kUTurnPenaltyTenths : kUTurnPenaltySeconds;
}

RouteResult CRoadGraphBase::Reported(RouteResult result) const {
  for (const ErrorMessage& message : kErrorMessages) {
    if (show_messages_ && message.error == result.error) ShowMapMessage(message.text, message.caption, message.icon);
  }
  return result;
}

void CRoadGraphBase::CountReturnToOldRoute(const Route& route, const RerouteRequest& request) {
  const std::vector<PathItem>& old_items = request.old_route.items;
  const int old_start_line = old_items.empty() ? kNoLine : old_items.back().line;
  const auto is_old = [&](const PathItem& item) {
    return item.line == old_start_line || item.line == request.rejoin_line;
  };
  // One detour counts once, however many of its items lie on these two lines.
  if (std::any_of(route.items.begin(), route.items.end(), is_old)) ++reroute_count_;
}

RouteResult CRoadGraphBase::FailReroute() {
  reroute_count_ = 0;
  return RouteError::kRerouteFailed;
}

}  // namespace wendomarix
