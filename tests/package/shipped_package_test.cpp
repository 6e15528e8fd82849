/*
 * Checks the package against the code that uses it: it must load without a message box, hold the
 * keys that literals in the sources ask for, and have a sound of sensible length behind each
 * spoken name. The fixture loads an installed tree and then exposes the global interface data. A
 * helper scans the source text for literals, so a key added in code but not in the assets fails
 * here. The last test stands apart from the fixture and runs a real install twice.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "foundation/drawing/bitmaps.h"
#include "foundation/interface/fonts.h"
#include "foundation/interface/interface_data.h"
#include "foundation/interface/texts.h"
#include "foundation/interface/voice_phrases.h"
#include "foundation/settings/folders.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "platform/os/sound.h"
#include "support/build_folders.h"
#include "support/install_tree.h"
#include "support/message_box_log.h"

namespace wendomarix {
namespace {

using testing::IsEmpty;

// Declaration order matters: the log must exist before the tree loads, so that it catches boxes
// shown during loading, and the data is fetched only once the tree is there.
class ShippedPackage : public testing::Test {
 protected:
  MessageBoxLog boxes;
  LoadedInstallTree tree;
  const InterfaceData& data = TheInterfaceData();
};

/// A literal in capitals, with what stands before it on its line.
struct KeyUse {
  Text key;
  std::string before;
  Path file;
};

// Finds literals by plain text search, so those inside comments count too. A literal qualifies
// when it has at least two characters up to its closing quote, all of them capitals, digits or
// underscores: u"OK" is kept, while u"A" and u"Hello" are not.
std::vector<KeyUse> KeyUsesInSources() {
  std::vector<KeyUse> uses;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
    const Bytes content = ReadWholeFile(entry.path()).value_or(Bytes());
    const std::string_view code = ByteView(content).Chars();
    for (std::size_t at = code.find("u\""); at != code.npos; at = code.find("u\"", at + 1)) {
      const std::size_t end = code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", at + 2);
      if (end == code.npos || end < at + 4 || code[end] != '"') continue;
      // On a file's first line rfind returns npos, and adding 1 wraps it to 0, the start of the
      // text.
      const std::size_t line = code.rfind('\n', at) + 1;
      uses.push_back({FromUtf8(code.substr(at + 2, end - at - 2)), std::string(code.substr(line, at - line)), entry});
    }
  }
  return uses;
}

TEST_F(ShippedPackage, LoadsWithoutABox) {
  EXPECT_THAT(boxes.Take(), IsEmpty());
  EXPECT_TRUE(GetMainFont() && GetManeuverLargeFont());
  for (const StdBitmapParms& piece : data.pieces) {
    // The key pixel is relative to the piece, not to the atlas, so it is checked against a
    // rectangle of the piece's size at the origin.
    EXPECT_TRUE(data.skin[package_format::kAtlas].Bounds().Contains(Rect::At(piece.top_left, piece.size)) &&
                Rect::At({}, piece.size).Contains(piece.key_pixel))
        << ToUtf8(piece.key);
  }
}

// A literal counts as a key when it is handed straight to a lookup, or has an underscore in it.
TEST_F(ShippedPackage, HasEveryKeyThatTheSourcesUse) {
  std::set<Text> pieces;
  for (const StdBitmapParms& piece : data.pieces) pieces.insert(piece.key);
  std::set<Text> voice_words;
  for (const VoiceManeuverParms& phrase : data.phrases) {
    voice_words.insert({phrase.code1, phrase.code2});
    voice_words.insert(phrase.sound_names.begin(), phrase.sound_names.end());
  }

  const std::vector<KeyUse> uses = KeyUsesInSources();
  // If the scan found nothing, the loop below would pass without checking a single key.
  ASSERT_THAT(uses, testing::Not(IsEmpty()));
  for (const auto& [key, before, file] : uses) {
    const bool is_text = TryGetStdMsgParms(key).has_value();
    // The loose rule comes first: a literal without an underscore passes, as it may not be a key
    // at all. The two checks below override it for literals handed straight to a lookup, so
    // GetStdMsgParms(u"OK") needs a text named OK. The Try form ends in the same characters and is
    // held to the same rule.
    bool known = is_text || pieces.contains(key) || voice_words.contains(key) || key.find(u'_') == Text::npos;
    if (before.ends_with("GetStdMsgParms(") || before.ends_with("MapInterfaceText(")) known = is_text;
    if (before.ends_with("LoadStdBitmap(") || before.ends_with("LoadStdBitmapPiece(")) known = pieces.contains(key);
    EXPECT_TRUE(known) << ToUtf8(key) << " is used in " << file << " but missing from assets/";
  }
}

TEST_F(ShippedPackage, HasEveryPhraseThatGuidanceAsksFor) {
  for (const TextView maneuver : {u"TURN_LEFT", u"TURN_RIGHT", u"U_TURN", u"KEEP_LEFT", u"KEEP_RIGHT", u"EXIT_LEFT",
                                  u"EXIT_RIGHT", u"ROUND_ABOUT", u"DESTINATION"}) {
    for (const Text step : {u"FIRST", u"SECOND", u"THIRD", u"FOURTH"}) {
      // Of the 36 pairs, 35 must exist. DESTINATION with FOURTH_DISTANCE must be absent, so adding
      // that phrase fails the test as well.
      const bool is_arrival = maneuver == u"DESTINATION" && step == u"FOURTH";
      EXPECT_EQ(GetVoiceManeuverParms(maneuver, step + u"_DISTANCE").has_value(), !is_arrival) << ToUtf8(maneuver);
    }
  }
  for (const TextView key : {u"TURN_LEFT",
                             u"TURN_RIGHT",
                             u"U_TURN",
                             u"KEEP_LEFT",
                             u"KEEP_RIGHT",
                             u"ROUND_ABOUT",
                             u"FOLLOWED_BY",
                             u"METERS",
                             u"KILOMETERS",
                             u"YARDS",
                             u"MILES",
                             u"FIRST",
                             u"SECOND",
                             u"THIRD",
                             u"FOURTH",
                             u"FIFTH",
                             u"SIXTH",
                             u"SEVENTH",
                             u"EIGHTH",
                             u"NINTH",
                             u"TENTH",
                             u"GPS_NOT_FOUND",
                             u"GPS_SIGNAL_TOO_LOW",
                             u"ROUTE_RECALCULATION",
                             u"YOU_ARE_OVER_THE_SPEED_LIMIT",
                             u"REACHED_DESTINATION",
                             u"START_NAVIGATION"}) {
    EXPECT_TRUE(GetVoiceManeuverParms(key)) << ToUtf8(key);
  }
}

// At exit the program waits five seconds for a sound to end.
TEST_F(ShippedPackage, HasAShortSoundForEveryName) {
  std::set<Text> sounds;
  for (const VoiceManeuverParms& phrase : data.phrases) {
    for (const Text& name : phrase.sound_names) {
      // A name such as a*b stands for two sounds, a and b. Without a star, find gives npos: the
      // first substr takes the whole name, npos + 1 wraps to 0, so the second takes it whole
      // again, and the set keeps one.
      sounds.insert({name.substr(0, name.find(u'*')), name.substr(name.find(u'*') + 1)});
    }
  }
  // These are placeholders rather than recordings, so no file is looked for.
  for (const Text placeholder : {u"UNITS", u"EXIT_NUMBER", u"(1)"}) sounds.erase(placeholder);
  for (const Text& sound : sounds) {
    // A missing file becomes empty bytes, so it fails the assertion below, which names the sound.
    const Bytes file = ReadWholeFile(tree.VoiceFolder() / ToPath(sound + u".wav")).value_or(Bytes());
    const std::optional<Wave> wave = ParseWav(file);
    ASSERT_TRUE(wave) << ToUtf8(sound);
    EXPECT_THAT(wave->DurationMs(), testing::AllOf(testing::Gt(100), testing::Lt(3500))) << ToUtf8(sound);
  }
}

TEST_F(ShippedPackage, FavouriteIconsAreFullTilesWithoutBlack) {
  EXPECT_TRUE(IsFile(GetFavoritesFolder() / "My Favorites.BMP"));
  for (const auto& file : std::filesystem::directory_iterator(GetFavoritesFolder())) {
    // value() throws for a file that does not load as an icon, so nothing else may lie in this
    // folder.
    const Surface icon = LoadBmpFile(file, {16, 16}).value();
    EXPECT_EQ(std::ranges::count(icon.Pixels(), kBlack.ToPixel()), 0) << file;
  }
}

TEST(Install, KeepsTheUsersFilesTheSecondTime) {
  const TempFolder home;
  // The single quotes keep a path with spaces in one piece for the shell.
  const std::string install = "cmake --install '" + BuildFolder().string() + "' --component common --prefix '" +
                              home.GetPath().string() + "' > /dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0);
  for (const char* folder :
       {"INTERFACE/VISUAL/ALL", "INTERFACE/VOICE/ALL", "Favorites", "MPR", "ForLinks", "Contacts"}) {
    EXPECT_TRUE(IsFolder(home / "COMMON" / folder)) << folder;
  }

  // Three bytes are no valid bitmap, so a shipped icon copied over the user's file would show as a
  // difference.
  const Bytes own = {1, 2, 3};
  const Path files[] = {home / "COMMON/Favorites/My Favorites.BMP", home / "COMMON/MPR/Holiday.DAT"};
  for (const Path& file : files) WriteWholeFile(file, own);
  ASSERT_EQ(std::system(install.c_str()), 0);
  for (const Path& file : files) EXPECT_EQ(ReadWholeFile(file), own) << file;
}

}  // namespace
}  // namespace wendomarix
