#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <exception>
#include <optional>
#include <thread>

#include "core/error.h"
#include "core/log.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/object/real_time_host.h"
#include "engine/object/screen.h"
#include "engine/object/time.h"
#include "engine/sdl/error_box.h"
#include "engine/sdl/frame_extents.h"
#include "engine/sdl/outside_endings.h"

namespace kivo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Vec2i kOwnSize{540, 960};
constexpr Vec2i kSmallestWindow{180, 320};
// What a title bar takes, for where the window manager does not say.
constexpr Decorations kLikelyDecorations{.top = 40};
// Room for any window manager's frame: where the phone's window fits with it, the window is placed once with the
// likely title bar, which is near enough. Where it must shrink, the manager is asked first.
constexpr Decorations kRoomForAnyFrame{.top = 48, .left = 8, .bottom = 8, .right = 8};
// How long a window that must shrink waits, hidden, for the manager to tell its frame: most answer in a millisecond,
// but a busy machine may keep a manager from it for a good part of a second.
constexpr auto kFramePatience = std::chrono::milliseconds(500);
constexpr int kIconPixels = 128;
// A minimised game sleeps in SDL, but a signal that went to another thread would not wake it.
constexpr int kSignalCheckMilliseconds = 1'000;
// Frames that nobody sees need not wait for the display: loading that goes by frames ends sooner, and a helper that
// has nothing left to load costs little.
constexpr auto kUnseenFrame = std::chrono::milliseconds(1);

// Keeps frames to a rate where the display does not, and measures them. The first frame comes at once.
class FramePacer {
 public:
  float WaitForFrame(Clock::duration period) {
    due_ = std::max(due_ + period, Clock::now() - period);
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
  }
  float WaitForFrame() {
    return WaitForFrame(std::chrono::nanoseconds(std::chrono::seconds(1)) /
                        std::max(Singleton<FrameClock>().targetFrameRate, 1));
  }
  // For a frame that is late already.
  void Hurry() { due_ = {}; }

 private:
  Clock::time_point last_ = Clock::now();
  Clock::time_point due_{};
};

void StartVideo() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The context is made through EGL rather than GLX. Mesa's GLX asks for the window's size at each frame and, where
  // another client destroyed the window meanwhile, leaves it unset: the software rasteriser then draws to a size
  // picked from its stack, past its memory, and crashes the game in the frame that the destruction fell in, which no
  // check before a frame can foresee. Its EGL takes a failed request for a window of no size. And where the display
  // goes away as the context is made, GLX reads the missing replies of a lost connection and crashes; EGL does not.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  OutsideEndings::CatchDisplayErrors();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw Error("There is no display to open a window on ({})", SDL_GetError());
  // Without a display SDL may settle for a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw Error("There is no display to open a window on");
  }
  OutsideEndings::Catch();
}

// Loading the graphics driver takes a tenth of a second and more, and the engine's first frames do not need it: they
// run meanwhile on a helper thread, undrawn and without input. Until the helper has ended nothing else touches the
// engine, and the helper touches no display.
GraphicsDevice OpenDevice(SDL_Window* window, Engine& engine, RealTimeHost& host, FramePacer& pacer) {
  std::exception_ptr failure;
  std::optional<GraphicsDevice> device;
  {
    std::jthread frames([&](const std::stop_token& stop) {
      try {
        while (!stop.stop_requested() && !engine.IsQuitRequested()) host.Step(pacer.WaitForFrame(kUnseenFrame));
      } catch (...) {
        failure = std::current_exception();
      }
    });
    const OutsideEndings::ShutDownOnDisplayLossWhileLoading saveOnDisplayLoss(engine, [&frames] {
      frames.request_stop();
      frames.join();
    });
    device.emplace(window);
  }
  if (failure) std::rethrow_exception(failure);
  return std::move(*device);
}

ScreenArea AreaOf(const SDL_Rect& rect) { return {{rect.x, rect.y}, {rect.w, rect.h}}; }

// Where the first window may go: the display's usable part, or the whole display where that part could not hold the
// smallest window.
std::optional<ScreenArea> RoomOnFirstDisplay() {
  SDL_Rect bounds, usable;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return {};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = bounds;
  return RoomOnDisplay(AreaOf(usable), AreaOf(bounds), kSmallestWindow + kLikelyDecorations.Edges());
}

// A window manager puts the corner of its frame where the window is asked to be; without one, that is the inside's.
Vec2i FrameCorner(const ScreenArea& inside, const Decorations& frame) {
  return inside.position - Vec2i(frame.left, frame.top);
}

}  // namespace

Window::Window(const std::string& title, std::optional<Vec2i> size) {
  StartVideo();
  ScreenArea place{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, size.value_or(kOwnSize)};
  // A laptop's screen is lower than the phone's window, which would otherwise reach beyond it, title bar and all.
  if (!size) room_ = RoomOnFirstDisplay();
  if (room_) {
    const ScreenArea inside = FirstPlace(*room_, kLikelyDecorations, kOwnSize, kSmallestWindow);
    place = {FrameCorner(inside, kLikelyDecorations), inside.size};
  }
  window_ = SDL_CreateWindow(title.c_str(), place.position.x, place.position.y, place.size.x, place.size.y,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) throw Error("The window cannot be opened: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
}

// For a window that must be smaller than the phone's, once the graphics driver has made the window that it draws on.
// Without an answer the window keeps the size and place that the likely title bar gave it. False where another client
// destroyed the window meanwhile.
bool Window::FitToTheFrame() {
  if (!room_ || FirstPlace(*room_, kRoomForAnyFrame, kOwnSize, kSmallestWindow).size == kOwnSize) return true;
  const auto [frame, gone] = AskFrameExtents(window_, kFramePatience, room_->size);
  if (!frame || *frame == kLikelyDecorations) return !gone;
  const ScreenArea inside = FirstPlace(*room_, *frame, kOwnSize, kSmallestWindow);
  // SDL asks for the inside's place where it knows the frame already, and for the frame's where it does not.
  Decorations known;
  if (SDL_GetWindowBordersSize(window_, &known.top, &known.left, &known.bottom, &known.right) != 0) known = {};
  const Vec2i position = FrameCorner(inside, *frame) + Vec2i(known.left, known.top);
  SDL_SetWindowSize(window_, inside.size.x, inside.size.y);
  SDL_SetWindowPosition(window_, position.x, position.y);
  return true;
}

Window::~Window() {
  DestroyWindow(window_);
  SDL_Quit();
}

Letterbox Window::Layout() const {
  Vec2i points, pixels;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  SDL_GetWindowSizeInPixels(window_, &pixels.x, &pixels.y);
  return Letterbox::For(points, pixels);
}

void Window::SetIcon(const std::string& svgFile) {
  SDL_RWops* const file = SDL_RWFromFile(svgFile.c_str(), "rb");
  if (!file) return;
  SDL_Surface* const icon = IMG_LoadSizedSVG_RW(file, kIconPixels, kIconPixels);
  SDL_RWclose(file);
  if (icon) SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Window::ShowError(const std::string& message) const {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window_),
                           BreakLines(message, kBoxLineLength).c_str(), window_);
}

void Window::Run(Engine& engine) {
  // A window that another client destroyed is never shown again: the game ends as it did.
  if (OutsideEndings::Destroyed(window_)) return engine.RequestQuit();
  RealTimeHost host(engine);
  FramePacer pacer;
  Renderer renderer(OpenDevice(window_, engine, host, pacer));
  // A window that is gone would be waited for in vain once shown; the game ends as when it is closed.
  if (FitToTheFrame()) {
    SDL_ShowWindow(window_);
  } else {
    Log::Warning("Another program destroyed the window before it was shown: the game saves and ends");
    engine.RequestQuit();
  }
  pacer.Hurry();
  const OutsideEndings::ShutDownOnDisplayLoss saveOnDisplayLoss(engine, window_);
  while (!engine.IsQuitRequested()) {
    if (engine.IsPaused()) SDL_WaitEventTimeout(nullptr, kSignalCheckMilliseconds);
    const float seconds = pacer.WaitForFrame();
    host.NoticeSleep();
    HandleEvents(engine, host, saveOnDisplayLoss);
    if (engine.IsPaused()) continue;

    const Letterbox box = Layout();
    Guarded("resizing", [&] { Singleton<Screen>().Resize(box.screenSize); });
    host.Step(seconds);
    if (saveOnDisplayLoss.WindowGone()) continue;  // and the loop ends, as the engine was asked to quit
    Guarded("drawing", [&] { renderer.DrawFrame({box.left, 0, box.screenSize.x, box.screenSize.y}); });
  }
  host.PrepareToQuit();
}

void Window::HandleEvents(Engine& engine, RealTimeHost& host,
                          const OutsideEndings::ShutDownOnDisplayLoss& saveOnDisplayLoss) {
  if (OutsideEndings::HungUp()) engine.RequestQuit();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    saveOnDisplayLoss.Notice(event);
    if (event.type == SDL_QUIT)
      engine.RequestQuit();
    else if (event.type == SDL_WINDOWEVENT)
      HandleWindowEvent(event.window, engine, host);
    else
      FeedInput(event, Layout());
  }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine, RealTimeHost& host) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: Singleton<Input>().LiftAllFingers(); return engine.SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED: return host.SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return host.SetMinimised(false);
    default: return;
  }
}

}  // namespace kivo
