/*
 * Makes the frame's component classes known to the class registry and adds three commands to the
 * developer console.
 */
#include "devtools/console/console_commands.h"
#include "engine/object/class_registry.h"
#include "frame/pools/list_controller.h"
#include "frame/save/save_service.h"
#include "frame/startup/init.h"
#include "frame/view/image_utility.h"
#include "frame/view/object_view_controller.h"
#include "frame/view/safe_area.h"
#include "frame/view/ui_skeleton_mix_and_match.h"

namespace kivo {

void RegisterFrame(ClassRegistry& classes) {
  classes.Add<ImageUtility, Init, ListController, ObjectViewController, SafeArea, UISkeletonMixAndMatch>();
}

void RegisterFrameCommands(ConsoleCommands& console) {
  // The functions are passed by address and not called, so registering the commands neither resets
  // the game nor prints anything.
  console.Add("reset_game", &SaveService::ResetGame);
  console.Add("safe_area", &SafeArea::PrintSafeArea);
  console.Add("refresh_safe_area", &SafeArea::RefreshSafeArea);
}

}  // namespace kivo
