#pragma once

#include "platform/os/path.h"

// The chosen languages and their folders. Like `CIniSettings`, each loads the settings first.

namespace wendomarix {

enum class LanguageKind { kVoice = 1, kVisual = 2 };

/// Reads the choice file. When it is missing or malformed the language becomes "ALL" and the answer is false.
bool ReadLanguageFile(LanguageKind kind);
/// Chooses the language, which holds for this run even when the file cannot be written.
bool WriteLanguageFile(TextView name, LanguageKind kind);

/// Folder names; empty until the choice is read or made.
Text GetVoiceLanguage();
Text GetVisualLanguage();

/// Where the files of a language are looked for. Without a default folder both paths are the languages' root.
struct LanguageFolders {
  Path chosen;  ///< The default folder, too, when the language has none of its own.
  Path fallback;
  bool has_default = false;
};

LanguageFolders GetVisualFolders();

/// Without a default folder the program goes silent: the choice is emptied and the user is told, once a run.
LanguageFolders GetVoiceFolders();
inline Path GetVoiceFolder() { return GetVoiceFolders().chosen; }

}  // namespace wendomarix
