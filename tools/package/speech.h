#pragma once

#include <string>

#include "platform/os/bytes.h"

namespace wendomarix::package {

/// A .wav file of the synthesiser saying the words, without the silence around them, so that sounds join up.
Bytes Speak(const std::string& words);

}  // namespace wendomarix::package
