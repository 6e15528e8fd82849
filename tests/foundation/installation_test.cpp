/*
 * Checks how the program finds its install folder, its maps and its chosen languages, on a
 * temporary install tree that each test changes before asking. Map folders outside the tree become
 * known through a list file, and a map must be chosen before its folder or files can be asked for.
 * The language part writes the choice, cuts or alters the stored bytes, and reads it back together
 * with the voice folder that follows from it.
 */
#include <gmock/gmock.h>

#include "foundation/settings/folders.h"
#include "foundation/settings/install_check.h"
#include "foundation/settings/languages.h"
#include "foundation/settings/maps.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "support/install_tree.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::ExitedWithCode;

class Installed : public testing::Test {
 protected:
  /// Makes the folder and names it in the list of map folders.
  Path AddMapFolder(const Path& name) {
    const Path folder = elsewhere / name;
    MakeFolder(folder);
    // The list grows with each call and the file is written anew from it, so folders added earlier
    // stay named.
    list += folder.string() + "\r\n";
    tree.Write("MapsFolders.ini", list);
    return folder;
  }

  InstallTree tree;
  TempFolder elsewhere;
  std::string list;
};

TEST(InstallCheck, EndsTheProgramWhenSomethingIsMissing) {
  // A missing program part ends with 34. Empty is the only map in a new tree, so without it the
  // code is 35.
  for (const auto& [missing, code] :
       {std::pair{"COMMON", 34}, {"Wendomarix.exe", 34}, {"WendomarixDaemon.exe", 34}, {"Empty", 35}}) {
    const InstallTree tree;
    remove_all(tree / missing);
    EXPECT_EXIT(GetInstallFolder(), ExitedWithCode(code), code == 34 ? "not correctly installed" : "At least one map")
        << missing;
  }
}

TEST_F(Installed, FindsMapsInAnyLetterCaseAndPrefersTheInstallFolder) {
  rename(tree / "COMMON", tree / "Common");
  rename(tree / "Wendomarix.exe", tree / "WENDOMARIX.EXE");
  // With this map gone, the one on the card is what lets the install count as complete.
  remove(tree / "Empty");
  const Path card = AddMapFolder("card");
  tree.Write(card / "Town/wce_a.map");
  EXPECT_EQ(GetCurrentMapFolder(), "");
  EXPECT_EQ(GetMapFilePath(), "");

  EXPECT_EQ(SetCurrentMap(u"TOWN"), tree / "WendomarixDaemon.exe");
  EXPECT_EQ(ResolvePath(GetMapFilePath()), card / "Town/wce_a.map");
  // The same map now exists in both places. The path is looked up again without another
  // SetCurrentMap, and the copy in the install folder wins although its letter case differs.
  tree.Write("town/WCE_A.MAP");
  EXPECT_EQ(ResolvePath(GetMapFilePath()), tree / "town/WCE_A.MAP");
}

TEST_F(Installed, SwitchesOnlyToAMapThatExistsNow) {
  ASSERT_TRUE(SetCurrentMap(u"Empty"));
  // In turn: no name, the shared folder, a map not made yet, the parent folder and an absolute
  // path. A refused name leaves the earlier choice in force.
  for (const TextView name : {u"", u"common", u"Late", u"..", u"/tmp"}) EXPECT_FALSE(SetCurrentMap(name));
  EXPECT_EQ(GetCurrentMapName(), u"Empty");

  const Path late = AddMapFolder("card") / "Late";
  MakeFolder(late);
  EXPECT_TRUE(SetCurrentMap(u"Late"));
  EXPECT_EQ(GetCurrentMapFolder(), late);
}

TEST_F(Installed, TakesOnlyTheFirstOutlineOrCutFile) {
  SetCurrentMap(u"Empty");
  tree.Write("Empty/edge.cut");
  tree.Write("Empty/b.PNT");
  // This folder's name sorts before b.PNT. The search settles on it and gives nothing, as it does
  // not go on to the real file behind it.
  MakeFolder(tree / "Empty/a.PNT");
  EXPECT_EQ(FindCutFile(), tree / "Empty/edge.cut");
  EXPECT_EQ(FindPntFile(), std::nullopt);
}

TEST_F(Installed, ListsTheCurrentMapFirstAndEachOtherOnce) {
  const Path card = AddMapFolder("card");
  tree.Write("Zurich/WCE.TXT", "Z\xFCrich");
  // Differs from the map in the install folder only in letter case, so it counts as the same map
  // and its text is not listed.
  tree.Write(card / "ZURICH/WCE.TXT", "second copy");
  tree.Write(card / "alps/WCE.TXT", "Alps\r\n2024");
  tree.Write(card / "Moor/WCE.TXT", "The moor");
  SetCurrentMap(u"moor");

  // After the current map the order ignores letter case: alps, Empty, Zurich. The current map is
  // spelled as it was chosen, moor, not as its folder Moor.
  EXPECT_THAT(ListInstalledMaps(10),
              ElementsAre(InstalledMap{u"moor", u"The moor"}, InstalledMap{u"alps", u"Alps\r\n2024"},
                          InstalledMap{u"Empty", u""}, InstalledMap{u"Zurich", u"Zürich"}));
  // One place is left after the current map. It goes to Empty from the install folder and not to
  // alps from the card, so the limit applies before the sorting.
  EXPECT_THAT(ListInstalledMaps(2), ElementsAre(InstalledMap{u"moor", u"The moor"}, InstalledMap{u"Empty", u""}));
  EXPECT_THAT(ListInstalledMaps(0), ElementsAre());
}

TEST_F(Installed, CollectsMapFoldersFromMediaAndTheList) {
  const Path media = elsewhere / "media";
  MakeFolder(media / "Storage Card/Apps");
  MakeFolder(media / "stick");
  const Path own = elsewhere / "own";
  MakeFolder(own);
  // The missing folder is dropped, the extra carriage return is ignored, and the exact repeat of
  // own counts once. OWN stays, because repeats are compared by spelling while existence ignores
  // letter case.
  tree.Write("list", "/nowhere\n" + own.string() + "\r\r\n" + own.string() + "\n" + (elsewhere / "OWN").string());
  EXPECT_THAT(FindMapFolders(media, "Apps", tree / "list"),
              ElementsAre(media / "Storage Card/Apps", media / "Storage Card/Apps", own, elsewhere / "OWN"));

  // Nine folders are listed, and eight is the most that come back.
  for (char name = '1'; name <= '9'; ++name) AddMapFolder(std::string(1, name));
  EXPECT_EQ(ReadMapFolders().size(), 8u);
}

TEST_F(Installed, ReadsAndWritesTheLanguageChoice) {
  const Path file = GetInterfaceFolder() / "WendomarixVoice.ini";
  EXPECT_TRUE(WriteLanguageFile(u"GER", LanguageKind::kVoice));
  EXPECT_EQ(ReadWholeFile(file), ByteWriter().Utf16(u"<GER>").U16(0).Take());

  // Opening brackets are skipped and the name ends at the closing one, so text before them joins
  // it: x and GER give xGER. An empty name is a valid choice, but a name that is never closed
  // gives ALL.
  for (const auto& [stored, name] : {std::pair{u"x<GER>y", u"xGER"}, {u"<>", u""}, {u"<GER", u"ALL"}}) {
    WriteWholeFile(file, ByteWriter().Utf16(stored).U16(0).View());
    EXPECT_EQ(ReadLanguageFile(LanguageKind::kVoice), Text(name) != u"ALL");
    EXPECT_EQ(GetVoiceLanguage(), name);
  }
  EXPECT_FALSE(ReadLanguageFile(LanguageKind::kVisual));

  // A new choice replaces the file whole, so that the old one stays until the new one is complete.
  const Path old_file = tree / "old choice";
  WriteLanguageFile(u"GER", LanguageKind::kVoice);
  // The link shares the file's present content. Writing in place would change both names, while
  // replacing the file leaves GER behind this one.
  std::filesystem::create_hard_link(file, old_file);
  EXPECT_TRUE(WriteLanguageFile(u"FRA", LanguageKind::kVoice));
  EXPECT_EQ(ReadWholeFile(old_file), ByteWriter().Utf16(u"<GER>").U16(0).Take());

  // A cut file keeps its name while that can be told.
  MakeFolder(tree.VoiceFolder("GERMAN"));
  MakeFolder(tree.VoiceFolder("GREEK"));
  const Bytes whole = ByteWriter().Utf16(u"<GERMAN>").U16(0).Take();
  // The whole file has 18 bytes, two for each unit. Seven bytes hold the units of <GE and half a
  // unit, which fits only GERMAN. Five hold <G, which fits GREEK as well, so the choice falls back
  // to ALL.
  for (const auto& [size, name] : {std::pair{whole.size() - 1, u"GERMAN"},
                                   {whole.size() - 2, u"GERMAN"},
                                   {7, u"GERMAN"},
                                   {5, u"ALL"},
                                   {2, u"ALL"}}) {
    WriteWholeFile(file, ByteView(whole).Sub(0, size));
    EXPECT_EQ(ReadLanguageFile(LanguageKind::kVoice), Text(name) != u"ALL") << size;
    EXPECT_EQ(GetVoiceLanguage(), name) << size;
  }
  RemoveEmptyFolder(tree.VoiceFolder("GERMAN"));
  RemoveEmptyFolder(tree.VoiceFolder("GREEK"));

  WriteLanguageFile(u"GER", LanguageKind::kVoice);
  // No folder exists for GER yet, so the default voice is used until one appears, in any letter
  // case.
  EXPECT_EQ(GetVoiceFolder(), tree.VoiceFolder());
  MakeFolder(tree.VoiceFolder("ger"));
  EXPECT_EQ(GetVoiceFolder(), tree.VoiceFolder("GER"));
}

}  // namespace
}  // namespace wendomarix
