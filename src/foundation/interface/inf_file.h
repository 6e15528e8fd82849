#pragma once

#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/settings/languages.h"
#include "platform/os/bytes.h"

// What the loaders of the package's three .Inf files share.

namespace wendomarix {

/// The file from the chosen language's folder, else from the fallback.
std::optional<Bytes> ReadPackageFile(const LanguageFolders& folders, std::string_view name);

/// The section's lines in the map code page, trimmed, without comments and blank lines. Nothing without the header.
std::optional<std::vector<Text>> ReadInfSection(ByteView file, std::string_view header);

/// Cuts at the separators into at most `most` fields; the last one keeps any further separators.
std::vector<TextView> SplitFields(TextView text, char16_t separator, std::size_t most);

/// Tells what is wrong with a visual language's files and ends the program.
[[noreturn]] void FailVisualPackage(TextView text, TextView caption);
/// The same for a voice language's.
[[noreturn]] void FailVoicePackage(TextView text, TextView caption);

/// What `step` returns. Should memory run out, the program ends through `fail`, one of the two above.
template <typename Step>
auto WithMemoryFor(Step step, void (*fail)(TextView, TextView), TextView text, TextView caption) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    fail(text, caption);
    throw;
  }
}

/// `ReadPackageFile` for a visual language.
std::optional<Bytes> ReadVisualFile(const LanguageFolders& folders, std::string_view name);

}  // namespace wendomarix
