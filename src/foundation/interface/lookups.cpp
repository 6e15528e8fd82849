/*
 * Answers queries from the shared store that the loaders filled. Find upper-cases the wanted key
 * and halves its way through a sorted table; FindOrExit builds on it and ends the program when the
 * key is unknown. Map fonts and voice phrases have searches of their own, which give a default or
 * nothing instead. Most answers are copies, but GetStdMsgParms returns a reference into the store,
 * which is valid only until the package is freed.
 */
#include <algorithm>

#include "foundation/fatal_error.h"
#include "foundation/interface/interface_data.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "foundation/interface/voice_phrases.h"
#include "foundation/util/search.h"

namespace wendomarix {
namespace {

constexpr int kMostPhraseVariants = 7;

// Needs a table sorted by keys in upper case. The pointer leads into the table and is null for an
// unknown key, as for any key in an empty table.
template <typename Record>
const Record* Find(const std::vector<Record>& table, TextView key) {
  const std::optional<int> index = BinarySearch(ToUpper(key), table, std::compare_three_way(), &Record::key);
  return index ? &table[*index] : nullptr;
}

template <typename Record>
const Record& FindOrExit(const std::vector<Record>& table, TextView key, TextView kind, TextView caption) {
  if (const Record* record = Find(table, key)) return *record;
  FatalError(FatalCode::kBadInterfacePackage, u"Unknown Standard " + Text(kind) + u" code is found: " + ToUpper(key),
             caption);
}

const Surface& Skin(package_format::SkinBitmap which) { return TheInterfaceData().skin[which]; }

}  // namespace

const Text& GetStdMsgParms(TextView key) {
  return FindOrExit(TheInterfaceData().texts, key, u"Msg", u"GetStdMsgParms Error:").text;
}

std::optional<Text> TryGetStdMsgParms(TextView key) {
  const StdMsgParms* found = Find(TheInterfaceData().texts, key);
  return found ? std::optional(found->text) : std::nullopt;
}

// Start and size are clamped separately to the atlas: with an atlas 100 pixels wide, a left of -5
// becomes 0 and a width of 300 becomes 100. The key pixel is passed on unclamped and counts from
// the corner of the cut piece, not of the atlas, because KeyColor reads it from the piece.
SkinPiece LoadStdBitmap(TextView key) {
  const StdBitmapParms& piece = FindOrExit(TheInterfaceData().pieces, key, u"Bitmap", u"LoadStdBitmap Error:");
  const Surface& atlas = Skin(package_format::kAtlas);
  // A damaged line may give any numbers.
  const Rect area =
      Rect::At(std::clamp(piece.top_left.x, 0, atlas.Width()), std::clamp(piece.top_left.y, 0, atlas.Height()),
               std::clamp(piece.size.width, 0, atlas.Width()), std::clamp(piece.size.height, 0, atlas.Height()));
  return {atlas.Cut(area), piece.key_pixel};
}

SatelliteSkin GetSatelliteSkin() { return {TheInterfaceData().satellites, Skin(package_format::kSatellites)}; }

Surface GetAboutBitmap() { return Skin(package_format::kAbout); }

Surface GetAboutWarnBitmap() { return Skin(package_format::kAboutWarn); }

Surface GetMenuBackgroundBitmap() { return Skin(package_format::kMenuBackground); }

Surface GetMenuItemBitmap() { return Skin(package_format::kMenuItem); }

int GetStdControlHeight() { return TheInterfaceData().control_height; }

std::array<int, 3> GetDisplayParms() { return TheInterfaceData().display_values; }

ManeuverCells GetManeuverPanelSize() { return TheInterfaceData().maneuver_panel; }

ManeuverCells GetManeuverIconSize() { return TheInterfaceData().maneuver_row; }

// The table stays in file order, so it is searched from the front, and the first of two equal keys
// wins.
MapFontScale GetMapFontParms(TextView key) {
  const std::vector<MapFontParms>& fonts = TheInterfaceData().map_fonts;
  const auto found = std::ranges::find(fonts, key, &MapFontParms::key);
  return found != fonts.end() ? found->scale : MapFontScale{};
}

StdTxtBtnParms GetStdTxtBtnParms(TextView key) {
  return FindOrExit(TheInterfaceData().text_buttons, key, u"Text Button", u"GetStdTxtBtnParms Error:");
}

StdBitBtnParms GetStdBitBtnParms(TextView key) {
  return FindOrExit(TheInterfaceData().bit_buttons, key, u"BitButton", u"GetStdBitBtnParms Error:");
}

// The two bounds enclose the records with the first code, and `end` cuts that range to seven at
// most. With nine such records the last two are out of reach; with three, `last` stops the step.
// An empty second code finds the record of a single phrase. The sort kept file order within the
// group, so the earliest match is returned.
std::optional<VoiceManeuverParms> GetVoiceManeuverParms(TextView code1, TextView code2) {
  const auto& phrases = TheInterfaceData().phrases;
  const auto first = std::ranges::lower_bound(phrases, ToUpper(code1), {}, &VoiceManeuverParms::code1);
  const auto last = std::ranges::upper_bound(phrases, ToUpper(code1), {}, &VoiceManeuverParms::code1);
  const auto end = std::ranges::next(first, kMostPhraseVariants, last);
  const auto found = std::ranges::find(first, end, ToUpper(code2), &VoiceManeuverParms::code2);
  return found != end ? std::optional(*found) : std::nullopt;
}

Text GetVoiceLanguageCode() { return TheInterfaceData().voice_language_code; }

}  // namespace wendomarix
