/*
 * Translates SDL's mouse, touch, wheel, key and text events into calls on the shared Input.
 * Positions first pass through a Letterbox, which maps the window to a centred screen with its
 * origin at the bottom left. The left mouse button acts as one more finger, so both kinds of
 * pointer end in the same calls.
 */
#include "engine/sdl/window_input.h"

#include <SDL.h>

#include "core/singleton.h"
#include "engine/input/input.h"

namespace kivo {
namespace {

constexpr int64_t kMouseFinger = -1;

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_TAB: return Key::Tab;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    case SDLK_f: return Key::F;
    case SDLK_t: return Key::T;
    case SDLK_F1: return Key::F1;
    default: return Key::None;
  }
}

// SDL also reports each touch as a mouse event; those are left out.
void FeedMouse(const SDL_Event& event, const Letterbox& box, Input& input) {
  if (event.type == SDL_MOUSEMOTION) {
    // Motion is passed on whether or not the button is held.
    if (event.motion.which != SDL_TOUCH_MOUSEID)
      input.FingerMove(kMouseFinger, box.FromWindowPoint(event.motion.x, event.motion.y));
  } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 position = box.FromWindowPoint(event.button.x, event.button.y);
    event.type == SDL_MOUSEBUTTONDOWN ? input.FingerDown(kMouseFinger, position)
                                      : input.FingerUp(kMouseFinger, position);
  }
}

void FeedTouch(const SDL_TouchFingerEvent& touch, const Letterbox& box, Input& input) {
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
  const Vec2 position = box.FromWindowFraction({touch.x, touch.y});
  if (touch.type == SDL_FINGERDOWN) input.FingerDown(touch.fingerId, position);
  if (touch.type == SDL_FINGERMOTION) input.FingerMove(touch.fingerId, position);
  if (touch.type == SDL_FINGERUP) input.FingerUp(touch.fingerId, position);
}

void FeedKey(const SDL_KeyboardEvent& event, Input& input) {
  const Key key = KeyOf(event.keysym.sym);
  // Combinations with Alt are dropped here, as are keys that KeyOf does not map.
  if (key == Key::None || (event.keysym.mod & KMOD_ALT)) return;
  event.type == SDL_KEYDOWN ? input.KeyDown(key) : input.KeyUp(key);
}

}  // namespace

Letterbox Letterbox::For(Vec2i windowPoints, Vec2i windowPixels) {
  // The screen takes the full height and at most three quarters of it in width: 1000 by 800 pixels
  // give 600 by 800 with left = 200, while 540 by 960 is kept whole with left = 0.
  const Vec2i size(std::min(windowPixels.x, windowPixels.y * 3 / 4), windowPixels.y);
  // Points are raised to at least 1, so that a window of no size still leaves something to divide
  // by.
  return {glm::max(windowPoints, Vec2i(1)), windowPixels, size, (windowPixels.x - size.x) / 2};
}

Vec2 Letterbox::FromWindowFraction(Vec2 fraction) const {
  // SDL measures y downwards, hence the flip. In the 1000 by 800 window, (0.5, 0.25) becomes (300,
  // 600); a point in the left bar gets a negative x, as nothing is clamped.
  return {fraction.x * pixels.x - left, (1 - fraction.y) * pixels.y};
}

void FeedInput(const SDL_Event& event, const Letterbox& letterbox) {
  Input& input = Singleton<Input>();
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedMouse(event, letterbox, input);
    case SDL_MOUSEWHEEL:
      return input.Wheel(letterbox.FromWindowPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedTouch(event.tfinger, letterbox, input);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(event.key, input);
    case SDL_TEXTINPUT: return input.Type(event.text.text);
    default: return;
  }
}

}  // namespace kivo
