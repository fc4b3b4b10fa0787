/*
 * Opens the shop in a running game and checks its statistics, its scrolling to a section and the
 * bubble that describes a chest. Open goes through the same entry point with a source and a focus,
 * then waits for the popup to settle; the other helpers look the popup up afresh and so need it to
 * be open. Tests that open the shop again close it first and wait, so that each opening starts
 * anew.
 */
#include "screens/popups/shop_popups.h"

#include "engine/object/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "shop/catalogue/shop_extensions.h"
#include "support/game_test.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

class ShopPopupsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    MetaCtx().ReplacePlayerLevel(10);
    game.Frames(3);
  }

  void Open(const std::string& focus) {
    ShopExtensions::OpenShopPopup("test", focus);
    game.Wait(0.8);
  }
  static ShopPopup& Shop() {
    // Find must have found the popup, since its result is dereferenced at once; a popup of another
    // type would make the reference cast throw.
    return dynamic_cast<ShopPopup&>(*UIManager::GetModule<UIControlModule>()->PopupLayer().Find(typeid(ShopPopup)));
  }
  static ScrollView& Shelves() { return Shop().Owner().FindDescendant("Shelves")->Get<ScrollView>(); }
  static float Scrolled() { return Shelves().Content().AnchoredPosition().y; }
  static StatsData& Stats() { return MetaCtx().stats().data; }
};

TEST_F(ShopPopupsTest, EachOpeningIsCountedAndTimedFromItsSource) {
  Open("");
  game.Wait(2);
  EXPECT_EQ(Stats().shopOpenIndex, 1);
  // The 0.8 seconds waited in Open count too: 0.8 + 2 = 2.8.
  EXPECT_NEAR(Stats().shopDuration, 2.8, 0.1);
  EXPECT_EQ(Stats().shopSource, "test");
  game.Tap("Shop/Window/Close");
  game.Wait(0.6);
  Open("");
  EXPECT_EQ(Stats().shopOpenIndex, 2);
  // The duration starts over with each opening: about 0.8 now, where a running total would be
  // above 3.
  EXPECT_LT(Stats().shopDuration, 1);
}

TEST_F(ShopPopupsTest, AFocusScrollsToTheSectionThatItNamesInAnyCase) {
  Open("DIAMOND");
  const float atDiamonds = Scrolled();
  EXPECT_GT(atDiamonds, 0);
  // The furthest scroll is the content's height less the viewport's; half a unit is left for
  // rounding.
  EXPECT_LE(atDiamonds, Shelves().Content().Size().y - Shelves().Viewport().Size().y + 0.5f) << "never past the end";
  game.Tap("Shop/Window/Close");
  game.Wait(0.6);

  Open("chest");
  EXPECT_LT(Scrolled(), atDiamonds);
  game.Tap("Shop/Window/Close");
  game.Wait(0.6);

  Open("");
  // The offset of a shop opened without focus is the measure for the unknown section below.
  const float unfocused = Scrolled();
  game.Tap("Shop/Window/Close");
  game.Wait(0.6);
  Open("nothing of the sort");
  EXPECT_EQ(Scrolled(), unfocused) << "an unknown section leaves the list where it is";
}

TEST_F(ShopPopupsTest, OnlyTheGoldenChestIsPremium) {
  Open("chest");
  for (const auto& [chest, premium] : {std::pair{"qm_shop_chest_1", false}, std::pair{"qm_shop_chest_2", true}}) {
    SCOPED_TRACE(chest);
    Shop().OpenPopup(Shelves().Content(), *ConfigManager::GetConfig(chest));
    game.Wait(0.4);
    EXPECT_TRUE(game.ShowsText(ConfigManager::GetConfig(chest)->info().name));
    EXPECT_EQ(Shop().Owner().FindDescendant("PremiumMark")->IsActiveInHierarchy(), premium);
    game.Tap("Bubble/Dismiss");
    // The bubble has to be gone before the next chest opens it again, or the next turn could read
    // the old one.
    EXPECT_FALSE(Shop().Owner().FindDescendant("Bubble")->IsActive());
  }
}

}  // namespace
}  // namespace kivo
