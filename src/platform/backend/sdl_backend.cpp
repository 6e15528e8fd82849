/*
 * Shows the program's 16-bit frames in an SDL window, enlarged by a whole factor, and turns SDL's
 * events into the program's own. Present() keeps a copy of the frame, from which the window is
 * redrawn when it is uncovered. WaitForInput() translates whatever SDL has pending into a queue
 * and hands out one event per call. The SDL library object must outlive the window, the cursor and
 * the audio.
 */
#include "platform/backend/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <map>

#include "platform/backend/sdl_audio.h"
#include "platform/os/environment.h"

namespace wendomarix {
namespace {

using Kind = InputEvent::Kind;

constexpr int kLargestScale = 3;
/// Room for the window's frame and the desktop's panels.
constexpr int kDesktopMargin = 80;

const std::map<SDL_Keycode, Key> kKeys = {
    {SDLK_UP, Key::kUp},         {SDLK_DOWN, Key::kDown},    {SDLK_LEFT, Key::kLeft},
    {SDLK_RIGHT, Key::kRight},   {SDLK_RETURN, Key::kEnter}, {SDLK_KP_ENTER, Key::kEnter},
    {SDLK_ESCAPE, Key::kEscape}, {SDLK_TAB, Key::kTab},      {SDLK_BACKSPACE, Key::kBackspace},
    {SDLK_DELETE, Key::kDelete}, {SDLK_HOME, Key::kHome},    {SDLK_END, Key::kEnd}};

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <typename T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Shares the picture's pixels.
Owned<SDL_Surface> Wrap(Surface& picture) {
  // A row is twice the width in bytes, as an RGB565 pixel takes two: 320 pixels give 640. SDL
  // neither copies nor frees these pixels, so the picture must outlive the result.
  return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      picture.Pixels().data(), picture.Width(), picture.Height(), 16, picture.Width() * 2, SDL_PIXELFORMAT_RGB565));
}

StartupError NoWindow(std::string_view reason) { return StartupError("cannot open a window: " + std::string(reason)); }

class Library {
 public:
  Library() {
    // Closing the window then gives a close request that the program can answer, without SDL
    // adding a quit event of its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also counts as a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A frame is one small copy, for which loading a graphics driver would only slow the start.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Left to itself, SDL falls back to a driver that shows nothing, and Wayland complains where it is not running.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoWindow("there is no display");
    // The hint still takes effect here, because SDL reads it when it makes the window's surface,
    // not in SDL_Init().
    if (SDL_GetCurrentVideoDriver() != std::string_view("x11")) SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { SDL_Quit(); }
};

int ScaleFor(Size screen) {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // On a usable desktop of 1920 by 1040, a 640 by 480 screen gives min(3, 960 / 480 = 2) = 2. If
  // SDL cannot tell the bounds they stay 0, and the lower limit makes the scale 1.
  return std::clamp(std::min(desktop.w / screen.width, (desktop.h - kDesktopMargin) / screen.height), 1, kLargestScale);
}

class SdlBackend final : public Backend {
 public:
  SdlBackend(Size screen_size, TextView title)
      : audio_(title),
        frame_(screen_size, kWhite),
        scale_(ScaleFor(screen_size)),
        window_(SDL_CreateWindow(ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 screen_size.width * scale_, screen_size.height * scale_, 0)),
        wait_cursor_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT)) {
    if (!window_) throw NoWindow(SDL_GetError());
  }

  Size ScreenSize() const override { return frame_.GetSize(); }

  void Present(const Surface& frame) override {
    frame_ = frame;
    ShowFrame();
  }

  std::optional<InputEvent> WaitForInput(std::optional<int> timeout_ms) override {
    SDL_Event event;
    // Waits only when no translated event is left; -1 makes SDL wait without a limit. An event
    // that translates to nothing, such as a right click, ends the wait early with an empty queue.
    if (input_.empty() && SDL_WaitEventTimeout(&event, timeout_ms.value_or(-1)) != 0) {
      do {
        Translate(event);
      } while (SDL_PollEvent(&event) != 0);
    }
    if (input_.empty()) return std::nullopt;
    const InputEvent next = input_.front();
    input_.pop_front();
    return next;
  }

  void SetWindowIcon(const Surface& icon) override {
    // Wrap() needs pixels it may write to, so the icon is copied. SDL makes its own copy, so this
    // one can go at the end of the call.
    Surface pixels = icon;
    SDL_SetWindowIcon(window_.get(), Wrap(pixels).get());
  }

  void ShowWaitCursor(bool shown) override { SDL_SetCursor(shown ? wait_cursor_.get() : SDL_GetDefaultCursor()); }
  void InhibitScreenSaver(bool inhibit) override { inhibit ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
  void Play(const Wave& wave, const Path& /*source*/) override { audio_.PlayAndWait(wave); }
  void Beep() override { audio_.Beep(); }

 private:
  void ShowFrame() {
    // The window's surface belongs to SDL and must not be freed here, unlike the two surfaces
    // below. It is fetched for each frame, since SDL may replace it.
    SDL_Surface* target = SDL_GetWindowSurface(window_.get());
    const Owned<SDL_Surface> source = Wrap(frame_);
    if (!target || !source) return;
    // Enlarging is quick only between surfaces of one format.
    const Owned<SDL_Surface> converted(SDL_ConvertSurface(source.get(), target->format, 0));
    SDL_Rect area{0, 0, frame_.Width() * scale_, frame_.Height() * scale_};
    SDL_BlitScaled(converted.get(), nullptr, target, &area);
    SDL_UpdateWindowSurface(window_.get());
  }

  // Turns window pixels back into screen pixels: at scale 3, x from 99 to 101 all give 33.
  void AddStylus(Kind kind, int x, int y) { input_.push_back({.kind = kind, .point = {x / scale_, y / scale_}}); }

  void Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          AddStylus(event.button.state == SDL_PRESSED ? Kind::kStylusDown : Kind::kStylusUp, event.button.x,
                    event.button.y);
        break;
      case SDL_MOUSEMOTION:
        // Moves count only while the left button is held, as a stylus is felt only when it
        // touches.
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0) break;
        // Only the latest of several moves matters.
        if (!input_.empty() && input_.back().kind == Kind::kStylusMove) input_.pop_back();
        AddStylus(Kind::kStylusMove, event.motion.x, event.motion.y);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Keys outside `kKeys` are dropped here; typed characters arrive through SDL_TEXTINPUT
        // instead.
        if (const auto key = kKeys.find(event.key.keysym.sym); key != kKeys.end())
          input_.push_back({.kind = event.type == SDL_KEYDOWN ? Kind::kKeyDown : Kind::kKeyUp, .key = key->second});
        break;
      case SDL_TEXTINPUT:
        // One SDL event can hold several characters, and each becomes an event of its own.
        for (const char16_t character : FromUtf8(event.text.text))
          input_.push_back({.kind = Kind::kCharacter, .character = character});
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) ShowFrame();
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) input_.push_back({.kind = Kind::kCloseRequest});
        break;
      case SDL_QUIT:
        input_.push_back({.kind = Kind::kQuit});
        break;
      default:
        break;
    }
  }

  // The order of these members matters. SDL is started before ScaleFor() asks for the desktop, and
  // `scale_` is known before the window is sized by it. Destruction runs backwards, so the cursor,
  // window and audio device are released before SDL_Quit().
  Library library_;
  SdlAudio audio_;
  Surface frame_;
  int scale_;
  Owned<SDL_Window> window_;
  Owned<SDL_Cursor> wait_cursor_;
  std::deque<InputEvent> input_;
};

}  // namespace

std::unique_ptr<Backend> OpenSdlBackend(TextView window_title) {
  const ScreenSetting screen = ConfiguredScreen();
  return std::make_unique<SdlBackend>(Size{screen.width, screen.height}, window_title);
}

}  // namespace wendomarix
