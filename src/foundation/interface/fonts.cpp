/*
 * Makes the fonts from the faces and sizes that the elements file left in the shared store, and
 * hands out pointers to them. CreateAllApplicationFonts must therefore run after
 * LoadInterfaceData. The fonts live in the store as optionals, and the getters turn an empty one
 * into null, which the setters pass on to the control.
 */
#include "foundation/interface/fonts.h"

#include "foundation/drawing/font_table.h"
#include "foundation/interface/interface_data.h"
#include "platform/gui/controls/control.h"
#include "platform/gui/message_box.h"

namespace wendomarix {
namespace {

constexpr FontSize kSmallSize = {14, kNormalWeight};
constexpr FontSize kSmallBoldSize = {14, kBoldWeight};

/// The installed font of exactly that face. Warns of one that is asked for and missing.
std::optional<FontStyle> FindFace(const Text& face, TextView use) {
  // A package without the font line leaves the face empty, which is no reason to warn.
  if (face.empty()) return std::nullopt;
  std::optional<FontStyle> style = ReturnLogfont(face);
  // A style that comes back with another face is treated as missing, so a substitute is not used
  // silently.
  if (style && style->face == face) return style;
  ShowMessageBox(Text(use) + u" Font " + face + u" not found...", u"CreateAllApplicationFonts Warning:");
  return std::nullopt;
}

// The style is taken by value, so one found style can serve for several sizes.
Font MakeFont(FontStyle style, FontSize size) {
  style.height = size.height;
  style.weight = size.weight;
  return Font(style);
}

const Font* IfMade(const std::optional<Font>& font) { return font ? &*font : nullptr; }

}  // namespace

void CreateAllApplicationFonts() {
  InterfaceData& data = TheInterfaceData();
  const FontChoice& application = data.application_font;
  if (const std::optional<FontStyle> style = FindFace(application.face, u"Application")) {
    // With sizes 16 and 20 in the package, the large buttons setting picks 20 and otherwise 16 is
    // used. The main font is made anew on each successful call, while the three below are kept
    // once they exist, until FreeInterfaceData clears them.
    data.main_font = MakeFont(*style, CIniSettings().GetLargeButtonsFont() ? application.second : application.first);
    if (!data.normal_font) data.normal_font = MakeFont(*style, application.first);
    if (!data.small_bold_font) data.small_bold_font = MakeFont(*style, kSmallBoldSize);
    if (!data.small_font) data.small_font = MakeFont(*style, kSmallSize);
  }
  if (const std::optional<FontStyle> style = FindFace(data.maneuver_font.face, u"Maneuver Windows")) {
    data.maneuver_large_font = MakeFont(*style, data.maneuver_font.first);
    data.maneuver_small_font = MakeFont(*style, data.maneuver_font.second);
  }
}

const Font* GetMainFont() { return IfMade(TheInterfaceData().main_font); }

const Font* GetSmallFont() { return IfMade(TheInterfaceData().small_font); }

const Font* GetSmallBoldFont() { return IfMade(TheInterfaceData().small_bold_font); }

const Font* GetManeuverLargeFont() { return IfMade(TheInterfaceData().maneuver_large_font); }

const Font* GetManeuverSmallFont() { return IfMade(TheInterfaceData().maneuver_small_font); }

FontStyle StyleOf(const Font* font) { return font ? font->Style() : FontStyle{}; }

void SetMainFont(Control& control) { control.SetFont(GetMainFont()); }

void SetSmallFont(Control& control) { control.SetFont(GetSmallFont()); }

}  // namespace wendomarix
