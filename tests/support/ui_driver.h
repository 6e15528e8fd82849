#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/headless_backend.h"
#include "platform/gui/desktop.h"
#include "support/message_box_log.h"

namespace wendomarix {

/// Plays the user of a program on the headless backend, so that a test reads as a straight script although modal loops
/// nest. The program runs on a thread of its own, but the two take turns: each action returns when the program is idle
/// again, and until the next one the script may look at the program's objects.
///
/// Texts are UTF-8. An action that cannot be carried out throws, with the texts on the screen in its message.
class UiDriver {
 public:
  static constexpr int kTapMs = 100;

  /// Called on the program's thread with each new frame, for a screen that shows too briefly for the script to see.
  std::function<void(const Surface&)> on_frame;

  explicit UiDriver(Size screen_size = {240, 320});
  ~UiDriver();

  /// Runs the program until it waits for the user, or ends. What it refers to must live until it has ended or `Quit`.
  void Start(std::function<void()> program);
  bool IsRunning() const { return running_; }
  /// Ends every dialog as if cancelled, and waits for the program to end. No program can be started afterwards.
  void Quit();

  void Tap(Point point, int hold_ms = kTapMs);
  void Tap(std::string_view text, int hold_ms = kTapMs) { Tap(Where(text).Centre(), hold_ms); }
  /// The title bar's OK and the input panel's toggle.
  void TapOk();
  void TapPanelToggle();
  void Press(Point point) { Send({.kind = InputEvent::Kind::kStylusDown, .point = point}); }
  void MoveTo(Point point) { Send({.kind = InputEvent::Kind::kStylusMove, .point = point}); }
  void Release(Point point) { Send({.kind = InputEvent::Kind::kStylusUp, .point = point}); }
  void Drag(Point from, Point to);

  /// A held key gives several key-downs and one key-up.
  void PressKey(Key key, int key_downs = 1);
  void Type(std::string_view text);
  /// The desktop's close box.
  void RequestClose() { Send({.kind = InputEvent::Kind::kCloseRequest}); }
  void Send(const InputEvent& event);
  /// `Advance(0)` only lets the program handle what the script has posted or invalidated.
  void Advance(std::int64_t duration_ms);

  /// Those that can be read now, from top to bottom.
  std::vector<std::string> Texts() const;
  /// Whether one of them contains this.
  bool Shows(std::string_view part) const;
  /// The text that equals this, else one that contains it; of several, the one in the topmost window.
  Rect Where(std::string_view text) const;
  /// All that were on the screen since the last call, however briefly.
  std::set<std::string> TakeTextsSeen() { return std::exchange(texts_seen_, {}); }
  std::vector<std::string> TakeMessageBoxes() { return message_boxes_.Take(); }
  /// The names of the sounds played since the last call, without folder and ending.
  std::vector<std::string> TakeSounds();
  int Beeps() const { return backend_.Beeps(); }

  const Surface& Screen() const { return backend_.Screen(); }
  /// Saves the screen as "<name>.ppm" in the folder WENDOMARIX_SCREENSHOTS, if that is set.
  void Screenshot(std::string_view name) const;

 private:
  enum class Turn { kScript, kProgram };

  std::vector<DrawnText> LegibleTexts() const;
  void GiveTurn(Turn turn);
  void AwaitTurn(Turn turn);
  void RunUntilIdle();

  HeadlessBackend backend_;
  Desktop desktop_{backend_};
  MessageBoxLog message_boxes_;
  std::set<std::string> texts_seen_;
  std::mutex turn_mutex_;
  std::condition_variable turn_changed_;
  Turn turn_ = Turn::kScript;
  std::thread program_;
  bool running_ = false;
};

/// Saves a picture as "<name>.ppm" in the folder WENDOMARIX_SCREENSHOTS, if that is set.
void SaveScreenshot(const Surface& picture, std::string_view name);

}  // namespace wendomarix
