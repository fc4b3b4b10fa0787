#include "engine/sdl/first_place.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

constexpr Vec2i kOwn{540, 960}, kSmallest{180, 320};

}  // namespace

void PrintTo(const ScreenArea& area, std::ostream* out) {
  *out << area.size.x << "x" << area.size.y << " at " << area.position.x << "," << area.position.y;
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
      {"one too small for the smallest window", {{0, 0}, {200, 300}}, {}, {{10, -10}, kSmallest}},
  };
  for (const auto& [screen, usable, decorations, expected] : cases) {
    EXPECT_EQ(FirstPlace(usable, decorations, kOwn, kSmallest), expected) << screen;
  }
}

}  // namespace
}  // namespace kivo
