/*
 * Tests the system layer: text and code pages, byte buffers, files, mapped files, a serial port,
 * environment variables, clock, time zones and sound files. Each test stands alone and makes its
 * own surroundings, such as a temporary folder, a pseudo terminal or a variable set for its scope.
 * Many of the cases are broken or odd input, for which the functions return a fixed result such as
 * zero, an empty value or a failure.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/os/code_page.h"
#include "platform/os/date_time.h"
#include "platform/os/environment.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "platform/os/format.h"
#include "platform/os/manual_clock.h"
#include "platform/os/serial_port.h"
#include "platform/os/sound.h"
#include "platform/os/thread.h"
#include "support/pseudo_terminal.h"

namespace wendomarix {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Text, MapsAndComparesCaseBeyondAscii) {
  // Case is mapped one character to one, so "ß" stays and the length does not change.
  EXPECT_EQ(ToUpper(u"städtle ß яр"), u"STÄDTLE ß ЯР");
  // The last letter is a final sigma, another character than "σ", yet both have the same capital.
  EXPECT_TRUE(EqualsNoCase(u"ΟΔΟΣ", u"οδος"));
  EXPECT_LT(CompareNoCase(u"main", u"MAINE"), 0);
  // By plain character codes the capital "O" would come before "m".
  EXPECT_GT(CompareNoCase(u"Oak", u"maple"), 0);
  EXPECT_TRUE(ContainsNoCase(u"West Ave", u"ST"));
}

TEST(Text, ParsesAndFormatsNumbers) {
  EXPECT_EQ(ParseLeadingInt(u" -12b"), -12);
  EXPECT_EQ(ParseLeadingInt(u"x1"), 0);
  EXPECT_EQ(ParseLeadingInt(u"99999999999999999999999"), std::numeric_limits<int>::max());
  // 1.25 is exact in binary and lies midway, so it is rounded to the even digit, 1.2.
  EXPECT_EQ(FormatText("{:.1f} {} {}", 1.25, u"kü", Text(u"m")), u"1.2 kü m");
}

TEST(CodePages, DecodeEveryByteAndTransliterateWhatIsMissing) {
  // Byte 0x81 has no character in 1252 and becomes the control character of the same number, so no
  // byte is lost.
  EXPECT_EQ(DecodeCodePage("\x80\xE4\x81", 1252), u"€ä\u0081");
  EXPECT_EQ(DecodeCodePage("\xDF\xF0", 1251), u"Яр");
  EXPECT_EQ(DecodeCodePage("\xA1", 874), u"ก");
  // In 932 this byte opens a pair. With no second byte it is read by its number alone.
  EXPECT_EQ(DecodeCodePage("\xE4", 932), u"ä");
  // The expected text is split after \xF3, because the "d" that follows is a hex digit and would
  // be taken into the escape. The car is two UTF-16 units but gives one question mark.
  EXPECT_EQ(EncodeCodePage(u"Łódź Яр 🚗", 1252),
            "L\xF3"
            "dz Ar ?");
}

TEST(Bytes, ReadsWhatWasWrittenAndNothingOutside) {
  ByteWriter out;
  // U8 and U24 write 01 02 03 04, which reads as 0x04030201 with the low byte first. The field of
  // two units keeps only "ab", so the buffer ends at 20.
  out.U8(1).U24(0x040302).At(8).F64(2.5).Utf16Field(u"abc", 2);
  const ByteView view = out.View();
  EXPECT_EQ(view.U32(0), 0x04030201u);
  EXPECT_EQ(view.F64(8), 2.5);
  EXPECT_EQ(view.Utf16(16), u"ab");
  // Offset 17 has three of the four bytes needed, and at the largest offset a sum with 4 would
  // overflow. Both give 0 and not a part of a number.
  for (const std::int64_t offset : {std::int64_t{-1}, view.Size() - 3, std::numeric_limits<std::int64_t>::max()})
    EXPECT_EQ(view.U32(offset), 0u) << offset;
  // A range that runs past the end gives an empty view, not a shortened one: 4 + 20 is more than
  // 20.
  EXPECT_TRUE(view.Sub(4, view.Size()).IsEmpty());
}

TEST(Files, IgnoreLetterCaseAlsoWhenCreatingAndRemoving) {
  const TempFolder root;
  ASSERT_TRUE(MakeFolder(root / "Common/Größe"));
  ASSERT_TRUE(WriteWholeFile(root / "COMMON/GRÖßE/b.dat", ByteView("one")));
  // Replacing B.DAT keeps the name the file was created with, so the listing below still shows
  // b.dat.
  ASSERT_TRUE(ReplaceFile(root / "common/größe/B.DAT", ByteView("two")));
  ASSERT_TRUE(WriteWholeFile(root / "common/größe/C", ByteView("two")));
  EXPECT_FALSE(RenameFile(root / "common/größe/c", root / "common/größe/B.dat", IfExists::kFail));
  EXPECT_TRUE(RenameFile(root / "common/größe/c", root / "common/größe/A", IfExists::kFail));

  // The pattern *.* also matches a name without a dot, such as A.
  EXPECT_THAT(*ListFolder(root / "Common/Größe", u"*.*"),
              ElementsAre(Field(&FileInfo::name, u"A"), Field(&FileInfo::name, u"b.dat")));
  EXPECT_EQ(ListFolder(root / "Common/Größe", u"?.D*T")->size(), 1u);
  EXPECT_EQ(MappedFile::Open(root / "common/größe/b.DAT")->View().Chars(), "two");
  EXPECT_TRUE(RemoveFile(root / "COMMON/größe/B.DAT"));
  EXPECT_FALSE(ListFolder(root / "none"));
  EXPECT_FALSE(File::Open(root / "common", OpenMode::kRead));
}

TEST(Files, HaveOneLockHolderAtATime) {
  const TempFolder root;
  // The lock belongs to one opening of the file, so it shuts out a second one in the same process
  // too, and closing the first gives it up.
  std::optional<File> first = File::Open(root / "lock", OpenMode::kOpenOrCreate);
  std::optional<File> second = File::Open(root / "LOCK", OpenMode::kOpenOrCreate);
  EXPECT_TRUE(first->TryLock());
  EXPECT_FALSE(second->TryLock());
  first.reset();
  EXPECT_TRUE(second->TryLock());
}

TEST(MappedFiles, ReadZerosWhereTheFileWasCutShortUnderThem) {
  constexpr std::size_t kSize = 4 * 65536;  // Whole pages of any size up to 64 KiB.
  const TempFolder root;
  const Path path = root / "map";
  ASSERT_TRUE(WriteWholeFile(path, ByteView(std::string(kSize, 'x'))));
  const MappedFile mapped = *MappedFile::Open(path);
  const ByteView view = mapped.View();
  EXPECT_EQ(view.U8(kSize - 1), 'x');

  // As a copy over the open file does it: cut to nothing, then written anew, here only in part.
  ASSERT_TRUE(WriteWholeFile(path, ByteView(std::string(100, 'y'))));
  // This page now lies wholly past the end of the file, where a read raises SIGBUS; it must come
  // back as zero. Byte 50 lies in what was written anew.
  EXPECT_EQ(view.U8(kSize - 1), 0);
  EXPECT_EQ(view.U8(50), 'y');
  EXPECT_EQ(MappedFile::Open(path)->View().Size(), 100U);
}

// A SIGBUS that no mapped file caused must still end the process.
TEST(MappedFilesDeathTest, LeaveOtherBusErrorsFatal) { EXPECT_DEATH(std::raise(SIGBUS), ""); }

TEST(SerialPort, IsRawExclusiveAndCanBePutBack) {
  PseudoTerminal cable(12);
  const int first_speed = cable.BaudRate();
  std::optional<SerialPort> port = SerialPort::Open(u"com12:");
  ASSERT_TRUE(port);
  EXPECT_FALSE(SerialPort::Open(u"COM12:"));
  const SerialPort::Settings before = *port->GetSettings();
  // 14400 is not among the speeds POSIX has a constant for.
  ASSERT_TRUE(port->Configure(14400));
  EXPECT_EQ(cable.BaudRate(), 14400);

  EXPECT_EQ(port->Read(16), Bytes{});
  // A terminal that is not raw would turn the carriage return into a line feed and take byte 3 as
  // Ctrl+C.
  cable.Write("\r\n\x03");
  EXPECT_EQ(port->QueuedBytes(), 3);
  EXPECT_EQ(port->Read(16), (Bytes{'\r', '\n', 3}));
  EXPECT_TRUE(port->Restore(before));
  EXPECT_EQ(cable.BaudRate(), first_speed);
  // Refused are a device path, a leading zero, a number of three digits and a name without its
  // colon.
  for (const TextView name : {u"/dev/tty", u"COM012:", u"COM100:", u"COM12"}) EXPECT_FALSE(SerialDeviceOf(name));
}

TEST(Environment, NamesTheVariableThatIsMalformed) {
  // 10x10 is well formed but is refused as well, with the same message.
  for (const char* value : {"big", "240x", "240x320x", "10x10"}) {
    const ScopedVariable screen("WENDOMARIX_SCREEN", value);
    EXPECT_THAT(ConfiguredScreen, ThrowsMessage<StartupError>(HasSubstr("WENDOMARIX_SCREEN"))) << value;
  }
  const ScopedVariable screen("WENDOMARIX_SCREEN", "480x640");
  EXPECT_EQ(ConfiguredScreen().height, 640);
}

TEST(ManualClock, RunsWorkersInStep) {
  ManualClock clock;
  const Tick start = TickCount();
  std::vector<Tick> moments;
  WakeSignal signal;
  // The worker is declared last, so it is destroyed before the signal and the list it uses.
  const WorkerThread worker([&] {
    signal.Wait();
    for (int i = 0; i < 3; ++i) {
      Sleep(50);
      moments.push_back(TicksSince(start));
    }
  });
  Sleep(1000);
  signal.Signal();
  // The worker starts at 1000 and notes 1050 and 1100. Its third moment would be 1150, but this
  // sleep ends at 1120.
  Sleep(120);
  EXPECT_THAT(moments, ElementsAre(1050, 1100));
}

TEST(DateTime, AppliesDaylightSavingOfThatDate) {
  // One hour ahead of UTC, two in summer, so 23:30 in January falls on the next day and 12:00 in
  // July is 14:00.
  const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(ToLocalDateTime(ToUtcSeconds({2025, 1, 15, 23, 30})), (DateTime{2025, 1, 16, 0, 30}));
  EXPECT_EQ(ToLocalDateTime(ToUtcSeconds({2025, 7, 15, 12})).hour, 14);
}

TEST(Wav, TakesWhatACutFileHoldsAndRefusesNonsense) {
  ByteWriter file;
  file.Chars("RIFF").U32(0).Chars("WAVEfmt ").U32(16).U16(1).U16(1).U32(8000).U32(16000).U16(2).U16(16);
  // The header promises a million bytes but 1601 follow. They hold 800 whole samples of two bytes,
  // which at 8000 a second last 100 ms; the odd byte is dropped.
  file.Chars("data").U32(1'000'000).Zeros(1601);
  EXPECT_EQ(ParseWav(file.View())->DurationMs(), 100);
  // Offset 24 holds the sample rate, and a rate of 0 leaves no way to work out a duration.
  EXPECT_FALSE(ParseWav(file.At(24).U32(0).View()));
}

}  // namespace
}  // namespace wendomarix
