/*
 * Fills the class registry before the entry scene loads, adds the console only when the developer
 * tools are on, and turns a size given as text into two checked sides.
 */
#include "app/launch.h"

#include "app/registration.h"
#include "core/app_info.h"
#include "core/singleton.h"
#include "core/string_utils.h"
#include "devtools/console/console_commands.h"
#include "devtools/developer_tools.h"
#include "engine/object/class_registry.h"
#include "engine/object/scenes.h"

namespace kivo {

void LaunchGame() {
  RegisterClasses(Singleton<ClassRegistry>());
  if (Singleton<AppInfo>().developerTools) {
    ConsoleCommands commands;
    RegisterCommands(commands);
    StartDeveloperTools(std::move(commands));
  }
  Scenes::Load("Entry");
}

Vec2i ParseScreenSize(std::string_view text) {
  constexpr int kShortest = 100, kLongest = 8'192;
  const std::vector<std::string_view> sides = Split(text, 'x');
  Vec2i size;
  for (const int axis : {0, 1}) {
    // A missing or unreadable side becomes 0, which the range check refuses: "540x960" gives {540,
    // 960}, while "540" and "99x960" throw.
    const int64_t side = sides.size() == 2 ? ParseInteger(sides[axis]).value_or(0) : 0;
    if (side < kShortest || side > kLongest) throw Error("'{}' is not a size such as 540x960", text);
    size[axis] = static_cast<int>(side);
  }
  return size;
}

}  // namespace kivo
