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

Text& ChosenName(LanguageKind kind) {
  EnsureSettingsLoaded();
  return kind == LanguageKind::kVoice ? Installation().voice_language : Installation().visual_language;
}

Path ChoiceFile(LanguageKind kind) {
  return GetInterfaceFolder() / (kind == LanguageKind::kVoice ? kVoiceChoiceFileName : kVisualChoiceFileName);
}

std::optional<Text> ReadChoice(const Path& path) {
  std::optional<File> file = File::Open(path, OpenMode::kRead);
  std::optional<Text> name = file ? ReadWideString(*file) : std::nullopt;
  const std::size_t end = name ? name->find(kNameCloses) : Text::npos;
  if (end == Text::npos) return std::nullopt;
  name->resize(end);
  std::erase(*name, kNameOpens);
  return name;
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
  const std::optional<Text> name = ReadChoice(ChoiceFile(kind));
  ChosenName(kind) = name.value_or(FromUtf8(kDefaultLanguageName));
  return name.has_value();
}

bool WriteLanguageFile(TextView name, LanguageKind kind) {
  ChosenName(kind) = name;
  std::optional<File> file = File::Open(ChoiceFile(kind), OpenMode::kCreate);
  return file && WriteWideString(kNameOpens + ChosenName(kind) + kNameCloses, *file);
}

Text GetVoiceLanguage() { return ChosenName(LanguageKind::kVoice); }

Text GetVisualLanguage() { return ChosenName(LanguageKind::kVisual); }

LanguageFolders GetVisualFolders() { return FindLanguageFolders(GetVisualRootFolder(), GetVisualLanguage()); }

LanguageFolders GetVoiceFolders() {
  LanguageFolders folders = FindLanguageFolders(GetVoiceRootFolder(), GetVoiceLanguage());
  if (folders.has_default) return folders;
  if (!std::exchange(Installation().told_of_silent_mode, true)) {
    ShowMessageBox(u"The default language folder is missing - Silent Mode activated", u"Error...", Buttons::kOk,
                   Icon::kError);
  }
  WriteLanguageFile({}, LanguageKind::kVoice);
  return folders;
}

}  // namespace wendomarix
