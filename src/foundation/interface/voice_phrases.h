#pragma once

#include <optional>

#include "foundation/interface/interface_records.h"

namespace wendomarix {

/// The phrase with both codes, in any letter case. Only the first seven records of a first code can be found.
std::optional<VoiceManeuverParms> GetVoiceManeuverParms(TextView code1, TextView code2 = {});

/// Three letters, like "ENG".
Text GetVoiceLanguageCode();

}  // namespace wendomarix
