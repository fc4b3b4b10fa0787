/*
 * Tests the screen with the pages and its tabs, and the panel that folds its elements away. The
 * screen is given the configuration and currencies that its shop page needs, and is then turned by
 * taps, by calls and by reporting a scroll position. The statistics and events recorded on the way
 * tell a real opening of the shop from a mere click.
 */
#include "engine/widgets/page_view.h"
#include "screens/economy_screens_fixture.h"
#include "screens/meta_screen/meta_screen_module.h"
#include "screens/meta_screen/navigation_tab.h"
#include "screens/meta_screen/toggleable_panel_elements.h"
#include "screens/tutorial/tutorial_service.h"

namespace kivo {
namespace {

class MetaScreenTest : public EconomyScreensTest {
 protected:
  // The shop page asks for the shop and its chest keys, which the small game lacks.
  MetaScreenTest() {
    // The screen is a member and is made before this body runs, but the data is in place before a
    // test shows it.
    ConfigManager::LoadJsonData(
        R"({"golden_key": {"CurrencyConfig": {}}, "normal_key": {"CurrencyConfig": {}}, "shop": {"ShopConfig": {}}})");
    for (const char* key : {"golden_key", "normal_key"}) {
      MetaEntity& currency = MetaCtx().CreateEntity();
      currency.AddUniqueId(key);
      currency.AddCurrency(0);
    }
    UIManager::AddModule(screen);
  }

  MetaScreenModule& screen = Make(R"({"use": "Prefabs/UI/MetaScreen/MetaScreen"})", &canvas).Get<MetaScreenModule>();
};

TEST_F(MetaScreenTest, TabsTurnThePagesAndTheHighlightFollows) {
  screen.Show(true, true);
  Play(1);
  EXPECT_TRUE(Named("HomeTab").Get<NavigationTab>().IsSelected());
  EXPECT_NEAR(Named("Highlight").LocalPosition().x, 0, 1);

  Tap("ShopTab");
  // The second tap hits a tab that is already selected. It counts as a click, but not as another
  // opening of the shop.
  Tap("ShopTab");
  EXPECT_FALSE(Named("HomeTab").Get<NavigationTab>().IsSelected());
  EXPECT_NEAR(Named("Highlight").LocalPosition().x, -310, 1);
  EXPECT_EQ(Stats().shopOpenIndex, 1);
  EXPECT_EQ(Events("iap_shop_funnel").at(0).At("source"), Json("tab"));
  EXPECT_EQ(Events("ui_click").size(), 2u);

  // Positions from 0 to 1 spread the highlight from -310 to 310, so 1.1 puts it at 310 * (2 * 1.1
  // - 1) = 310 * 1.2.
  Named("Pages").Get<PageView>().valueChanged(Vec2(1.1f, 0));
  EXPECT_NEAR(Named("Highlight").LocalPosition().x, 310 * 1.2f, 1) << "pulled past the last page";
}

TEST_F(MetaScreenTest, ItHidesFromAnyStateAndComesBackOnTheSamePage) {
  // Activates the object without Show(), which hiding has to cope with as well.
  screen.Owner().SetActive(true);
  screen.Hide(false);
  EXPECT_FALSE(screen.Owner().IsActive());

  screen.Show(false, false);
  screen.SetPage("shop");
  // A lesson that starts turns off the swiping between pages; showing the screen again must turn
  // it back on.
  GameServices::Tutorial().FlowStarted({"swipe"});
  EXPECT_FALSE(Named("Pages").Get<PageView>().IsEnabled());
  screen.Hide(true);
  Play(1);
  EXPECT_FALSE(screen.Owner().IsActive());

  screen.Show(false, false);
  // Nobody chose the shop again: coming back to its page counts as the second opening.
  EXPECT_EQ(Stats().shopOpenIndex, 2);
  EXPECT_TRUE(Named("Pages").Get<PageView>().IsEnabled());
}

using ToggleablePanelTest = EconomyScreensTest;

TEST_F(ToggleablePanelTest, FoldedItShowsTheFirstIconAndTheMarksOfTheOthers) {
  WriteAsset("Element.json", R"({"TestToggleablePanelElement": {"visible": true, "notificationIcon": "Dot"},
                                 "children": [{"name": "Dot"}]})");
  // One object serves as both layouts and another as both the arrow and its container, so few
  // names are needed to see the whole state.
  auto& panel = Make(R"({"ToggleablePanel": {"outerLayout": "Outer", "innerLayout": "Outer", "toggleArrow": "Arrow",
                                             "toggleArrowContainer": "Arrow", "toggleNotificationIcon": "Mark"},
      "children": [{"name": "Outer", "children": [{"name": "A", "use": "Element"}, {"name": "B", "use": "Element"},
                                                  {"name": "Arrow"}, {"name": "Mark"}]}]})",
                     &canvas)
                    .Get<ToggleablePanel>();
  // Writes each object's name if it is active and a dash if it is not, after a frame in which the
  // panel can react.
  const auto shown = [&] {
    Frames();
    std::string names;
    for (const char* name : {"Outer", "A", "B", "Arrow", "Mark"}) names += Named(name).IsActive() ? name : "-";
    return names;
  };
  auto& a = Named("A").Get<TestToggleablePanelElement>();
  auto& b = Named("B").Get<TestToggleablePanelElement>();

  b.notification = true;
  EXPECT_EQ(shown(), "OuterABArrow-");
  panel.Toggle();
  // Folded, B is hidden and can no longer show its own dot, so the common mark stands in for it.
  EXPECT_EQ(shown(), "OuterA-ArrowMark");
  a.visible = false;
  // With A gone, B is the first and only element. Nothing is folded away any more, so the arrow
  // and the mark go too.
  EXPECT_EQ(shown(), "Outer-B--");
  b.visible = false;
  EXPECT_EQ(shown(), "-----");
}

}  // namespace
}  // namespace kivo
