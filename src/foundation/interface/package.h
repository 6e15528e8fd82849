#pragma once

// Loading the interface package of the chosen languages. A file that the language lacks comes from the default
// language's folder; one that is missing there too ends the program. To reload, free first.

namespace wendomarix {

/// The three loaders below, and then the fonts.
void LoadAllInterfaceData();

/// The skin bitmaps and the elements file.
void LoadInterfaceData();
/// The texts.
void LoadInterfaceStrings();
/// The phrase table. In silent mode it may be missing.
void LoadVoiceManeuversStrings();

/// Whatever the lookups returned by reference or pointer is gone afterwards.
void FreeInterfaceData();

}  // namespace wendomarix
