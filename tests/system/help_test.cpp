/*
 * Checks how the help page is turned into plain text and which way the program shows it. A shell
 * script named xdg-open, alone on PATH, plays the desktop's viewer and notes its argument in a
 * file. The tests compare that file with what the program's own screen shows.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "app/screens/help_page.h"
#include "platform/os/file.h"
#include "support/navigator.h"

namespace wendomarix {
namespace {

using testing::HasSubstr;

TEST(HelpPage, KeepsTheWordsAndTheShapeOfThePage) {
  // The page holds the awkward cases: a title broken over two lines, a comment with markup, a
  // script with a bare "<", and a character beyond 16 bits. References that name no character,
  // such as &#0; or the surrogate &#xD800;, stay as written. The heading that repeats the title is
  // left out.
  const HelpPage page = ReadHelpPage(R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Wendomarix
  help</title><style>h1 { color: red; }</style></head>
<body><h1>Wendomarix help</h1><h2>On the way</h2>
<!-- <p>Not for the reader</p> -->
<p>Tap the sign for the
list of <b>all</b> turns &amp; more&#8230;</p>
<dl><dt>Trips</dt><dd>Several stops.</dd><dt>Cancel route</dt><dd>Ends it.</dd></dl>
<ul><li>One</li><li>Two &#x1F697; &bogus; &#0; &#xD800;</li></ul>
<script>if (a < b) {}</script></body></html>)");
  EXPECT_EQ(ToUtf8(page.title), "Wendomarix help");
  EXPECT_EQ(ToUtf8(page.text),
            "On the way\r\n\r\nTap the sign for the list of all turns & more…\r\n\r\nTrips: Several stops.\r\n"
            "Cancel route: Ends it.\r\n\r\n• One\r\n• Two 🚗 &bogus; &#0; &#xD800;");
}

/// The desktop's viewer, as a program on PATH that notes the document it is given.
class Help : public testing::Test {
 protected:
  static constexpr std::string_view kPage = "<title>Wendomarix help</title><h2>The map</h2><p>Drag it.</p>";

  Help() {
    user_.Write("COMMON/wendomarix.htm", kPage);
    user_.LaunchAndAgree();
  }

  /// Without an exit status there is no viewer at all.
  void SetViewer(std::optional<int> exit_status) {
    // Each viewer gets a new folder, so a note left by an earlier one cannot be taken for its own.
    const Path folder = user_ / fmt::format("viewer {}", ++viewers_);
    create_directory(folder);
    if (exit_status) {
      user_.Write(folder / "xdg-open",
                  fmt::format("#!/bin/sh\necho \"$1\" >\"${{0%/*}}/shown\"\nexit {}\n", *exit_status));
      permissions(folder / "xdg-open", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    }
    // emplace destroys the earlier ScopedVariable before it makes the new one, so the two never
    // overlap.
    path_.emplace("PATH", folder.string());
    shown_ = folder / "shown";
  }

  /// Whether the program showed the page itself.
  bool ShowsPageItself() {
    user_.Choose({"Settings", "Help"});
    user_.Screenshot("help page");
    const bool shown = user_.Shows("Drag it.") && user_.Shows("The map");
    // Tapped only if the page is open, since otherwise the tap would go to the map.
    if (shown) user_.TapOk();
    return shown;
  }

  Navigator user_;
  int viewers_ = 0;
  std::optional<ScopedVariable> path_;
  Path shown_;
};

TEST_F(Help, OpensTheDesktopsViewer) {
  SetViewer(0);
  EXPECT_FALSE(ShowsPageItself());
  const std::optional<Bytes> shown = ReadWholeFile(shown_);
  ASSERT_TRUE(shown);
  // The line break comes from the script's echo.
  EXPECT_EQ(ByteView(*shown).Chars(), (user_ / "COMMON/wendomarix.htm").string() + "\n");
  EXPECT_FALSE(user_.Shows("Wendomarix help"));
}

TEST_F(Help, ShowsThePageItselfWhereTheDesktopHasNoViewer) {
  // Any failure status would do: the viewer runs and notes the page, but the program must then
  // show it itself.
  SetViewer(3);
  EXPECT_TRUE(ShowsPageItself());
  EXPECT_TRUE(exists(shown_)) << "the viewer was asked first";
  SetViewer(std::nullopt);
  EXPECT_TRUE(ShowsPageItself());
  EXPECT_TRUE(user_.Shows("Go to")) << "back on the map";
}

TEST_F(Help, SaysWhichFileIsMissing) {
  SetViewer(0);
  remove(user_ / "COMMON/wendomarix.htm");
  user_.Choose({"Settings", "Help"});
  EXPECT_THAT(user_.TakeMessageBoxes(), testing::Contains(HasSubstr("COMMON/wendomarix.htm cannot be read")));
  user_.PressKey(Key::kEnter);
  // With the page gone, the viewer must not even be asked.
  EXPECT_FALSE(exists(shown_));
}

}  // namespace
}  // namespace wendomarix
