/*
 * Fills an event's popups from its configuration and the player's level in it. Both reward lists
 * are built by FillTrack and scrolled some frames later, towards the end the player has reached.
 * In the end popup, UpdateContent copies the event's state into fields, and the scrolling and
 * FillList work from those fields, so it has to run before them. A purchase refreshes fields and
 * list alike, while regained focus refreshes the fields alone.
 */
#include "screens/popups/event_popups.h"

#include "engine/widgets/scroll_view.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/pools/list_controller.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/util/color_utils.h"
#include "meta/currency/currency_extensions.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/number_extensions.h"
#include "services/game/theme_color_helper.h"
#include "shop/catalogue/shop_extensions.h"
#include "shop/rewards/reward_helper.h"
#include "shop/seasons/in_game_event_helper.h"
#include "shop/seasons/in_game_event_view_models.h"

namespace kivo {
namespace {

using Constants::Currency::DIAMOND;

int StepCount(const std::string& eventId) {
  return static_cast<int>(InGameEventHelper::GetConfig(eventId).rewardFunctions.size());
}

// Steps count from 0 and the numbers shown from 1, so three rows preview steps 0 to 2 and read 1
// to 3. With `rows` at zero or below, the list is just emptied.
void FillTrack(ListController& list, const MetaEntity& event, int rows, bool markLast) {
  list.ClearList();
  for (int step = 0; step < rows; ++step) {
    const auto [id, amount] = RewardHelper::GetRewardInfo(InGameEventHelper::PreviewReward(event, step));
    EventRewardViewModel& row = list.AddElement().Instance().Get<EventRewardViewModel>();
    row.SetContent(step + 1, event.eventMetrics().data.playerLevel, id, amount, markLast && step == rows - 1);
  }
}

// The list has its height only once it has been laid out.
void ScrollSoon(ScrollView& view, bool toBottom) {
  // Position 0 is the bottom of the list and 1 its top. The view is captured by reference, so it
  // is the view itself that moves, five frames on.
  AppServices::EngineHost().DelayedCallByFrame(
      view, 5, [&view, toBottom] { view.SetVerticalNormalizedPosition(toBottom ? 0 : 1); });
}

}  // namespace

void EventTeaserPopup::Describe(Class<EventTeaserPopup>& c) {
  c.Base<UIPopup>();
  c.Property("EventId", &EventTeaserPopup::eventId_);
}

void EventTeaserPopup::OnBeforeAppear() {
  SetProperty(eventId_, Properties().eventId, "EventId");
  TutorialEvents::EventClick.SendEvent({eventId_});
}

void EventInfoPopup::Describe(Class<EventInfoPopup>& c) {
  c.Base<UIPopup>();
  c.Field("rect", &EventInfoPopup::rect_);
  c.Field("listController", &EventInfoPopup::listController_);
  c.Property("EventId", &EventInfoPopup::eventId_);
}

void EventInfoPopup::OnBeforeAppear() {
  SetProperty(eventId_, Properties().eventId, "EventId");
  const MetaEntity& event = *ConfigManager::GetMetaEntity(eventId_);
  // This may come before the rows exist, because the scrolling is delayed. With ten steps the half
  // is 5: a player at level 6 starts at the bottom, one at level 5 at the top.
  ScrollSoon(*rect_, event.eventMetrics().data.playerLevel > StepCount(eventId_) / 2);
  FillTrack(*listController_, event, StepCount(eventId_), /*markLast=*/true);
}

void EventEndPopup::Describe(Class<EventEndPopup>& c) {
  using Self = EventEndPopup;
  c.Base<UIPopup>();
  c.Field("rect", &Self::rect_);
  c.Field("listController", &Self::listController_);
  c.Property("EventId", &Self::eventId_);
  c.Property("CurrentLevel", &Self::currentLevel_);
  // NextLevel is worked out whenever it is read and has no field, so UpdateContent has to announce
  // it along with CurrentLevel.
  c.Property("NextLevel", [](Self& self) { return self.currentLevel_ + 1; });
  c.Property("TotalLevel", &Self::totalLevel_);
  c.Property("NextRewardImage", [](Self& self) { return self.nextReward_.image; });
  c.Property("NextRewardAmount", [](Self& self) { return self.nextReward_.amount; });
  c.Property("CanBuyMoreReward", &Self::canBuyMoreReward_);
  c.Property("UpgradeRewardPrice", &Self::upgradeRewardPrice_);
  c.Property("Cost", &Self::cost_);
  c.Property("CostCurrency", [](Self&) { return std::string(DIAMOND); });
  c.Property("CanAffordBuyMoreReward", &Self::canAffordBuyMoreReward_);
  c.Property("CurrencyButtonColor1", &Self::buttonColor1_);
  c.Property("CurrencyButtonColor2", &Self::buttonColor2_);
  c.Property("CurrencyButtonColor3", &Self::buttonColor3_);
  c.Property("TextColor", &Self::textColor_);
  c.Action("OnBuyMoreReward", &Self::OnBuyMoreReward);
}

// The entity is looked up anew on each call, and the id in the properties must name an existing
// event.
MetaEntity& EventEndPopup::Event() const { return *ConfigManager::GetMetaEntity(Properties().eventId); }

void EventEndPopup::OnBeforeAppear() {
  SetProperty(eventId_, Properties().eventId, "EventId");
  UpdateContent();
  // The halfway mark is one step lower than in the info popup when the count is even: with ten
  // steps it is 4, so level 5 already starts at the bottom.
  ScrollSoon(*rect_, currentLevel_ > (StepCount(eventId_) - 1) / 2);
  FillList();
}

void EventEndPopup::UpdateContent() {
  currentLevel_ = Event().eventMetrics().data.playerLevel;
  totalLevel_ = InGameEventHelper::GetTotalLevelOfEvent(Properties().eventId);
  canBuyMoreReward_ = InGameEventHelper::CanBuyMoreReward(Event());
  // Without an offer, the price, reward and colours keep their earlier values, and
  // CanBuyMoreReward is what tells the view to disregard them.
  if (canBuyMoreReward_) UpdateOffer();
  OnPropertyChanged("CurrentLevel", "NextLevel", "TotalLevel", "CanBuyMoreReward");
}

void EventEndPopup::UpdateOffer() {
  // Levels count from 1 and steps from 0, so at level 4 the offer previews step 3.
  nextReward_ = RewardPreview::Of(InGameEventHelper::PreviewReward(Event(), currentLevel_ - 1));
  upgradeRewardPrice_ = InGameEventHelper::GetMoreRewardPrice(Event());
  cost_ = NumberExtensions::FormatString(upgradeRewardPrice_);
  canAffordBuyMoreReward_ = CurrencyExtensions::CanAfford(DIAMOND, upgradeRewardPrice_);
  // A price out of reach only turns the button grey. Pressing it still has a use, as
  // OnBuyMoreReward then offers diamonds.
  const ConfigEntityRef theme = canAffordBuyMoreReward_ ? ThemeColorHelper::GetCurrencyButtonTheme(DIAMOND)
                                                        : ThemeColorHelper::GetGreyButtonTheme();
  buttonColor1_ = ColorUtils::HexToColor(theme->themeColor().color1);
  buttonColor2_ = ColorUtils::HexToColor(theme->themeColor().color2);
  buttonColor3_ = ColorUtils::HexToColor(theme->themeColor().color3);
  textColor_ =
      ColorUtils::HexToColor(ThemeColorHelper::GetAffordTextColor(canAffordBuyMoreReward_)->themeColor().color1);
  OnPropertyChanged("NextRewardImage", "NextRewardAmount", "UpgradeRewardPrice", "Cost", "CostCurrency",
                    "CanAffordBuyMoreReward", "CurrencyButtonColor1", "CurrencyButtonColor2", "CurrencyButtonColor3",
                    "TextColor");
}

void EventEndPopup::FillList() {
  // The smallest of three limits wins. At level 4, with 10 levels and 8 steps, there are 4 rows
  // while a reward can be bought, the last being the one on offer, and 3 otherwise. At level 1
  // without an offer the result is 0 and the list stays empty.
  const int rows = std::min({currentLevel_ - (canBuyMoreReward_ ? 0 : 1), totalLevel_ - 1, StepCount(eventId_)});
  FillTrack(*listController_, Event(), rows, /*markLast=*/false);
}

void EventEndPopup::OnBuyMoreReward() {
  // Asked again rather than read from canBuyMoreReward_, which dates from the last refresh.
  if (!InGameEventHelper::CanBuyMoreReward(Event())) return;
  // A failed purchase leaves fields and list as they are; OnFocus brings the offer up to date when
  // the player returns.
  if (!InGameEventHelper::TryBuyMoreReward(Event())) return ShopExtensions::OfferDiamonds("event_end");
  // The row count depends on the level and the offer, so both are read afresh before the list is
  // filled.
  UpdateContent();
  FillList();
}

}  // namespace kivo
