#pragma once

#include "platform/os/path.h"

// Each throws a std::runtime_error for a fault in the sources or a file that cannot be written.

namespace wendomarix::package {

/// The texts, the elements file and the skin bitmaps of a visual language, and the icons for favourites.
void BuildInterface(const Path& sources, const Path& language_folder, const Path& favorites_folder);

/// The phrase table and the sounds of a voice language. `record_file` remembers what each sound says, so that only new
/// and changed ones are spoken.
void BuildVoice(const Path& sources, const Path& language_folder, const Path& record_file);

/// The whole common folder of an installation, inside `output`.
void BuildPackage(const Path& assets, const Path& output);

}  // namespace wendomarix::package
