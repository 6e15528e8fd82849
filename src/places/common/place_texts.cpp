/*
 * Turns a place into text for lists and address boxes. A text is joined from those fields that are
 * filled, and coordinates stand in when all of them are empty.
 */
#include "places/common/place_texts.h"

#include <cmath>

#include "foundation/interface/texts.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

Text StreetAndCity(const AddressRecord& record) {
  return JoinNonEmpty({record.house_number, record.street, record.city}, u", ");
}

}  // namespace

Text CoordinateText(GeoPoint point, TextView label_key) {
  // The sign becomes a letter: longitude -2.35 gives "2.3500 W". The comparisons are strict, so
  // zero counts as W and S.
  return FormatText("{}: {:.4f} {}, {:.4f} {}", GetStdMsgParms(label_key), std::abs(point.longitude),
                    point.longitude > 0 ? 'E' : 'W', std::abs(point.latitude), point.latitude > 0 ? 'N' : 'S');
}

Text PlaceRowText(const AddressRecord& record, TextView coordinate_label_key) {
  if (!record.name.empty()) return record.name;
  const Text text = JoinNonEmpty({StreetAndCity(record), record.zip, record.state, record.country}, u", ");
  return text.empty() ? CoordinateText(record.point.point, coordinate_label_key) : text;
}

Text PlaceAddressText(const AddressRecord& record) {
  // Street and city go in as one part, so the line break comes only before the postcode. With no
  // street or city, the postcode stands alone.
  const Text text = JoinNonEmpty({StreetAndCity(record), record.zip}, u",\r\n");
  return text.empty() ? CoordinateText(record.point.point, u"IDS_ADDRESSBOOK_CAP2") : text;
}

}  // namespace wendomarix
