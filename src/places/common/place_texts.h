#pragma once

#include "records/address_record.h"

namespace wendomarix {

/// "Position: 2.3500 E, 33.9000 S", with the label of that key.
Text CoordinateText(GeoPoint point, TextView label_key);

/// What a list shows of a place: its name, else its address, else its coordinates.
Text PlaceRowText(const AddressRecord& record, TextView coordinate_label_key);

/// The address with its postcode on a line of its own, else the coordinates.
Text PlaceAddressText(const AddressRecord& record);

}  // namespace wendomarix
