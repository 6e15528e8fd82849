#pragma once

#include <optional>

#include "platform/gfx/font.h"

namespace wendomarix {

/// The installed font of that face, in any letter case, or else the first one: compare the answer's face with the one
/// asked for to tell. Nothing when there are no fonts. The first call builds the table of fonts.
std::optional<FontStyle> ReturnLogfont(TextView face);

/// The face's place in the table, which is sorted without regard to case.
std::optional<int> FindFontByFace(TextView face);

void FreeFontTable();

}  // namespace wendomarix
