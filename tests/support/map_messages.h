#pragma once

#include <string>
#include <utility>
#include <vector>

#include "mapdb/map_host.h"

namespace wendomarix {

/// Collects the message boxes of the map database and the route planner for as long as it exists.
class MapMessages {
 public:
  /// `host` gives the interface texts and the default icon.
  explicit MapMessages(MapHost host = {}) {
    host.show_message = [this](const MapMessage& box) { boxes_.push_back(ToUtf8(box.caption + u" " + box.text)); };
    previous_ = SetMapHost(std::move(host));
  }
  MapMessages(const MapMessages&) = delete;
  MapMessages& operator=(const MapMessages&) = delete;
  ~MapMessages() { SetMapHost(std::move(previous_)); }

  /// The boxes since the last call, each as its caption, a blank and its text.
  std::vector<std::string> Take() { return std::exchange(boxes_, {}); }

 private:
  MapHost previous_;
  std::vector<std::string> boxes_;
};

}  // namespace wendomarix
