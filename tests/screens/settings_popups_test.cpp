/*
 * Opens the settings, message, pause and out-of-energy popups and checks both what they show and
 * what they change behind the screen. The tests act through taps on named objects, a static
 * command, reflected actions or changed currency, then read the result from the app services, the
 * recorded desktop commands or the popup itself. Assets and service states are prepared before the
 * popup opens, because its rows and links are judged from that point on.
 */
#include "engine/text/text.h"
#include "entities/features.h"
#include "meta/currency/currency_extensions.h"
#include "platform/desktop.h"
#include "screens/economy_screens_fixture.h"
#include "screens/popups/generic_popup.h"
#include "screens/popups/level_popups.h"
#include "screens/popups/settings_popup.h"
#include "services/app/audio_service.h"
#include "services/app/notification_service.h"

namespace kivo {
namespace {

class SettingsPopupsTest : public EconomyScreensTest {};

TEST_F(SettingsPopupsTest, TheSwitchesShowAndChangeTheStoredChoices) {
  // Music starts off while effects and reminders are on, so one tap on each row has to move them
  // in different directions. A switch that wrote a fixed value would fail.
  AppServices::Audio().EnableMusic(false);
  OpenPopup(R"({"use": "Prefabs/UI/Popups/Settings"})");
  EXPECT_FALSE(AppServices::Audio().IsMusicEnabled()) << "opening changes nothing";

  for (const char* row : {"Sounds/Switch", "Music/Switch", "Reminders/Switch"}) Tap(row);
  EXPECT_FALSE(AppServices::Audio().IsEffectsEnabled());
  EXPECT_TRUE(AppServices::Audio().IsMusicEnabled());
  EXPECT_FALSE(AppServices::Notification().isNotificationsEnable());
}

TEST_F(SettingsPopupsTest, OnlyLinksThatAreSetAreShown) {
  WriteAsset("KivoLinkSettings.json", R"({"chatLink": "https://chat.example/farm"})");
  std::vector<std::string> opened;
  // The comma expression stores the command's last argument, which is the link, and then returns
  // true as the handler's answer.
  Singleton<Desktop>().Connect([&](const CommandLine& command) { return opened.push_back(command.back()), true; });
  OpenPopup(R"({"use": "Prefabs/UI/Popups/Settings"})");

  EXPECT_FALSE(Named("Support").IsActive());
  Tap("Chat");
  EXPECT_THAT(opened, testing::ElementsAre("https://chat.example/farm"));
  // The click is reported as "discord", although the object tapped is named "Chat".
  EXPECT_EQ(Events("ui_click").at(0).At("type"), Json("discord"));
}

TEST_F(SettingsPopupsTest, TheEleventhTapOnTheVersionShowsTheTests) {
  AppServices::CrmService().ForceCrmTest("prices", "low");
  OpenPopup(R"({"use": "Prefabs/UI/Popups/Settings"})");
  for (int tap = 1; tap <= 11; ++tap) {
    Tap("Version");
    // Taps 1 to 10 must leave the box hidden; tap 11 shows it.
    EXPECT_EQ(Named("Secret").IsActive(), tap == 11);
  }
  EXPECT_EQ(Named("Tests").Get<Text>().GetText(), R"({"prices":"low"})");
  // A test with no group assigned is left out of the payload, so a map holding just that one gives
  // an empty object.
  EXPECT_EQ(SettingsPopup::GetAbTestPayload({{"unassigned", CrmTest()}}), "{}");

  // The window makes room for the box once, however often the version is tapped.
  const float height = Named("Window").Rectangle().WorldRect().Size().y;
  Tap("Version");
  Play(1);
  const Rect window = Named("Window").Rectangle().WorldRect();
  const Rect box = Named("Secret").Rectangle().WorldRect();
  EXPECT_EQ(window.Size().y, height);
  // The intersection equals the box only when no part of the box sticks out of the window.
  EXPECT_EQ(window.Intersection(box), box) << "the box lies inside the window";
  for (const char* covered : {"Version", "Reminders/Switch", "Privacy"}) {
    EXPECT_FALSE(Named(covered).Rectangle().WorldRect().Overlaps(box)) << covered;
  }
}

TEST_F(SettingsPopupsTest, AMessageSaysWhatItIsGiven) {
  const IUIPopup& popup = AddPopup(R"({"use": "Prefabs/UI/Popups/Generic"})");
  // The popup was added beforehand; the command fills it with a title, a message and the button's
  // label.
  GenericPopup::ShowGenericPopupCommand("Hello", "The hens say good morning.", "Thanks");
  Play(1);
  EXPECT_EQ(Named("Message").Get<Text>().GetText(), "The hens say good morning.");
  Tap("Confirm");
  EXPECT_FALSE(popup.IsActive());
}

TEST_F(SettingsPopupsTest, ThePausePopupFlipsTheMusic) {
  // The popup is built from bare components without its prefab, so there is no button to tap and
  // the action is invoked by name.
  const Reflected pause = OpenPopup(R"({"CanvasGroup": {}, "LevelPausePopup": {"id": "pause"}})").Reflection();
  // Music is on at the start: the first flip gives false, the second true. The service and the
  // popup's own property must agree after both.
  for (const bool expected : {false, true}) {
    pause.FindAction("ToggleMusic").Invoke();
    EXPECT_EQ(AppServices::Audio().IsMusicEnabled(), expected);
    EXPECT_EQ(pause.FindReadable("IsMusicEnabled").Get().As<bool>(), expected);
  }
}

TEST_F(SettingsPopupsTest, TheEnergyPopupClosesOnceThereIsEnergy) {
  MetaEventSystems events(Contexts::sharedInstance());
  const IUIPopup& popup = OpenPopup(R"({"CanvasGroup": {}, "OutOfEnergyPopup": {"id": "energy"}})");
  for (const double energy : {0, 1}) {
    CurrencyExtensions::SetCurrency("energy", energy);
    // The event systems are run by hand after the currency is set, and the popup is judged after
    // that. With 0 energy it stays open, with 1 it closes.
    events.Execute();
    EXPECT_EQ(popup.IsActive(), energy == 0);
  }
}

}  // namespace
}  // namespace kivo
