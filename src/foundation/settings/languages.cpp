/*
 * Holds the voice and the visual language in `Installation()` and stores each in its own choice
 * file, as a name between angle brackets. Reading puts the default name in place of a choice it
 * cannot recover, and writing sets the memory before the file. The folder getters look for the
 * chosen name among the sub-folders of that kind's root and fall back to the default folder.
 * Looking up the voice folders can also change the choice, when that root has no default folder.
 */
#include "foundation/settings/languages.h"

#include <algorithm>
#include <utility>

#include "foundation/settings/folders.h"
#include "foundation/settings/install_check.h"
#include "foundation/settings/settings_file.h"
#include "foundation/util/files.h"
#include "platform/gui/message_box.h"

namespace wendomarix {
namespace {

constexpr char16_t kNameOpens = u'<';
constexpr char16_t kNameCloses = u'>';

// The settings are loaded first because that runs the install check, which fills `Installation()`.
// `CloseIni` empties both names again.
Text& ChosenName(LanguageKind kind) {
  EnsureSettingsLoaded();
  return kind == LanguageKind::kVoice ? Installation().voice_language : Installation().visual_language;
}

Path ChoiceFile(LanguageKind kind) {
  return GetInterfaceFolder() / (kind == LanguageKind::kVoice ? kVoiceChoiceFileName : kVisualChoiceFileName);
}

Path RootFolder(LanguageKind kind) {
  return kind == LanguageKind::kVoice ? GetVoiceRootFolder() : GetVisualRootFolder();
}

/// The one language folder whose name begins with what is left of a cut name.
std::optional<Text> FindCutName(const Path& root, TextView cut) {
  // An empty cut would match every folder, so a lone language folder would be taken for the
  // choice.
  if (cut.empty()) return std::nullopt;
  FolderListing languages = ListSubfolders(root, FromUtf8(kDefaultLanguageName));
  // The listing sets the default folder apart. It is put back here so that a cut "AL" can still
  // find "ALL".
  if (languages.found_excluded) languages.names.push_back(FromUtf8(kDefaultLanguageName));
  std::erase_if(languages.names, [&](TextView name) { return !EqualsNoCase(name.substr(0, cut.size()), cut); });
  if (languages.names.size() != 1) return std::nullopt;
  return languages.names.front();
}

/// A file that ends before its zero unit was cut: its name stands when its ">" is there, and may be found again when
/// only the end of it is lost.
std::optional<Text> ReadChoice(const Path& path, const Path& root) {
  const std::optional<Bytes> file = ReadWholeFile(path);
  if (!file) return std::nullopt;
  Text name = ByteView(*file).Utf16(0);
  // Measured before the name is trimmed: "<ALL>" has 5 units, so with its zero unit the file takes
  // 5 * 2 + 2 = 12 bytes, and fewer mean that its end is lost.
  const bool is_cut = std::ssize(*file) < std::ssize(name) * 2 + 2;
  const std::size_t end = name.find(kNameCloses);
  if (end != Text::npos) name.resize(end);
  std::erase(name, kNameOpens);
  if (end != Text::npos) return name;
  // With the zero unit there but no ">", the file is malformed rather than cut, and nothing is
  // guessed from it.
  return is_cut ? FindCutName(root, name) : std::nullopt;
}

LanguageFolders FindLanguageFolders(const Path& root, TextView language) {
  const FolderListing languages = ListSubfolders(root, FromUtf8(kDefaultLanguageName));
  if (!languages.found_excluded) return {root, root, false};
  const Path fallback = root / kDefaultLanguageName;
  const bool has_own =
      std::ranges::any_of(languages.names, [=](TextView name) { return EqualsNoCase(name, language); });
  return {has_own ? root / ToPath(language) : fallback, fallback, true};
}

}  // namespace

bool ReadLanguageFile(LanguageKind kind) {
  const std::optional<Text> name = ReadChoice(ChoiceFile(kind), RootFolder(kind));
  ChosenName(kind) = name.value_or(FromUtf8(kDefaultLanguageName));
  return name.has_value();
}

// An empty name is stored as "<>". `ReadChoice` gives that back as an empty name, not as a
// failure, so an emptied choice does not turn into "ALL" at the next reading.
bool WriteLanguageFile(TextView name, LanguageKind kind) {
  ChosenName(kind) = name;
  const Text stored = kNameOpens + ChosenName(kind) + kNameCloses;
  return ReplaceFile(ChoiceFile(kind), ByteWriter().Utf16(stored).U16(0).View());
}

Text GetVoiceLanguage() { return ChosenName(LanguageKind::kVoice); }

Text GetVisualLanguage() { return ChosenName(LanguageKind::kVisual); }

LanguageFolders GetVisualFolders() { return FindLanguageFolders(GetVisualRootFolder(), GetVisualLanguage()); }

LanguageFolders GetVoiceFolders() {
  LanguageFolders folders = FindLanguageFolders(GetVoiceRootFolder(), GetVoiceLanguage());
  if (folders.has_default) return folders;
  // The flag is set before the box opens, so a call made while it is showing does not open a
  // second one.
  if (!std::exchange(Installation().told_of_silent_mode, true)) {
    ShowMessageBox(u"The default language folder is missing - Silent Mode activated", u"Error...", Buttons::kOk,
                   Icon::kError);
  }
  WriteLanguageFile({}, LanguageKind::kVoice);
  return folders;
}

}  // namespace wendomarix
