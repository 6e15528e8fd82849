/*
 * Lets a test script and the program it drives run on two threads that take turns. Starting the
 * program or sending it an event passes the turn to it, and the backend's idle callback passes it
 * back. Only the turn itself is guarded by the mutex: what both threads touch, such as the running
 * flag and the texts seen, relies on the handover for its order.
 */
#include "support/ui_driver.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>

#include "platform/os/file.h"

namespace wendomarix {

UiDriver::UiDriver(Size screen_size) : backend_(screen_size) {
  backend_.on_idle = [this] {
    // With no program running, nobody would hand the turn back, so a loop that idles then is told
    // to quit instead of waiting forever.
    if (!running_) return backend_.Send({.kind = InputEvent::Kind::kQuit});
    GiveTurn(Turn::kScript);
    AwaitTurn(Turn::kProgram);
  };
  backend_.on_present = [this] {
    for (const DrawnText& drawn : LegibleTexts()) texts_seen_.insert(ToUtf8(drawn.text));
    if (on_frame) on_frame(Screen());
  };
}

UiDriver::~UiDriver() {
  Quit();
  // The texts seen are destroyed before the desktop and the backend, so a frame presented during
  // their destruction must not reach this callback.
  backend_.on_present = nullptr;
}

void UiDriver::Start(std::function<void()> program) {
  if (running_) throw std::logic_error("the program is still running");
  running_ = true;
  // The assignment needs a thread that is not joinable. RunUntilIdle has joined any earlier
  // program by the time it found it ended.
  program_ = std::thread([this, program = std::move(program)] {
    AwaitTurn(Turn::kProgram);
    program();
    // Cleared before the turn is given, so that the waiting script sees the end and joins the
    // thread.
    running_ = false;
    GiveTurn(Turn::kScript);
  });
  RunUntilIdle();
}

void UiDriver::Quit() {
  if (running_) Send({.kind = InputEvent::Kind::kQuit});
}

void UiDriver::GiveTurn(Turn turn) {
  const std::scoped_lock lock(turn_mutex_);
  turn_ = turn;
  turn_changed_.notify_one();
}

void UiDriver::AwaitTurn(Turn turn) {
  std::unique_lock lock(turn_mutex_);
  // The condition also covers a turn that was given before the wait began, and wake-ups without
  // cause.
  turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

void UiDriver::RunUntilIdle() {
  GiveTurn(Turn::kProgram);
  AwaitTurn(Turn::kScript);
  if (!running_) program_.join();
}

void UiDriver::Send(const InputEvent& event) {
  // The rest of a gesture that has ended the program goes nowhere.
  if (!running_) return;
  backend_.Send(event);
  RunUntilIdle();
}

void UiDriver::Advance(std::int64_t duration_ms) {
  if (!running_) return backend_.GetClock().Advance(duration_ms);
  backend_.GrantTime(duration_ms);
  RunUntilIdle();
  // The grant is for this call alone, so a later Send starts with none.
  backend_.GrantTime(0);
}

void UiDriver::Tap(Point point, int hold_ms) {
  Press(point);
  Advance(hold_ms);
  Release(point);
}

void UiDriver::TapOk() { Tap(TitleBar::OkButtonRect().Centre()); }

void UiDriver::TapPanelToggle() { Tap(BottomBar::ToggleRect().Centre()); }

void UiDriver::Drag(Point from, Point to) {
  Press(from);
  MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
  Advance(kTapMs);
  MoveTo(to);
  Release(to);
}

void UiDriver::PressKey(Key key, int key_downs) {
  for (int i = 0; i < key_downs; ++i) Send({.kind = InputEvent::Kind::kKeyDown, .key = key});
  Send({.kind = InputEvent::Kind::kKeyUp, .key = key});
}

void UiDriver::Type(std::string_view text) {
  for (const char16_t character : FromUtf8(text)) Send({.kind = InputEvent::Kind::kCharacter, .character = character});
}

std::vector<DrawnText> UiDriver::LegibleTexts() const {
  std::vector<DrawnText> texts = Screen().Texts().All();
  std::erase_if(texts, [this](const DrawnText& drawn) { return !drawn.IsLegibleOn(Screen()); });
  return texts;
}

std::vector<std::string> UiDriver::Texts() const {
  std::vector<DrawnText> drawn = LegibleTexts();
  std::ranges::stable_sort(drawn, {}, [](const DrawnText& text) { return std::pair(text.box.top, text.box.left); });
  std::vector<std::string> texts(drawn.size());
  std::ranges::transform(drawn, texts.begin(), [](const DrawnText& text) { return ToUtf8(text.text); });
  return texts;
}

bool UiDriver::Shows(std::string_view part) const {
  return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

Rect UiDriver::Where(std::string_view text) const {
  const Text wanted = FromUtf8(text);
  const std::vector<DrawnText> texts = LegibleTexts();
  // The first pass takes only equal texts, so "Map" finds itself even if "Map options" was drawn
  // later. Both passes search from the end of the list, where the last drawn text stands.
  for (const bool whole : {true, false}) {
    const auto found = std::find_if(texts.rbegin(), texts.rend(), [&](const DrawnText& drawn) {
      return whole ? drawn.text == wanted : drawn.text.find(wanted) != Text::npos;
    });
    if (found != texts.rend()) return found->box;
  }
  throw std::runtime_error(fmt::format("\"{}\" is not on the screen, which shows {}", text, Texts()));
}

std::vector<std::string> UiDriver::TakeSounds() {
  std::vector<std::string> names;
  for (const Path& path : backend_.TakeSounds()) names.push_back(path.stem());
  return names;
}

void UiDriver::Screenshot(std::string_view name) const { SaveScreenshot(Screen(), name); }

void SaveScreenshot(const Surface& picture, std::string_view name) {
  const char* folder = std::getenv("WENDOMARIX_SCREENSHOTS");
  if (!folder) return;
  ByteWriter file;
  // A binary PPM has a short text header and then three bytes a pixel: a screen of 240 by 320
  // gives 15 + 230,400 bytes.
  file.Chars(fmt::format("P6\n{} {}\n255\n", picture.Width(), picture.Height()));
  for (const Pixel pixel : picture.Pixels()) {
    const Color color = Color::FromPixel(pixel);
    file.U8(color.red).U8(color.green).U8(color.blue);
  }
  WriteWholeFile(Path(folder) / fmt::format("{}.ppm", name), file.View());
}

}  // namespace wendomarix
