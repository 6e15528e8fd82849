/*
 * Lays out and paints a radius list, a list of centre kinds and a button, and keeps the centre
 * choice in two stages. The list holds what the user is trying, and committed_ holds the last
 * choice that was confirmed. The parent commits or reverts after a pick, while the current
 * location commits itself as soon as it is selected. The radius has no such stage and is read
 * straight from its list.
 */
#include "places/poi/poi_location_pane.h"

#include <array>

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "mapdb/map_list.h"
#include "places/common/form_controls.h"
#include "places/poi/poi_units.h"
#include "platform/os/format.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

/// The rows of the radius list. The first is no limit.
using Radii = std::array<int, 7>;
constexpr Radii kKilometreRadii{0, 160, 80, 40, 20, 10, 5};
constexpr Radii kMileRadii{0, 100, 50, 25, 12, 6, 3};
// Row 2 is 80 km or 50 miles. The tables have the same length, so a row is valid in either unit.
constexpr int kInitialRadiusRow = 2;

constexpr int kMargin = 10;
constexpr Point kPicturePlace{kMargin, 35};
constexpr int kColumnLeft = 52;
constexpr int kRadiusTop = 60;
constexpr int kCentreTop = 120;
/// How far a label stands above its list.
constexpr int kLabelRise = 25;
constexpr int kApplyTop = 150;
constexpr Size kApplySize{98, 25};

const Radii& RadiiIn(DistanceUnits units) { return units == DistanceUnits::kMiles ? kMileRadii : kKilometreRadii; }

std::vector<Text> RadiusRows(DistanceUnits units) {
  std::vector<Text> rows;
  for (const int radius : RadiiIn(units)) {
    // The unit text brings its own blank, so 80 becomes "80 km".
    rows.push_back(radius == 0 ? GetStdMsgParms(u"IDS_POILOCATION_17") : FormatText("{}{}", radius, UnitText(units)));
  }
  return rows;
}

}  // namespace

void CPoiLocationPane::Create(Window& parent, const MapList& map, DistanceUnits units, int apply_command) {
  map_ = &map;
  units_ = units;
  picture_ = LoadStdBitmapPiece(u"VISUALS");
  Window::Create(parent, {}, {.visible = false, .border = true});

  CreateList(radii_, RadiusRows(units));
  radii_.Select(kInitialRadiusRow);
  CreateList(centres_,
             {GetStdMsgParms(u"IDS_MENU_CURRENT_LOCATION"), GetStdMsgParms(u"IDS_MENU_DESTINATION_ADDRESS"),
              GetStdMsgParms(u"IDS_MENU_DESTINATION_FAVORITES"), GetStdMsgParms(u"IDS_MENU_DESTINATION_HISTORY")});
  // Without cities and postal codes in the map the list is disabled, and the choice stays at the
  // current location that committed_ starts with.
  centres_.SetEnabled(map.Names().GetCityCount() > 0 || map.Names().GetZipCount() > 0);
  centres_.on_select = [this] {
    // There is nothing to pick for the current location, so it holds at once.
    if (GetCentreChoice() == PoiCentreChoice::kCurrentLocation) CommitCentreChoice();
    SelectCentreChoice(GetCentreChoice());
  };

  CreateFormButton(apply_, *this, GetStdMsgParms(u"IDS_POILOCATION_18"), apply_command);
  // Shows the initial committed choice and disables the button to match. It touches both the list
  // and the button, so it must follow their creation.
  RevertCentreChoice();
}

void CPoiLocationPane::CreateList(DropDownList& list, std::vector<Text> rows) {
  list.Create(*this, {});
  SetSmallFont(list);
  list.SetItems(std::move(rows));
}

// Row 0 holds radius 0, which stays 0 in dots and so means no limit. A selection outside the table
// makes at() throw.
int CPoiLocationPane::GetRadiusDots() const {
  return RadiusToDots(RadiiIn(units_).at(radii_.Selection()), *map_, units_);
}

void CPoiLocationPane::SelectCentreChoice(PoiCentreChoice choice) {
  // The enum's value is used as the row number, so the order of the enumerators must match the
  // rows given in Create.
  centres_.Select(static_cast<int>(choice));
  apply_.SetEnabled(choice != PoiCentreChoice::kCurrentLocation);
}

void CPoiLocationPane::OnSize() {
  const int right = ClientRect().right - kMargin;
  radii_.Move({kColumnLeft, kRadiusTop, right, kRadiusTop + radii_.BoxHeight()});
  centres_.Move({kColumnLeft, kCentreTop, right, kCentreTop + centres_.BoxHeight()});
  apply_.Move(Rect::At({right - kApplySize.width, kApplyTop}, kApplySize));
}

void CPoiLocationPane::OnPaint(DrawContext& context) {
  const int width = ClientRect().right;
  context.FillRect(ClientRect(), kWhite);
  DrawMarker(context, picture_, {}, kPicturePlace, ClientRect());
  DrawPageHeading(context, GetStdMsgParms(u"IDS_MENU_SETTINGS_POI"), kMargin, width);

  context.SetBackgroundMode(BackgroundMode::kTransparent);
  context.SetFont(GetSmallBoldFont());
  // The label fills the 25 pixels above its list: the radius label runs from 35 to 60, and the
  // centre label from 95 to 120.
  const auto draw_label = [&](TextView key, int list_top) {
    context.DrawText(GetStdMsgParms(key), {kColumnLeft, list_top - kLabelRise, width - kMargin, list_top},
                     {.lines = Lines::kWrapped});
  };
  draw_label(u"IDS_POILOCATION_10", kRadiusTop);
  draw_label(u"IDS_POILOCATION_15", kCentreTop);
}

}  // namespace wendomarix
