#pragma once

#include <array>
#include <string_view>

/// The files of an interface package. An .Inf file is 8-bit text whose lines end in CR LF; what counts is the section
/// from its header to the next `kSectionMark`.
namespace wendomarix::package_format {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kSectionMark = "{:";

// In a visual language's folder.
inline constexpr std::string_view kTextsFile = "WendomarixMSG.Inf";
inline constexpr std::string_view kTextsSection = "{:Standard Messages:}";
inline constexpr std::string_view kElementsFile = "Wendomarix.Inf";
inline constexpr std::string_view kElementsSection = "{:Main Interface Elements:}";

enum SkinBitmap { kAtlas, kSatellites, kMenuBackground, kMenuItem, kAbout, kAboutWarn, kSkinBitmapCount };
inline constexpr std::array<std::string_view, kSkinBitmapCount> kSkinBitmapFiles = {
    "Wendomarix.Bmp", "Satellites.Bmp", "MenuBackGround.Bmp", "MenuItem.Bmp", "About.Bmp", "AboutWarn.Bmp"};

// In a voice language's folder, beside the sounds.
inline constexpr std::string_view kVoiceFile = "WendomarixVoiceManeuvers.Inf";
inline constexpr std::string_view kVoiceSection = "{:Standard Voices Maneuvers:}";
inline constexpr std::string_view kSoundExtension = ".wav";

}  // namespace wendomarix::package_format
