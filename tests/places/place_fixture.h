/*
 * Gives the place dialog tests a map of two towns, a canvas, a request and a simulated user. The
 * constructor loads the map and binds the request to the engines; a test then calls Open, which
 * runs the dialog modally under the UiDriver while the test goes on tapping and typing. Afterwards
 * Result and DestinationLine tell how the dialog ended and what it left in the request.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "display/map_canvas.h"
#include "foundation/settings/maps.h"
#include "places/common/place_dialog.h"
#include "support/install_tree.h"
#include "support/test_planner.h"
#include "support/ui_driver.h"

namespace wendomarix {

/// Two small towns as the current map, and a request on it as the main window lends one, with the vehicle at A.
class PlaceTest : public testing::Test {
 protected:
  PlaceTest() {
    SetCurrentMap(FromUtf8(InstallTree::kEmptyMapName));
    canvas_.LoadMap(map_.MapPath(), map_.TabPath(), {480, 480});
    canvas_.LoadSymbolBitmaps();
    canvas_.View().rect = {0, 0, 240, 268};
    canvas_.SetCurrentPosition(map_.At('A'));
    request_.BindEngines(canvas_, planner_.map, nullptr, planner_.graph, RouteCost::kQuickest);
    request_.SetStart(map_.At('A'));
    request_.SetDestination(map_.At('A'));
  }
  // Ends a dialog that a test left open, before the members it uses are destroyed.
  void TearDown() override { user_.Quit(); }

  // The arguments are copied, so whatever the dialog must share has to come as a pointer or in
  // std::ref. The result is valid until the next Open, which destroys this dialog and so needs it
  // to have ended.
  template <typename Screen, typename... Arguments>
  Screen& Open(Arguments... arguments) {
    dialog_ = std::make_unique<Screen>(nullptr, request_, arguments...);
    user_.Start([this] { dialog_->DoModal(); });
    return static_cast<Screen&>(*dialog_);
  }
  /// Nothing while the dialog is open.
  std::optional<PlaceResult> Result() const {
    return user_.IsRunning() ? std::nullopt : std::optional(dialog_->Result());
  }

  template <typename... Texts>
  void Tap(Texts... texts) {
    (user_.Tap(texts), ...);
  }
  /// Replaces the text of the box that has the focus.
  void Retype(std::string_view text) {
    constexpr int kLongestText = 40;
    // The caret must be at the end of the text, and text beyond 40 characters would keep its
    // beginning.
    user_.PressKey(Key::kBackspace, kLongestText);
    user_.Type(text);
  }
  /// The picture at the right end of a strip.
  void TapStripEnd(int row) { user_.Tap(Point{230, kTitleBarHeight + row * dialog_->CaptionHeight() + 10}); }

  /// A located place halfway between two letters.
  AddressRecord Place(TextView name, char from, char to) const {
    return {.name = Text(name), .point = request_.LocatePoint(map_.Between(from, to))};
  }
  int DestinationLine() const { return request_.destination.point.position.line; }

  // The order of the members matters: map_ is written into tree_, planner_ is built from map_, and
  // dialog_ goes before the request it refers to.
  const LoadedInstallTree tree_;
  // Capital letters are road ends or towns, small ones are houses. Both towns have a 2 High
  // Street, so a search must respect the town. CD has no name, although houses c and d beside it
  // belong to High Street.
  const TestMap map_{R"(
               G
      a     b  |  c     d                    m     n
     A---------B---------C------------------D-------E
               |e                           |
               |f                           |
     H---------I---------J                  K
     )",
                     {{"ABC", Named(kPrimary, "High Street")},
                      {"CD", kPrimary},
                      {"DE", Named(kResidential, "High Street")},
                      {"GBI", Named(kResidential, "Mühlweg")},
                      {"HIJ", Named(kResidential, "Orchard Lane")},
                      {"DK", Named(kResidential, "Quay Road").With("toll", "yes")}},
                     {{'a', House(2, "High Street", "Ashford", "1000")},
                      {'b', House(8, "High Street", "Ashford", "1000")},
                      {'c', House(20, "High Street", "Ashford", "1000")},
                      {'d', House(28, "High Street", "Ashford", "1000")},
                      {'e', House(1, "Mühlweg", "Ashford", "1000")},
                      {'f', House(5, "Mühlweg", "Ashford", "1000")},
                      {'m', House(2, "High Street", "Brook", "2000")},
                      {'n', House(10, "High Street", "Brook", "2000")},
                      {'G', Town("Ashford")},
                      {'K', Town("Brook")}},
                     {.folder = tree_ / InstallTree::kEmptyMapName}};
  TestPlanner planner_{map_};
  CMapCanvas canvas_;
  NavigationRequest request_;
  std::unique_ptr<PlaceDialog> dialog_;
  UiDriver user_;
};

}  // namespace wendomarix
