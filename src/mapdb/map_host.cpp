/*
 * Holds the callbacks of the surrounding program and the default icon loaded through them, with a
 * fallback for each callback left empty.
 */
#include "mapdb/map_host.h"

#include <cstdio>
#include <utility>

namespace wendomarix {
namespace {

MapHost host;
std::shared_ptr<const Surface> default_poi_icon;

}  // namespace

MapHost SetMapHost(MapHost new_host) {
  // The cached icon came from the outgoing host; kept, it would stop the new host's loader from
  // being called.
  FreeDefaultPoiIcon();
  return std::exchange(host, std::move(new_host));
}

void ShowMapMessage(TextView text, TextView caption, MapMessage::Icon icon) {
  if (host.show_message) {
    host.show_message({Text(text), Text(caption), icon});
  } else {
    std::fprintf(stderr, "%s %s\n", ToUtf8(caption).c_str(), ToUtf8(text).c_str());
  }
}

Text MapInterfaceText(TextView key) { return host.look_up_text ? host.look_up_text(key) : Text(key); }

std::shared_ptr<const Surface> GetDefaultPoiIcon() {
  // A loader that gives null is asked again on the next call.
  if (!default_poi_icon && host.load_default_poi_icon) default_poi_icon = host.load_default_poi_icon();
  return default_poi_icon;
}

void FreeDefaultPoiIcon() { default_poi_icon.reset(); }

}  // namespace wendomarix
