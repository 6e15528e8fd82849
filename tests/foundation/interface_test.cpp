/*
 * Checks the loading of the interface package: message texts, screen elements, fonts and the
 * phrase table for the voice. Each test writes small table files into a temporary install tree,
 * loads them, and then asks the lookup functions for the results. Settings that influence the
 * result, such as the language, the code page and the large-buttons choice, are made before
 * loading. Faults in the default package end the program, while a missing font face or default
 * voice only shows a box, which the fixture's log collects.
 */
#include <gmock/gmock.h>

#include "foundation/interface/fonts.h"
#include "foundation/interface/package.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "foundation/interface/voice_phrases.h"
#include "foundation/map_code_page.h"
#include "foundation/settings/languages.h"
#include "support/install_tree.h"
#include "support/message_box_log.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::HasSubstr;

constexpr std::string_view kTexts = "WendomarixMSG.Inf";
constexpr std::string_view kElements = "Wendomarix.Inf";
constexpr std::string_view kPhrases = "WendomarixVoiceManeuvers.Inf";

class Interface : public testing::Test {
 protected:
  void Write(const Path& path, std::initializer_list<std::string_view> lines) const {
    std::string content;
    for (const std::string_view line : lines) (content += line) += "\r\n";
    tree.Write(path, content);
  }

  InstallTree tree;
  MessageBoxLog boxes;
};

TEST_F(Interface, ReadsALanguagesTextsAndTakesTheRestFromTheDefault) {
  // Entries count only from the heading to the next opening mark, which may stand inside a value
  // as it does in LAST. BEFORE and AFTER therefore lie outside. A value may hold quotes and line
  // breaks, and a key in small letters is not taken.
  Write(tree.VisualFolder("CZ") / kTexts,
        {"BEFORE=\"no\"", "{:Standard Messages:}", "  ABC=\"Say \"hi\"\nnow\" ", "// NOTE=\"no\"", "lower=\"no\"",
         "NONE=", "CITY=\"Plze\xF2\"", "LAST=\"up to {: here\"", "AFTER=\"no\""});
  WriteLanguageFile(u"CZ", LanguageKind::kVisual);
  // The byte F2 is ň in code page 1250, so the page has to be set before the texts are read.
  SetMapCodePage(1250);
  LoadAllInterfaceData();

  EXPECT_EQ(GetStdMsgParms(u"abc"), u"Say \"hi\"\nnow");
  // A key without a value is found and gives an empty text, unlike the keys below, which are not
  // found.
  EXPECT_EQ(GetStdMsgParms(u"NONE"), u"");
  EXPECT_EQ(GetStdMsgParms(u"CITY"), u"Plzeň");
  for (const TextView key : {u"BEFORE", u"// NOTE", u"lower", u"AFTER"}) EXPECT_FALSE(TryGetStdMsgParms(key));
  // The CZ folder holds no element table, so this picture comes from the default language.
  EXPECT_EQ(LoadStdBitmapPiece(u"MENU_BUTTON_HELP").GetSize(), (Size{32, 32}));
}

TEST_F(Interface, ReadsEveryKindOfElementLine) {
  // Type letters and names ignore letter case, and blanks around fields are dropped. SHORT has
  // five numbers where a picture needs six, so it is not kept. The text button's last field takes
  // the rest of its line, commas included. Of the two MF lines with the same name the first one
  // counts.
  Write(tree.VisualFolder() / kElements,
        {"{:Main Interface Elements:}", "SIZE= 24", "::p, menu_ok , 10, 20, 30, 40, 5, 6,7", "::P,SHORT,1,2,3,4,5",
         "::P,HUGE,9,9,2147483647,999999,0,0", "::X,1,2", "::T,go,3,rm,ln,Go On,4,Far, far away",
         "::B,bit,x,1,2,3,4,5,6,7,8,9,10,11,12", "::D,1,2,3", "::F,Tahoma,15,0,21,700",
         "::V,50,61,33,44,Tahoma,22,700,11,0", "::MF,large,3,2", "::MF,LARGE,9,9",
         "::S,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"});
  // The F line gives two heights, 15 and 21. This setting selects 21 for the main font.
  CIniSettings().SetLargeButtonsFont(true);
  LoadAllInterfaceData();

  EXPECT_EQ(GetStdControlHeight(), 24);
  const SkinPiece piece = LoadStdBitmap(u"MENU_OK");
  EXPECT_EQ(piece.picture.GetSize(), (Size{30, 40}));
  EXPECT_EQ(piece.key_pixel, (Point{5, 6}));
  // The left edge 9 plus this width exceeds the range of int, and the height exceeds the picture.
  // The piece is cut down to what the picture has.
  EXPECT_LT(LoadStdBitmapPiece(u"HUGE").Height(), 999999);
  EXPECT_EXIT(LoadStdBitmap(u"short"), ExitedWithCode(33), "Unknown Standard Bitmap code is found: SHORT");
  EXPECT_THAT(GetStdTxtBtnParms(u"Go"),
              testing::FieldsAre(u"GO", 3, ButtonAlignment::kRight, true, false, u"LN", u"Go On", 4, u"Far, far away"));
  // The alignment letter x is not a known one and gives the centre.
  EXPECT_EQ(GetStdBitBtnParms(u"BIT").alignment, ButtonAlignment::kCentre);
  EXPECT_EQ(GetStdBitBtnParms(u"BIT").values.back(), 12);
  EXPECT_THAT(GetDisplayParms(), ElementsAre(1, 2, 3));
  EXPECT_EQ(GetMainFont()->Style().height, 21);
  EXPECT_EQ(GetManeuverSmallFont()->Style().height, 11);
  EXPECT_EQ(GetManeuverPanelSize(), (ManeuverCells{50, 61}));
  EXPECT_EQ(GetManeuverIconSize(), (ManeuverCells{33, 44}));
  EXPECT_EQ(GetMapFontParms(u"LARGE"), (MapFontScale{3, 2}));
  // Names are stored in capitals and this lookup, unlike those for pictures and buttons, does not
  // convert its argument. The small spelling is therefore not found and gives the neutral scale 1
  // to 1.
  EXPECT_EQ(GetMapFontParms(u"large"), (MapFontScale{1, 1}));
  EXPECT_EQ(GetSatelliteSkin().geometry.centre, (Point{117, 94}));

  FreeInterfaceData();
  EXPECT_EQ(GetStdControlHeight(), 20);
  EXPECT_EQ(GetMainFont(), nullptr);
}

TEST_F(Interface, WarnsOfAMissingFaceAndMakesNoFont) {
  // The face has to match by exact spelling: Tahoma is found in the test above, TAHOMA is not.
  Write(tree.VisualFolder() / kElements, {"{:Main Interface Elements:}", "::F,TAHOMA,16,0,20,700"});
  LoadAllInterfaceData();
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("Application Font TAHOMA not found...")));
  EXPECT_EQ(GetMainFont(), nullptr);
  // Asking for the style of no font is allowed and gives the default style.
  EXPECT_EQ(StyleOf(GetMainFont()), FontStyle{});
}

TEST_F(Interface, ReadsThePhraseTable) {
  // The first LANGUAGE line counts and is cut to GER. The star splits a key into its two parts,
  // but inside a sound list it stays, as in 3*2. B names 17 sounds, a to q, of which 16 are kept.
  // A has eight entries, of which the last is dropped.
  Write(tree.VoiceFolder() / kPhrases, {"{:Standard Voices Maneuvers:}", "LANGUAGE=GERMAN", "LANGUAGE=FRENCH",
                                        "::MC,TURN_LEFT*FIRST_DISTANCE,1,2,in;3*2;UNITS;left,\"x, y\"",
                                        "::SW,B,0,0,a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q,\"\"", "::MW,A*1", "::MC,A*2",
                                        "::MC,A*3", "::MC,A*4", "::MC,A*5", "::MC,A*6", "::MC,A*7", "::MC,A*8"});
  LoadVoiceManeuversStrings();

  EXPECT_EQ(GetVoiceLanguageCode(), u"GER");
  EXPECT_THAT(GetVoiceManeuverParms(u"turn_left", u"first_distance").value(),
              testing::FieldsAre(u"TURN_LEFT", u"FIRST_DISTANCE", 1, 2, ElementsAre(u"in", u"3*2", u"UNITS", u"left"),
                                 u"x, y"));
  EXPECT_EQ(GetVoiceManeuverParms(u"B").value().sound_names.size(), 16u);
  EXPECT_TRUE(GetVoiceManeuverParms(u"A", u"1") && GetVoiceManeuverParms(u"A", u"7"));
  // Each entry for A has a second part, so A alone matches none of them.
  EXPECT_FALSE(GetVoiceManeuverParms(u"A", u"8") || GetVoiceManeuverParms(u"A"));
}

TEST_F(Interface, GoesSilentWithoutADefaultVoiceAndSaysSoOnce) {
  remove_all(tree.VoiceFolder());
  LoadAllInterfaceData();
  // This second lookup finds the voice missing again but must not add another box.
  GetVoiceFolder();
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("Silent Mode activated")));
  EXPECT_FALSE(GetVoiceManeuverParms(u"METERS"));
  // Going silent stores an empty language name, which reads back as a valid choice.
  EXPECT_TRUE(ReadLanguageFile(LanguageKind::kVoice));
  EXPECT_EQ(GetVoiceLanguage(), u"");
}

TEST(BrokenPackage, EndsTheProgramAndNamesTheFault) {
  struct Case {
    std::string_view file;
    const char* when_missing;
    const char* when_empty;
  };
  for (const Case& broken : {Case{"MenuBackGround.Bmp", "MenuBackground.Bmp file not found", "Bad file data"},
                             Case{kElements, "Wendomarix.Inf file not found", "Buttons Data Block not found"},
                             Case{kTexts, "WendomarixMsg.Inf file was not found", "Message Data Block not found"},
                             Case{kPhrases, "VoiceManeuver.Inf file not found", "data block was not found"}}) {
    // Each case gets a whole package of its own, so that only the file under test can be at fault.
    const InstallTree tree;
    const bool is_voice = broken.file == kPhrases;
    const Path file = (is_voice ? tree.VoiceFolder() : tree.VisualFolder()) / broken.file;
    remove(file);
    // A fault in the phrase table ends with 1, one in the other files with 33. The load runs in a
    // child process, so the parent can go on to the empty file.
    EXPECT_EXIT(LoadAllInterfaceData(), ExitedWithCode(is_voice ? 1 : 33), broken.when_missing);
    tree.Write(file);
    EXPECT_EXIT(LoadAllInterfaceData(), ExitedWithCode(is_voice ? 1 : 33), broken.when_empty);
  }
}

}  // namespace
}  // namespace wendomarix
