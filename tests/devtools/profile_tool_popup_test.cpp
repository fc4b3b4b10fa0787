/*
 * Shows one popup twice, first with two buttons of the same label and then with a single one, to
 * check that actions follow the buttons and that nothing remains from the first showing.
 */
#include "devtools/profile_tool_popup.h"

#include "devtools/developer_tools_test.h"

namespace kivo {
namespace {

using ProfileToolPopupTest = DeveloperToolsTest;

TEST_F(ProfileToolPopupTest, EachButtonKeepsItsOwnActionAndShowingAgainReplacesThem) {
  Object& window = Make(R"({"name": "Ask", "use": "Prefabs/Devtools/GenericPopup"})", &Make(R"({"Canvas": {}})"));
  auto& popup = window.Get<ProfileTool::GenericPopup>();
  std::string clicks;
  popup.Show("Which?", {{"This", [&] { clicks += "a"; }}, {"This", [&] { clicks += "b"; }, true}});
  Frames(2);
  EXPECT_THAT(TextsIn("Ask"), testing::ElementsAre("Which?", "This", "This"));
  // The window must stay open after the first button for the second tap to count; the second
  // button closes it.
  for (auto* button : window.FindAllInChildren<ProfileTool::GenericButton>()) Tap(button->Owner());
  EXPECT_EQ(clicks, "ab");
  EXPECT_FALSE(window.IsActive());

  // This button has no action, and tapping it simply closes the window.
  popup.Show("Done", {{"Close", {}, true}});
  Frames(2);
  EXPECT_THAT(TextsIn("Ask"), testing::ElementsAre("Done", "Close"));
  Tap(window.FindAllInChildren<ProfileTool::GenericButton>().at(0)->Owner());
  EXPECT_FALSE(window.IsActive());
}

}  // namespace
}  // namespace kivo
