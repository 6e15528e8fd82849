#pragma once

#include <string_view>

// The names in the install folder, shared by the program and by the tools that fill it.

namespace wendomarix {

inline constexpr std::string_view kProgramFileName = "Wendomarix.exe";
inline constexpr std::string_view kDaemonFileName = "WendomarixDaemon.exe";
inline constexpr std::string_view kSettingsFileName = "Wendomarix.ini";
inline constexpr std::string_view kMapFolderListName = "MapsFolders.ini";
/// The only sub-folder that is not a map.
inline constexpr std::string_view kCommonFolderName = "COMMON";

// In the common folder.
inline constexpr std::string_view kInterfaceFolderName = "INTERFACE";
inline constexpr std::string_view kFavoritesFolderName = "Favorites";
inline constexpr std::string_view kMprFolderName = "MPR";
inline constexpr std::string_view kForLinksFolderName = "ForLinks";
inline constexpr std::string_view kContactsFolderName = "Contacts";

// In the interface folder. Each of the two roots has a folder for every language, and the default one.
inline constexpr std::string_view kVisualRootName = "VISUAL";
inline constexpr std::string_view kVoiceRootName = "VOICE";
inline constexpr std::string_view kVisualChoiceFileName = "WendomarixVisual.ini";
inline constexpr std::string_view kVoiceChoiceFileName = "WendomarixVoice.ini";
inline constexpr std::string_view kDefaultLanguageName = "ALL";

}  // namespace wendomarix
