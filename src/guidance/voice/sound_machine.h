#pragma once

#include <vector>

#include "platform/os/path.h"

namespace wendomarix {

/// Has up to 16 .wav files played one after another on the sound thread, and returns at once. One request can wait, and
/// a newer one takes its place. A request is dropped once it has waited 5 s, and when it repeats a list begun less than
/// 2.5 s before.
void PlayPhrases(std::vector<Path> paths);

/// Lets the current file end and stops the sound thread. The next `PlayPhrases` starts a new one.
void ReleaseSoundMachine();

}  // namespace wendomarix
