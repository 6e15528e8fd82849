#pragma once

#include "foundation/interface/texts.h"
#include "platform/gui/message_box.h"

// The message boxes of the place dialogs. Each takes the key of its text.

namespace wendomarix {

inline const Text& PlaceMessageCaption() { return GetStdMsgParms(u"IDS_COMMONMSG13"); }

inline void ShowPlaceMessage(TextView key, Icon icon) {
  ShowMessageBox(GetStdMsgParms(key), PlaceMessageCaption(), Buttons::kOk, icon);
}

inline void ReportFailedSave() { ShowPlaceMessage(u"IDS_PLACES_NOT_SAVED", Icon::kError); }

/// True for Yes.
inline bool AskPlaceQuestion(TextView key) {
  return ShowMessageBox(GetStdMsgParms(key), PlaceMessageCaption(), Buttons::kYesNo, Icon::kQuestion) == Answer::kYes;
}

}  // namespace wendomarix
