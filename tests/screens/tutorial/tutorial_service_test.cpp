#include "screens/tutorial/tutorial_service.h"

#include "screens/tutorial/tutorial_panel.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

class TutorialPanelSetUpTest : public EngineTest {};

TEST_F(TutorialPanelSetUpTest, ThePanelGoesOnTheTaggedCanvasOnceAndAMissingCanvasIsNamed) {
  TutorialService service(nullptr, nullptr);  // the panel needs neither record nor analytics
  service.InitializePanel();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("TutorialCanvas")));

  Object& canvas = Make(R"({ "name": "Tutorial", "tag": "TutorialCanvas" })");
  service.InitializePanel();
  service.InitializePanel();
  EXPECT_EQ(std::ranges::count_if(canvas.Components(), [](Component* c) { return dynamic_cast<TutorialPanel*>(c); }),
            1);
}

// Outside a running game the search for the canvas itself fails: the fault is logged and still reaches the caller.
TEST(TutorialPanelFailureTest, AFaultIsLoggedAndPassedOn) {
  TutorialService service(nullptr, nullptr);  // the panel needs neither record nor analytics
  testing::internal::CaptureStderr();
  EXPECT_THROW(service.InitializePanel(), std::exception);
  const std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_THAT(logged, testing::HasSubstr("no application is running"));
  EXPECT_THAT(logged, testing::HasSubstr("InitializePanel"));
}

}  // namespace
}  // namespace kivo
