/*
 * Looks fonts up by face in one table, which `ReturnLogfont` fills when it is empty and
 * `FreeFontTable` empties again.
 */
#include "foundation/drawing/font_table.h"

#include <algorithm>
#include <vector>

#include "foundation/util/search.h"
#include "platform/gui/message_box.h"

namespace wendomarix {
namespace {

constexpr std::size_t kMostFonts = 100;
constexpr std::size_t kLongestFace = 32;

std::vector<FontStyle> font_table;

}  // namespace

std::optional<FontStyle> ReturnLogfont(TextView face) try {
  if (font_table.empty()) {
    font_table = ListFonts();
    if (font_table.empty()) return std::nullopt;
    // Cut before sorting, so which fonts stay depends on the order of `ListFonts`.
    font_table.resize(std::min(font_table.size(), kMostFonts));
    std::ranges::sort(font_table, LessNoCase, &FontStyle::face);
  }
  return font_table[FindFontByFace(face).value_or(0)];
} catch (const std::bad_alloc&) {
  // Otherwise a table left unsorted would pass for a finished one at the next call.
  FreeFontTable();
  ShowMessageBox(u"Memory low!", u"ReturnLogfont Error:");
  return std::nullopt;
}

// Does not fill the table.
std::optional<int> FindFontByFace(TextView face) {
  return BinarySearch(face.substr(0, kLongestFace), font_table, CompareNoCase, &FontStyle::face);
}

void FreeFontTable() { font_table.clear(); }

}  // namespace wendomarix
