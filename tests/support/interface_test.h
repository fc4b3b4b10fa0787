// A fixture with a canvas, and a finger to work it. Points are canvas units from the middle of the screen.
#pragma once

#include "engine/input/input.h"
#include "engine/input/raycast.h"
#include "engine/object/rect_transform.h"
#include "support/engine_test.h"

namespace kivo {

// Makes objects below a canvas and drives the input with finger 0, turning each point into pixels
// on its way there. The canvas comes from a member initialiser, which runs after the base's
// constructor has registered the classes. Show, Tap and Swipe step the engine themselves, so a
// test can check the result at once.
class InterfaceTest : public EngineTest {
 protected:
  Object& Show(std::string_view templateJson) {
    Object& object = Make(templateJson, &canvas);
    Frames();
    return object;
  }

  Object& Named(std::string_view pathEnd) const {
    Object* const found = canvas.FindDescendant(pathEnd);
    if (!found) throw Error("There is no object '{}'", pathEnd);
    return *found;
  }

  Vec2 Pixel(Vec2 point) const { return LocalToScreen(canvas, point); }
  Vec2 PlaceOf(std::string_view pathEnd) const {
    return canvas.ToLocal(Named(pathEnd).Rectangle().WorldRect().Center());
  }

  void Tap(Vec2 point) { Swipe(point, point, 1); }

  // A frame passes before each move, so the engine first sees the finger pressed at `from`. With
  // four frames the moves reach a quarter, a half, three quarters and the whole way.
  void Swipe(Vec2 from, Vec2 to, int frames, int restingFrames = 0) {
    input.FingerDown(0, Pixel(from));
    for (int frame = 1; frame <= frames; ++frame) {
      Frames();
      input.FingerMove(0, Pixel(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
    }
    // The last move gets a frame of its own before the finger lifts.
    Frames(1 + restingFrames);
    input.FingerUp(0, Pixel(to));
    Frames();
  }

  Object& canvas = Make(R"({ "name": "Canvas", "Canvas": {} })");
  Input& input = Singleton<Input>();
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "it is at " << arg.x << ", " << arg.y;
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.1f;
}

}  // namespace kivo
