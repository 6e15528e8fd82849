#pragma once

#include <optional>

#include "platform/os/text.h"

namespace wendomarix {

/// The interface text of a key, in any letter case. An unknown key ends the program, so write keys whole, as literals:
/// a test looks for them in the package. A reload of the package frees the text; keep a copy.
const Text& GetStdMsgParms(TextView key);

/// The same, but an unknown key gives nothing.
std::optional<Text> TryGetStdMsgParms(TextView key);

}  // namespace wendomarix
