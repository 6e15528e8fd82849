#pragma once

#include "platform/os/bytes.h"

// What each field of the settings record may hold, and what it gets when it holds nothing that can be believed.

namespace wendomarix {

/// Gives the fields that a new or short file sets their defaults. The others keep what the file held, or zero.
void ApplyShortFileDefaults(ByteWriter& record);

/// Gives its default to each field of a whole record that holds what the program never writes there, as a damaged file
/// may. True when any field was reset. Reserved fields are carried along as they are.
bool ResetUnwrittenFields(ByteWriter& record);

}  // namespace wendomarix
