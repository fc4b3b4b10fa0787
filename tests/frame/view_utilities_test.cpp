/*
 * Checks three view helpers through engine objects built from JSON: anchors that follow the
 * screen's safe area, sprite and colour lookups given malformed input, and a figure whose
 * attachment choice depends on a seed.
 */
#include "engine/object/rect_transform.h"
#include "engine/object/screen.h"
#include "frame/util/color_utils.h"
#include "frame/view/image_utility.h"
#include "frame/view/safe_area.h"
#include "frame/view/sprite_loader.h"
#include "frame/view/ui_skeleton_mix_and_match.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using ViewUtilitiesTest = EngineTest;

TEST_F(ViewUtilitiesTest, APanelFollowsTheSafeArea) {
  Singleton<Screen>().Resize({500, 1000}, {{0, 50}, {0, 100}});
  const RectTransform& panel = Make(R"({"anchor": "fill", "SafeArea": {}})").Rectangle();
  // The insets become fractions of the 1000-high screen: 50 / 1000 = 0.05 from the bottom, and 1 -
  // 100 / 1000 = 0.9 at the top.
  EXPECT_EQ(panel.AnchorMin(), Vec2(0, 0.05f));
  EXPECT_EQ(panel.AnchorMax(), Vec2(1, 0.9f));

  // Destroying a second follower must not stop the first from tracking the next resize.
  Make(R"({"SafeArea": {}})").DestroyNow();
  Singleton<Screen>().Resize({500, 1000});
  EXPECT_EQ(panel.AnchorMax(), Vec2(1, 1));
  SafeArea::RefreshSafeArea();
}

TEST_F(ViewUtilitiesTest, BadSpritePathsAndShortColoursAreForgiven) {
  EXPECT_TRUE(SpriteLoader::GetSprite("Icons#Gold"));
  // In order: empty, no separator, two separators, unknown atlas, unknown sprite.
  for (const char* path : {"", "Gold", "a#b#c", "Nowhere#Gold", "Icons#Nothing"})
    EXPECT_FALSE(SpriteLoader::GetSprite(path)) << path;
  EXPECT_EQ(ColorUtils::ColorToHex(ImageUtility::HexToColor("#FF880080")), "FF880080");
  EXPECT_EQ(ColorUtils::ColorToHex(ImageUtility::HexToColor("12345")), "FF00FFFF");
}

TEST_F(ViewUtilitiesTest, ASeedFixesAFiguresLook) {
  Object& figure = Make(R"({
    "children": [{"name": "Hat", "children": [{"name": "Cap"}, {"name": "Straw"}]}],
    "CutoutFigure": {"skins": {"Plain": {}}},
    "UISkeletonMixAndMatch": {"skins": ["Plain"], "attachments": [{"slotName": "Hat", "attachmentNames": ["Cap", "Straw"]}]}
  })");
  const auto capsInTwenty = [&](std::optional<int> seed) {
    int caps = 0;
    for (int i = 0; i < 20; ++i) {
      figure.Get<UISkeletonMixAndMatch>().SetSeed(seed);
      caps += figure.FindDescendant("Cap")->IsActive();
    }
    return caps;
  };
  // A fixed seed repeats one pick, so Cap is active 0 or 20 times, and both leave remainder 0;
  // without a seed, a nonzero remainder proves both hats appeared.
  EXPECT_EQ(capsInTwenty(4) % 20, 0);
  EXPECT_NE(capsInTwenty(std::nullopt) % 20, 0);
}

}  // namespace
}  // namespace kivo
