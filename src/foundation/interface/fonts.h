#pragma once

#include "platform/gfx/font.h"

namespace wendomarix {

class Control;

/// Makes the fonts that the loaded package names. For a face that is not installed it warns and makes none.
void CreateAllApplicationFonts();

// Null when the font was not made. A reload of the package frees them.
const Font* GetMainFont();
const Font* GetSmallFont();
const Font* GetSmallBoldFont();
const Font* GetManeuverLargeFont();
const Font* GetManeuverSmallFont();

/// What to make a variant of one of those fonts from: its style, or the default font's for null.
FontStyle StyleOf(const Font* font);

// A font that was not made leaves the control's own.
void SetMainFont(Control& control);
void SetSmallFont(Control& control);

}  // namespace wendomarix
