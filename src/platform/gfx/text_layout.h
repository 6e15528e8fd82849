#pragma once

#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"

namespace wendomarix {

enum class Align { kLeft, kCentre, kRight };

enum class Lines {
  kAsWritten,  ///< A new line at each LF, CR or CR LF.
  kSingle,     ///< One line; line breaks show as blanks.
  kWrapped,    ///< As written, and between words where a line would be too wide. A word is never split.
  /// As `kWrapped`, but a word that is wider than a line is split: after its last slash that fits, else after its last
  /// character that fits. For texts that may hold paths.
  kWrappedSplittingWords,
};

/// How a text is placed in its rectangle.
struct TextFormat {
  Align align = Align::kLeft;
  Lines lines = Lines::kAsWritten;
  bool centre_vertically = false;
  bool clip = true;  ///< To the rectangle.
};

/// The lines of the text, as views into it. `width` matters only for wrapped lines; with `Lines::kWrapped` a longer
/// word raises it.
std::vector<TextView> BreakLines(const Font& font, TextView text, Lines lines, int width);

/// The width of the widest line and the height of all. An empty text is one line high.
Size MeasureText(const Font& font, TextView text, Lines lines = Lines::kAsWritten, int width = 0);

/// The text if it fits on a line of that width, else its longest beginning that does with "..."; empty if none does.
Text ShortenToWidth(const Font& font, TextView text, int width);

}  // namespace wendomarix
