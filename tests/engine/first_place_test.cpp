#include "engine/sdl/first_place.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/sdl/frame_extents.h"

namespace kivo {
namespace {

constexpr Vec2i kOwn{540, 960}, kSmallest{180, 320};

}  // namespace

void PrintTo(const ScreenArea& area, std::ostream* out) {
  *out << area.size.x << "x" << area.size.y << " at " << area.position.x << "," << area.position.y;
}

void PrintTo(const Decorations& frame, std::ostream* out) {
  *out << "left " << frame.left << ", right " << frame.right << ", top " << frame.top << ", bottom " << frame.bottom;
}

namespace {

// The window with its decorations lies on the usable part of the screen, in the phone's shape, and no larger than the
// phone's own size.
TEST(FirstPlaceTest, FitsTheUsableAreaWithItsDecorations) {
  const struct {
    const char* screen;
    ScreenArea usable;
    Decorations decorations;
    ScreenArea expected;
  } cases[] = {
      {"a large screen", {{0, 0}, {1920, 1200}}, {.top = 40}, {{690, 140}, kOwn}},
      {"a laptop's", {{0, 0}, {1366, 768}}, {.top = 40}, {{478, 40}, {409, 728}}},
      {"a laptop's with a panel at the top",
       {{0, 27}, {1366, 741}},
       {.top = 30, .left = 2, .bottom = 2, .right = 2},
       {{484, 57}, {398, 709}}},
      {"an old one's", {{0, 0}, {800, 600}}, {.top = 40}, {{242, 40}, {315, 560}}},
      {"a second screen to the right", {{1920, 0}, {1024, 768}}, {.top = 40}, {{2227, 40}, {409, 728}}},
      {"one too small for the smallest window", {{0, 0}, {200, 300}}, {}, {{10, 0}, kSmallest}},
      {"one too small with a title bar", {{0, 30}, {200, 300}}, {.top = 40}, {{10, 70}, kSmallest}},
  };
  for (const auto& [screen, usable, decorations, expected] : cases) {
    EXPECT_EQ(FirstPlace(usable, decorations, kOwn, kSmallest), expected) << screen;
  }
}

// A desktop may report a usable area that is empty, or lies on another screen, or is smaller than the display: the
// window then goes by the display itself.
TEST(FirstPlaceTest, TakesTheDisplayWhereItsUsableAreaCannotHoldTheWindow) {
  constexpr ScreenArea kDisplay{{0, 0}, {800, 600}};
  constexpr Vec2i kNeeded{180, 360};
  const struct {
    const char* usable;
    ScreenArea area;
    ScreenArea expected;
  } cases[] = {
      {"below a panel", {{0, 27}, {800, 573}}, {{0, 27}, {800, 573}}},
      {"larger than the display", {{-100, 0}, {1920, 1080}}, kDisplay},
      {"empty", {{0, 0}, {0, 0}}, kDisplay},
      {"on another screen", {{2000, 0}, {800, 600}}, kDisplay},
      {"reaching only a strip of it", {{700, 0}, {800, 600}}, kDisplay},
      {"too low for the window", {{0, 0}, {800, 300}}, kDisplay},
  };
  for (const auto& [usable, area, expected] : cases) {
    EXPECT_EQ(RoomOnDisplay(area, kDisplay, kNeeded), expected) << usable;
  }
}

// The manager's 32-bit counts come as longs, widened with the sign by Xlib; none may reach beyond the screen.
TEST(FirstPlaceTest, ReadsTheManagersFrameUnsignedAndHeldToTheScreen) {
  constexpr Vec2i kScreen{800, 600};
  const struct {
    const char* sides;
    std::array<long, 4> extents;  // left, right, top, bottom
    Decorations expected;
  } cases[] = {
      {"of a usual frame", {1, 1, 24, 3}, {.top = 24, .left = 1, .bottom = 3, .right = 1}},
      {"of 0xFFFFFFFF, widened with the sign", {0, 0, 24, -1}, {.top = 24, .bottom = 600}},
      {"of 0xFFFFFFFF, widened without it", {0xFFFFFFFFL, 0, 24, 0}, {.top = 24, .left = 800}},
      {"beyond the screen", {0, 5000, 0x7FFFFFFFL, 0}, {.top = 600, .right = 800}},
  };
  for (const auto& [sides, extents, expected] : cases) {
    EXPECT_EQ(FrameOfExtents(extents, kScreen), expected) << sides;
  }
}

}  // namespace
}  // namespace kivo
