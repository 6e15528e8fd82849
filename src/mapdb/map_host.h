#pragma once

#include <functional>
#include <memory>

#include "platform/os/text.h"

namespace wendomarix {

class Surface;

/// A problem to tell the user about, in a box with an OK button.
struct MapMessage {
  enum class Icon { kNone, kWarning, kError };

  Text text;
  Text caption;
  Icon icon = Icon::kNone;
};

/// What the map database needs of the program around it. Every member may be left empty.
struct MapHost {
  /// Shows the box. It may run timers that query the map again. Without it messages go to the standard error stream.
  std::function<void(const MapMessage&)> show_message = nullptr;
  /// The interface text of a key. Without it the key stands for its text.
  std::function<Text(TextView key)> look_up_text = nullptr;
  /// The skin picture "POI". Without it classes that have no icon of their own get none.
  std::function<std::shared_ptr<const Surface>()> load_default_poi_icon = nullptr;
};

/// Applies to the whole process. Gives the host that it replaces.
MapHost SetMapHost(MapHost host);

void ShowMapMessage(TextView text, TextView caption, MapMessage::Icon icon = MapMessage::Icon::kNone);

Text MapInterfaceText(TextView key);

/// Loaded through the host when first needed.
std::shared_ptr<const Surface> GetDefaultPoiIcon();

/// Makes the next use load the icon again, as a new skin needs. Those who hold the old icon keep it.
void FreeDefaultPoiIcon();

}  // namespace wendomarix
