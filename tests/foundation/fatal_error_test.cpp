/*
 * Runs the fatal-error calls in child processes through exit assertions that match exit code and
 * stderr, and calls directly the codes that return to their caller.
 */
#include "foundation/fatal_error.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "support/message_box_log.h"

namespace wendomarix {
namespace {

using testing::ExitedWithCode;

TEST(FatalError, ShowsItsBoxThenCleansUpThenStopsTheSound) {
  const auto fail = [] {
    // The deleter runs although the pointer is null, since a shared_ptr made with a deleter owns a
    // control block even then.
    SetFatalCleanupObject(std::shared_ptr<void>(nullptr, [](void*) { std::fputs("object ", stderr); }));
    SetFatalSoundRelease([] { std::fputs("sound", stderr); });
    FatalError(FatalCode::kMapNotOpen, u"Text", u"Caption:");
  };
  EXPECT_EXIT(fail(), ExitedWithCode(32), "Caption: Text\nobject sound");
}

TEST(FatalError, NeverExitsWithSuccess) {
  // Code 0 would tell the caller of success, so it leaves as 1.
  EXPECT_EXIT(FatalError(0, u"", u"", ErrorBox::kSkip), ExitedWithCode(1), "");
  EXPECT_EXIT(FatalErrorExit({}, u"Broken"), ExitedWithCode(1), "Error Broken");
}

TEST(FatalError, ReturnsTheMainWindowsEndCodes) {
  MessageBoxLog boxes;
  for (const int code : {50, 52, 60}) EXPECT_EQ(FatalError(code, u"", u"", ErrorBox::kSkip), code);
  EXPECT_EQ(FatalError(51, u"Bye", u"", ErrorBox::kShow), 51);
  EXPECT_THAT(boxes.Take(), testing::SizeIs(1));
}

}  // namespace
}  // namespace wendomarix
