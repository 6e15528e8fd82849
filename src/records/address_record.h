#pragma once

#include "platform/os/text.h"
#include "records/geo_point.h"
#include "records/route_records.h"

namespace wendomarix {

/// A position, and its place on the road graph once that has been found.
struct LocatedPoint {
  bool located = false;  ///< Whether `road_point` and `position` are known.
  GeoPoint point;        ///< As given.
  GeoPoint road_point;   ///< The nearest point on a road.
  RoutePosition position;

  bool operator==(const LocatedPoint&) const = default;
};

/// A place: a destination, a favourite or a waypoint. Whoever finds it fills the texts that they know.
struct AddressRecord {
  Text kind;  ///< The search or source that the record comes from.
  Text name;
  Text note;  ///< Or a line of address.
  Text house_number;
  Text street;
  Text city;
  Text state;
  Text zip;
  Text country;
  Text status = u"No destination...Unknown reason...";  ///< Why the place is not located; never stored.
  LocatedPoint point;

  bool operator==(const AddressRecord&) const = default;
};

/// The texts that files hold, in their order there.
inline constexpr Text AddressRecord::*kStoredTexts[] = {
    &AddressRecord::kind,         &AddressRecord::name,   &AddressRecord::note,
    &AddressRecord::house_number, &AddressRecord::street, &AddressRecord::city,
    &AddressRecord::state,        &AddressRecord::zip,    &AddressRecord::country};

inline void ResetAddressRecord(AddressRecord& record) { record = {}; }

/// Leaves the status text and the point as they are.
void ClearAddressRecordStrings(AddressRecord& record);

/// The lines of the place information popup, each ended by CR LF.
Text FormatAddressRecord(const AddressRecord& record);

}  // namespace wendomarix
