#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/gui/message_box.h"

namespace wendomarix {

/// Notes the message boxes that are shown while it exists, with or without a screen.
class MessageBoxLog {
 public:
  MessageBoxLog() {
    SetMessageBoxObserver(
        [this](TextView text, TextView caption) { boxes_.push_back(ToUtf8(caption) + " " + ToUtf8(text)); });
  }
  MessageBoxLog(const MessageBoxLog&) = delete;
  MessageBoxLog& operator=(const MessageBoxLog&) = delete;
  ~MessageBoxLog() { SetMessageBoxObserver({}); }

  /// Those since the last call, each as its caption, a blank and its text.
  std::vector<std::string> Take() { return std::exchange(boxes_, {}); }

 private:
  std::vector<std::string> boxes_;
};

}  // namespace wendomarix
