// A fixture with the developer tools started and a hand to work them with.
#pragma once

#include "app/registration.h"
#include "devtools/console/kivo_console.h"
#include "devtools/developer_tools.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace kivo {

class DeveloperToolsTest : public EngineTest {
 protected:
  // The commands are registered first because StartDeveloperTools takes the collection over by
  // move. The frame at the end lets the tools run once before a test's own steps.
  DeveloperToolsTest() {
    Object::Create("Camera").Add<Camera>();
    ConsoleCommands commands;
    RegisterCommands(commands);
    StartDeveloperTools(std::move(commands));
    Frames();
  }

  // Tries each root's own name before searching below it, and the first match wins. A missing
  // object throws, so a wrong path fails at once instead of passing for a hidden object.
  static Object& Find(std::string_view pathEnd) {
    for (Object* root : Object::Roots()) {
      if (Object* found = root->Name() == pathEnd ? root : root->FindDescendant(pathEnd)) return *found;
    }
    throw Error("There is no object {}", pathEnd);
  }

  static bool IsShown(std::string_view pathEnd) { return Find(pathEnd).IsActiveInHierarchy(); }

  // The texts shown below an object, from the top down.
  static std::vector<std::string> TextsIn(std::string_view pathEnd) {
    std::vector<std::string> texts;
    for (const Text* text : Find(pathEnd).FindAllInChildren<Text>()) texts.push_back(text->PlainText());
    return texts;
  }

  // Aims at the middle of the object through its root canvas, so the object must lie below one.
  // The finger goes down and up before the next frame, which makes it a quick tap.
  void Tap(Object& object) {
    const Vec2 point = Canvas::RootOf(object)->WorldToScreenPoint(object.Rectangle().WorldRect().Center());
    input.FingerDown(0, point);
    input.FingerUp(0, point);
    Frames(2);
  }

  // A frame runs after each change of the key, so repeated presses stay separate.
  void Press(Key key, int times = 1) {
    for (; times > 0; --times) {
      input.KeyDown(key);
      Frames();
      input.KeyUp(key);
      Frames();
    }
  }

  void Type(std::string text) {
    input.Type(std::move(text));
    Frames(2);
  }

  Input& input = Singleton<Input>();
};

}  // namespace kivo
