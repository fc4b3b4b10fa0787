/*
 * Derives the drag threshold from the screen's density.
 */
#include "frame/constants.h"

#include "core/singleton.h"
#include "engine/object/screen.h"

namespace kivo::Constants::Input {

float GetScreenDpi() {
  const float dpi = Singleton<Screen>().dpi;
  return dpi == 0 ? 160 : dpi;
}

int DRAG_THRESHOLD_SQR() {
  // At 160 dpi this is 32 pixels, so the result is 1024.
  const int pixels = RoundToInt(GetScreenDpi() / 100 * 20);
  return pixels * pixels;
}

}  // namespace kivo::Constants::Input
