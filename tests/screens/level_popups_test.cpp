/*
 * Opens the popups of a level one by one in the small game and uses them through their buttons.
 * Each popup is named after its prefab, which is what lets the tests find its parts by path. The
 * last test adds popups without opening them and leaves it to a queue to show them in turn.
 */
#include "screens/popups/level_popups.h"

#include "engine/text/text.h"
#include "screens/economy_screens_fixture.h"
#include "services/app/audio_service.h"
#include "ui/framework/ui_popup_queue_module.h"

namespace kivo {
namespace {

// None of these is in the interface scene, so each is made from its template here.
class LevelPopupsTest : public EconomyScreensTest {
 protected:
  // The doubled braces are how fmt writes a single one. The name is used both for the object and
  // for its prefab, so the two must agree.
  static std::string Template(std::string_view name) {
    return fmt::format(R"({{"name": "{0}", "use": "Prefabs/UI/Popups/{0}"}})", name);
  }
  IUIPopup& Add(std::string_view name) { return AddPopup(Template(name)); }
  IUIPopup& Open(std::string_view name) { return OpenPopup(Template(name)); }
};

TEST_F(LevelPopupsTest, EachClosesByItsButton) {
  const std::pair<std::string_view, std::string_view> popups[] = {{"PreLevel", "Play"},
                                                                  {"LevelPause", "Resume"},
                                                                  {"LevelEnd", "Back"},
                                                                  {"LevelComplete", "Continue"},
                                                                  {"OutOfEnergy", "Wait"}};
  for (const auto& [name, button] : popups) {
    SCOPED_TRACE(name);
    const IUIPopup& popup = Open(name);
    Tap(fmt::format("{}/Window/Content/{}", name, button));
    // Tap() already plays for a second, and this gives the closing another one before the popup is
    // asked whether it is active.
    Play(1);
    EXPECT_FALSE(popup.IsActive());
  }
}

TEST_F(LevelPopupsTest, ThePauseSwitchesShowWhatTheyChange) {
  // Starts from a known setting, so that the tap can only turn the music off.
  AppServices::Audio().EnableMusic(true);
  Open("LevelPause");
  // Looks the object up again at each call, and so reads its state after the tap too.
  const auto isOn = [&] { return Named("Music/Switch/On").IsActive(); };
  EXPECT_TRUE(isOn());
  Tap("Music/Switch");
  EXPECT_FALSE(AppServices::Audio().IsMusicEnabled());
  EXPECT_FALSE(isOn());
  EXPECT_TRUE(Named("Sounds/Switch/On").IsActive()) << "the sounds stay as they were";
}

TEST_F(LevelPopupsTest, TheEndOfALevelHasItsTitle) {
  Open("LevelEnd");
  EXPECT_EQ(Named("LevelEnd/Window/Header/Title").Get<Text>().GetText(), "Out of time");
}

TEST_F(LevelPopupsTest, TheQueueWaitsOnlyForItsOwnPopups) {
  // This popup is opened past the queue and is still there when the queue starts.
  const IUIPopup& other = Open("LevelComplete");
  const IUIPopup& first = Add("PreLevel");
  const IUIPopup& second = Add("LevelEnd");
  PopupQueue queue;
  queue.Push(first.ID());
  queue.Push(second.ID());
  Play(1);
  EXPECT_TRUE(first.IsActive()) << "at once, over a popup that is not the queue's";

  control.HidePopup(other.ID());
  Play(1);
  // Closing the popup from outside must not move the queue on, because its own first popup is
  // still open.
  EXPECT_FALSE(second.IsActive());
  Tap("PreLevel/Window/Content/Play");
  Play(1);
  EXPECT_TRUE(second.IsActive());
}

}  // namespace
}  // namespace kivo
