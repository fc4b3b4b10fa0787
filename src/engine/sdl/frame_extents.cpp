// Xlib's names are macros and global types that clash with the engine's, so it is included here alone.
#include "engine/sdl/frame_extents.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <thread>

#include "engine/sdl/outside_endings.h"
#include "engine/sdl/x11_window.h"

namespace kivo {
namespace {

constexpr auto kAskAgainAfter = std::chrono::milliseconds(2);

Atom Named(Display* display, const char* name) { return XInternAtom(display, name, False); }

// Calls `use` with the 32-bit values of a property that holds at most `most` of them, if it is set.
template <typename Use>
void ReadCardinals(Display* display, ::Window window, Atom property, Atom type, long most, Use&& use) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, most, False, type, &actualType, &format, &count, &left, &data) ==
          Success &&
      actualType == type && format == 32) {
    // Xlib hands 32-bit values out as longs.
    use(std::span(reinterpret_cast<const long*>(data), count));
  }
  if (data) XFree(data);
}

// A manager lists what it can do on the root window, where one that ended may have left its list behind: then the
// question waits in vain, as long as a slow manager may take.
bool ManagerAnswers(Display* display) {
  const Atom question = Named(display, "_NET_REQUEST_FRAME_EXTENTS");
  bool answers = false;
  ReadCardinals(display, DefaultRootWindow(display), Named(display, "_NET_SUPPORTED"), XA_ATOM, 1024,
                [&](std::span<const long> supported) {
                  answers = std::ranges::find(supported, static_cast<long>(question)) != supported.end();
                });
  return answers;
}

// An error of Xlib's during the wait, as when another client destroys the window, ends it without an answer: Xlib's
// own handler would end the game. The errors of what was asked before the wait go to the handler before it.
class ErrorsOfTheWait {
 public:
  explicit ErrorsOfTheWait(const X11Window& x11) : x11_(x11) {
    XSync(x11.display, False);
    watched = x11.window;
    failed = gone = false;
    previous_ = XSetErrorHandler(Note);
  }
  ErrorsOfTheWait(const ErrorsOfTheWait&) = delete;
  ErrorsOfTheWait& operator=(const ErrorsOfTheWait&) = delete;

  ~ErrorsOfTheWait() {
    XSync(x11_.display, False);  // so that the errors of the wait come here
    XSetErrorHandler(previous_);
  }

  static bool Failed() { return failed; }
  static bool WindowGone() { return gone; }

 private:
  static int Note(Display*, XErrorEvent* error) {
    failed = true;
    gone = gone || (error->error_code == BadWindow && error->resourceid == watched);
    return 0;
  }

  static inline ::Window watched = None;
  static inline bool failed = false, gone = false;

  X11Window x11_;
  XErrorHandler previous_ = nullptr;
};

// Waits for the answer as a property of the window, which SDL's events need not see.
std::optional<Decorations> Answer(const X11Window& x11, std::chrono::steady_clock::time_point deadline, Vec2i size) {
  const Atom extents = Named(x11.display, "_NET_FRAME_EXTENTS");
  for (;;) {
    std::optional<Decorations> answer;
    ReadCardinals(x11.display, x11.window, extents, XA_CARDINAL, 4, [&](std::span<const long> sides) {
      if (sides.size() == 4) answer = FrameOfExtents(sides.first<4>(), size);
    });
    if (ErrorsOfTheWait::Failed()) return {};
    if (answer || std::chrono::steady_clock::now() >= deadline) return answer;
    std::this_thread::sleep_for(kAskAgainAfter);
  }
}

}  // namespace

void DestroyWindow(SDL_Window* window) {
  const std::optional<X11Window> x11 = X11WindowOf(window);
  // SDL hides a window that it takes for shown, and waits for it to be unmapped: one that is gone, as when it was
  // minimised, is never unmapped again, and the wait would never end. The unmapping is put before the events unread.
  if (x11 && OutsideEndings::Destroyed(window)) {
    XEvent unmapped{};
    unmapped.xunmap = {.type = UnmapNotify, .display = x11->display, .event = x11->window, .window = x11->window};
    XPutBackEvent(x11->display, &unmapped);
  }
  SDL_DestroyWindow(window);
  if (x11) XSync(x11->display, False);
}

Decorations FrameOfExtents(std::span<const long, 4> sides, Vec2i size) {
  const auto side = [&](int index, int most) {
    return static_cast<int>(std::min<unsigned long>(static_cast<uint32_t>(sides[index]), std::max(most, 0)));
  };
  return {.top = side(2, size.y), .left = side(0, size.x), .bottom = side(3, size.y), .right = side(1, size.x)};
}

FrameAnswer AskFrameExtents(SDL_Window* window, std::chrono::milliseconds patience, Vec2i size) {
  const std::optional<X11Window> x11 = X11WindowOf(window);
  if (!x11 || !ManagerAnswers(x11->display)) return {};
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::optional<Decorations> frame;
  {
    const ErrorsOfTheWait errors(*x11);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x11->window;
    event.xclient.message_type = Named(x11->display, "_NET_REQUEST_FRAME_EXTENTS");
    event.xclient.format = 32;
    XSendEvent(x11->display, DefaultRootWindow(x11->display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(x11->display);
    frame = Answer(*x11, deadline, size);
  }
  if (ErrorsOfTheWait::WindowGone()) OutsideEndings::NoteDestroyed(window);
  if (ErrorsOfTheWait::Failed()) return {.windowGone = ErrorsOfTheWait::WindowGone()};
  return {.frame = frame};
}

}  // namespace kivo
