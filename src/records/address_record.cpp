/*
 * Clears a place's stored texts, and lays a place out as popup text: the status if it is not
 * located, the non-empty texts in table order, then the coordinates as given.
 */
#include "records/address_record.h"

#include <cmath>

#include "foundation/interface/texts.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

struct DescriptionLine {
  // A member pointer lets one loop read whichever field the row names.
  Text AddressRecord::*text;
  TextView label_key;  ///< Empty for a line without a label.
};

constexpr DescriptionLine kDescriptionLines[] = {
    {&AddressRecord::name, u"IDS_COMMONMSG18"},         {&AddressRecord::note, {}},
    {&AddressRecord::house_number, u"IDS_COMMONMSG14"}, {&AddressRecord::street, u"IDS_COMMONMSG15"},
    {&AddressRecord::city, u"IDS_COMMONMSG16"},         {&AddressRecord::zip, u"IDS_COMMONMSG12"},
    {&AddressRecord::state, u"IDS_UTILS_CAP10"},        {&AddressRecord::country, u"IDS_UTILS_CAP7"},
};

}  // namespace

void ClearAddressRecordStrings(AddressRecord& record) {
  for (const auto text : kStoredTexts) (record.*text).clear();
}

Text FormatAddressRecord(const AddressRecord& record) {
  Text lines = record.point.located ? Text() : record.status + u"\r\n";
  for (const auto& [text, label_key] : kDescriptionLines) {
    if ((record.*text).empty()) continue;
    if (!label_key.empty()) lines += GetStdMsgParms(label_key) + u": ";
    lines += record.*text + u"\r\n";
  }
  // The names bind in the order of GeoPoint's members, longitude first.
  const auto [longitude, latitude] = record.point.point;
  // The letter carries the sign: a longitude of -93.265 prints as 93.26500 W. Exactly 0 takes W or
  // S.
  return lines + FormatText("\r\n{}:\r\nLon. {:.5f} {}, \r\nLat. {:.5f} {}\r\n\r\n\r\n",
                            GetStdMsgParms(u"IDS_UTILS_CAP8"), std::abs(longitude), longitude > 0 ? 'E' : 'W',
                            std::abs(latitude), latitude > 0 ? 'N' : 'S');
}

}  // namespace wendomarix
