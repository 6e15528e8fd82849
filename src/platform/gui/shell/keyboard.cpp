/*
 * Lays out, paints and works the on-screen keyboard. Caps derives the keys from the current page
 * and window size, and painting, hit testing and tapping all call it, so a part number is simply
 * an index into that list. A tap either changes the page or the shift state here, or injects input
 * into the desktop as if it came from a real keyboard. Legends and typed characters both pass
 * through Shifted, so a cap shows what it will type.
 */
#include "platform/gui/shell/keyboard.h"

#include <algorithm>
#include <array>

#include "platform/gfx/smooth_shapes.h"
#include "platform/gui/desktop.h"
#include "platform/gui/theme.h"

namespace wendomarix {
namespace {

// The keys that do not type themselves, as they stand in the rows below.
constexpr char16_t kShift = u'⇧';
constexpr char16_t kBackspace = u'⌫';
constexpr char16_t kEnter = u'⏎';
constexpr char16_t kDigitsSwitch = u'①';
constexpr char16_t kAccentsSwitch = u'Ⓐ';

constexpr int kRowCount = 4;
// Indexed by Page, so the three blocks must stand in the order of that enum. A symbol that has a
// constant above acts as a special key wherever it appears in a row.
constexpr std::array<std::array<TextView, kRowCount>, 3> kPages = {{
    {u"qwertyuiop", u"asdfghjkl-", u"⇧zxcvbnm⌫", u"①Ⓐ .⏎"},
    {u"1234567890", u"/:;()&@\"+-", u"#,?!'_*=⌫", u"①Ⓐ .⏎"},
    {u"äöüßéèêëçñ", u"áàâãåæíìîï", u"⇧óòôõøúùû⌫", u"①Ⓐ .⏎"},
}};

/// A key's share of its row.
int WeightOf(char16_t symbol) {
  // Weights count only relative to their row. Shift, seven letters and backspace make 3 + 14 + 3 =
  // 20, the same as ten letters, so the letters of both rows are equally wide.
  if (symbol == u' ') return 8;
  return symbol == kShift || symbol == kBackspace || symbol == kEnter || symbol == kDigitsSwitch ||
                 symbol == kAccentsSwitch
             ? 3
             : 2;
}

void PressKey(Key key) {
  // The key-up follows at once, so that the key does not count as held.
  Desktop::Current()->InjectInput({.kind = InputEvent::Kind::kKeyDown, .key = key});
  Desktop::Current()->InjectInput({.kind = InputEvent::Kind::kKeyUp, .key = key});
}

}  // namespace

std::vector<Keyboard::Cap> Keyboard::Caps() const {
  const Size size = ClientRect().GetSize();
  std::vector<Cap> caps;
  for (int row = 0; row < kRowCount; ++row) {
    const TextView symbols = kPages[static_cast<int>(page_)][row];
    int total = 0;
    for (const char16_t symbol : symbols) total += WeightOf(symbol);
    int before = 0;
    for (const char16_t symbol : symbols) {
      const int after = before + WeightOf(symbol);
      // Edges come from the running sum, not from rounded key widths, so neighbours share an edge
      // and the last key ends exactly at the right border. At a width of 240 the bottom row, with
      // a total of 19, has its edges at 0, 37, 75, 176, 202 and 240.
      caps.push_back({{size.width * before / total, size.height * row / kRowCount, size.width * after / total,
                       size.height * (row + 1) / kRowCount},
                      symbol});
      before = after;
    }
  }
  return caps;
}

void Keyboard::OnPaint(DrawContext& context) {
  context.FillRect(ClientRect(), theme::kRule);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  context.SetTextColor(theme::kInk);
  const std::vector<Cap> caps = Caps();
  for (int i = 0; i < std::ssize(caps); ++i) {
    const char16_t symbol = caps[i].symbol;
    const bool lit = i == PressedPart() || (symbol == kShift && shift_);
    // Equal weight serves as the test for a special key: letters weigh 2 and the space bar 8, so
    // both get the paper colour.
    const Color face = WeightOf(symbol) == WeightOf(kShift) ? theme::kPanel : theme::kPaper;
    FillSmoothRoundRect(context, caps[i].rect.Inset(1, 1), theme::kCornerRadius, lit ? theme::kAccentPale : face);
    PaintLegend(context, caps[i]);
  }
}

void Keyboard::PaintLegend(DrawContext& context, const Cap& cap) const {
  const auto stroke = [&](std::initializer_list<Point> points) {
    DrawSmoothStroke(context, cap.rect.Centre(), points, 1.2, theme::kInk);
  };
  const auto write = [&](TextView legend) {
    context.DrawText(legend, cap.rect, {.align = Align::kCentre, .centre_vertically = true});
  };
  switch (cap.symbol) {
    case kShift:
      return stroke({{0, -5}, {5, 0}, {2, 0}, {2, 4}, {-2, 4}, {-2, 0}, {-5, 0}, {0, -5}});
    case kBackspace:
      // The line returns to the tip at (-6, 0), so that head and shaft form a single stroke.
      return stroke({{-2, -4}, {-6, 0}, {-2, 4}, {-6, 0}, {6, 0}});
    case kEnter:
      return stroke({{-2, -2}, {-5, 1}, {-2, 4}, {-5, 1}, {5, 1}, {5, -4}});
    case kDigitsSwitch:
      return write(page_ == Page::kDigits ? u"abc" : u"123");
    case kAccentsSwitch:
      return write(page_ == Page::kAccents ? u"abc" : u"äéñ");
    default:
      return write(Text(1, Shifted(cap.symbol)));
  }
}

int Keyboard::PartAt(Point point) const {
  const std::vector<Cap> caps = Caps();
  const auto cap = std::ranges::find_if(caps, [&](const Cap& other) { return other.rect.Contains(point); });
  return cap == caps.end() ? kNoPart : static_cast<int>(cap - caps.begin());
}

void Keyboard::OnPartTapped(int part) {
  // The switch of the page already shown leads back to the letters. Shift is left alone, so it can
  // be pressed before going to the accents.
  const auto switch_to = [this](Page page) { page_ = page_ == page ? Page::kLetters : page; };
  // The symbol is looked up before anything changes, because the part number is only valid for the
  // page that was tapped.
  switch (const char16_t symbol = Caps()[part].symbol) {
    case kShift:
      shift_ = !shift_;
      return;
    case kBackspace:
      return PressKey(Key::kBackspace);
    case kEnter:
      return PressKey(Key::kEnter);
    case kDigitsSwitch:
      return switch_to(Page::kDigits);
    case kAccentsSwitch:
      return switch_to(Page::kAccents);
    default:
      Desktop::Current()->InjectInput({.kind = InputEvent::Kind::kCharacter, .character = Shifted(symbol)});
      shift_ = false;
      // An accented letter seldom follows another.
      if (page_ == Page::kAccents) page_ = Page::kLetters;
  }
}

}  // namespace wendomarix
