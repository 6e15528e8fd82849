/*
 * Connects the map code's hooks for messages, texts and the default POI icon to the program's
 * message box, text table and skin for as long as a CNavApp exists.
 */
#include "app/nav_app.h"

#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "mapdb/map_host.h"
#include "platform/gui/message_box.h"

namespace wendomarix {
namespace {

void ShowInBox(const MapMessage& message) {
  const Icon icon = message.icon == MapMessage::Icon::kError     ? Icon::kError
                    : message.icon == MapMessage::Icon::kWarning ? Icon::kWarning
                                                                 : Icon::kNone;
  ShowMessageBox(message.text, message.caption, Buttons::kOk, icon);
}

}  // namespace

CNavApp::CNavApp() {
  SetMapHost({.show_message = ShowInBox, .look_up_text = GetStdMsgParms, .load_default_poi_icon = [] {
                return std::make_shared<const Surface>(LoadStdBitmapPiece(u"POI"));
              }});
}

// window_ is destroyed after this body, so its own teardown runs with the hooks already cleared.
CNavApp::~CNavApp() { SetMapHost({}); }

}  // namespace wendomarix
