#pragma once

#include <functional>

#include "platform/os/text.h"

namespace wendomarix {

enum class Buttons { kOk, kOkCancel, kYesNo };
enum class Icon { kNone, kInformation, kQuestion, kWarning, kError };
enum class Answer { kOk, kCancel, kYes, kNo };

/// Shows a box over all windows and waits for its answer; timers keep running meanwhile. It works before any window
/// exists. In a program without a screen the text goes to standard error and the answer is OK, Cancel or No.
Answer ShowMessageBox(TextView text, TextView caption, Buttons buttons = Buttons::kOk, Icon icon = Icon::kNone);

/// A box for a program that is about to end: from now on its windows get no timers, paints or messages.
void ShowLastMessageBox(TextView text, TextView caption, Icon icon = Icon::kError);

/// Is told of each box before it shows. An empty function ends that.
void SetMessageBoxObserver(std::function<void(TextView text, TextView caption)> observer);

}  // namespace wendomarix
