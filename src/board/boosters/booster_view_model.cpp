/*
 * Copies the state of one timed booster into bindable properties and carries out the commands of
 * its tile and popup. Initialize loads the fixed texts and the recharge time, then the base class
 * subscribes and calls UpdateAll; later changes of the booster end in SetContent. Spare boosters
 * are counted apart from this, through a currency subscription on the booster's own record. The
 * commands change the TimedBooster first and then call SetContent, so the view is right without
 * waiting for a listener.
 */
#include "board/boosters/booster_view_model.h"

#include <array>

#include "engine/motion/animator.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/services/game_services.h"
#include "frame/util/time_helper.h"
#include "frame/view/sprite_loader.h"
#include "meta/currency/currency_extensions.h"
#include "screens/popups/properties/shop_popup_properties.h"
#include "screens/popups/ui_helper.h"
#include "screens/popups/ui_views.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/analytics_handler_service.h"
#include "shop/catalogue/shop_extensions.h"

namespace kivo {
namespace {

// What differs between the boosters apart from config: the text that flies up, the popup and the
// tutorial event sent on activation.
struct Presentation {
  const char* infoText;
  const UIPopupShortcut<>* popup;  // may be null
  TutorialEvent<> activated;
};

// In the order of BoosterType.
constexpr std::array kPresentations{
    Presentation{"Seed Rain", &UIViews::SeedRain, TutorialEvents::SeedRainActivated},
    Presentation{"Lucky Seed", &UIViews::LuckySeed, TutorialEvents::LuckySeedActivated},
    Presentation{"Rich Plants", nullptr, TutorialEvents::RichPlantsActivated},
    Presentation{"Double Seed", &UIViews::DoubleSeed, TutorialEvents::DoubleSeedActivated},
};

// Uses the enum's number as index, so a new BoosterType needs its row at the same position.
const Presentation& PresentationOf(TimedBooster booster) { return kPresentations[static_cast<size_t>(booster.Type())]; }

// A whole of zero gives an empty bar instead of a division by zero.
float Share(float part, float whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

void BoosterViewModel::Describe(Class<BoosterViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Field("animator", &BoosterViewModel::animator_);
  c.Property("Name", &BoosterViewModel::name_);
  c.Property("Description", &BoosterViewModel::description_);
  c.Property("Image", &BoosterViewModel::image_);
  c.Property("IsReady", &BoosterViewModel::IsReady);
  c.Property("IsCharging", &BoosterViewModel::IsCharging);
  c.Property("IsActive", &BoosterViewModel::IsActive);
  c.Property("RechargeTime", &BoosterViewModel::rechargeTime_);
  c.Property("Timer", &BoosterViewModel::timer_);
  c.Property("ActiveTime", &BoosterViewModel::activeTime_);
  c.Property("RemainingTime", &BoosterViewModel::remainingTime_);
  c.Property("ActiveFillPercentage", &BoosterViewModel::activeFillPercentage_);
  c.Property("ChargingFillPercentage", &BoosterViewModel::chargingFillPercentage_);
  c.Property("Price", &BoosterViewModel::price_);
  c.Property("IsLocked", &BoosterViewModel::isLocked_);
  c.Property("UnlockLevel", &BoosterViewModel::unlockLevel_);
  c.Property("Amount", &BoosterViewModel::amount_);
  c.Property("HasBooster", &BoosterViewModel::HasBooster);
  c.Property("CurrencyName", &BoosterViewModel::CurrencyName);
  c.Action("OnBoosterButtonClicked", &BoosterViewModel::OnBoosterButtonClicked);
  c.Action("OnActivateButton", &BoosterViewModel::OnActivateButton);
  c.Action("OnPurchaseButtonClicked", &BoosterViewModel::OnPurchaseButtonClicked);
  c.Action("ShowInfoText", &BoosterViewModel::ShowInfoText);
  c.Action("PlayAnimation", &BoosterViewModel::PlayAnimation);
}

// The base class comes last because its Initialize ends in UpdateAll, which already needs
// rechargeTime_ for the charging bar.
void BoosterViewModel::Initialize(const Value& arg) {
  const auto& info = ConfigManager::GetConfig(booster_.Id())->info();
  SetProperty(name_, info.name, "Name");
  SetProperty(description_, info.description, "Description");
  SetProperty(image_, SpriteLoader::GetSprite(info.image), "Image");
  SetProperty(rechargeTime_, booster_.Terms().rechargeDuration, "RechargeTime");
  // Emptied first, so that after a second Initialize the old subscription is gone before the new
  // one is made.
  spares_ = {};
  spares_ = ConfigManager::GetMetaEntity(booster_.Id())->SubscribeCurrency(this);
  // The subscription reports changes only from here on, so the first count is fetched directly.
  UpdateSpares();
  BoosterWatcher::Initialize(arg);
}

void BoosterViewModel::Destroy() {
  // The subscription points to this object and has to end with it.
  spares_ = {};
  BoosterWatcher::Destroy();
}

// The watcher passes on the changes of four boosters; those of the other three are dropped here.
void BoosterViewModel::OnBoosterChanged(BoosterType type) {
  if (type == booster_.Type()) SetContent();
}

// Needed when the player's level or the world changes, as both can move the lock. A tick of the
// timer needs only SetContent.
void BoosterViewModel::UpdateAll() {
  SetProperty(unlockLevel_, booster_.UnlockLevel(), "UnlockLevel");
  SetProperty(isLocked_, booster_.IsLocked(), "IsLocked");
  SetContent();
}

// Takes one snapshot of the booster and derives the rest from it. state_ must be set first,
// because IsReady, IsActive and IsCharging read it.
void BoosterViewModel::SetContent() {
  const BoosterPhase phase = booster_.Phase();
  state_ = phase.state;
  timer_ = phase.timer;
  activeTime_ = booster_.ActiveTime();
  // The added second keeps the countdown from showing nothing before its end.
  remainingTime_ = IsReady() ? "" : TimeHelper::FormatTimeChars(booster_.SecondsLeft() + 1, /*showDays=*/true, 2);
  if (IsActive()) {
    // The active bar runs down: with 15 of 60 seconds left it stands at 0.25.
    activeFillPercentage_ = Share(booster_.SecondsLeft(), activeTime_);
    chargingFillPercentage_ = 1;
  } else if (IsCharging()) {
    // A timer of 30 against a recharge time of 120 gives 0.25.
    chargingFillPercentage_ = Share(timer_, rechargeTime_);
    // Asked for anew at each change while recharging; in the other states the last price stays.
    price_ = booster_.Price();
  }
  // Ready and recharging share one clip.
  PlayAnimation(IsActive() ? "SeedRainCloudInUse" : "SeedRainCloudInReady");
  // These fields were assigned without SetProperty, so the bindings have to be told by name,
  // including the three properties computed from state_.
  OnPropertyChanged("IsReady", "IsCharging", "IsActive", "Timer", "ActiveTime", "ActiveFillPercentage",
                    "ChargingFillPercentage", "RemainingTime", "Price");
}

void BoosterViewModel::UpdateSpares() {
  // The amount is held within the range of int: 3 billion would show as 2147483647.
  amount_ = SaturateCast<int>(CurrencyExtensions::GetCurrency(booster_.Id()));
  OnPropertyChanged("Amount", "HasBooster");
}

// A locked booster answers with a hint and an active one not at all; neither click is recorded.
void BoosterViewModel::OnBoosterButtonClicked() {
  if (isLocked_) return UIHelper::ShowFlyingTextOnClick("Unlocks\nsoon!", {0.25f, 1, 0});
  if (IsActive()) return;
  GameServices::AnalyticsHandler().SendUIClickEvent(booster_.Id());
  // Rich Plants has no popup in the table.
  if (const auto* popup = PresentationOf(booster_).popup) popup->Show();
  GameServices::AnalyticsHandler().SendBoosterEvent(booster_.Id(), "popup_open");
}

void BoosterViewModel::OnActivateButton() {
  booster_.Activate();
  // Leaves the ready state on screen at once, which matters because the template hides the button
  // by IsReady.
  SetContent();
  PresentationOf(booster_).activated.SendEvent();
}

void BoosterViewModel::OnPurchaseButtonClicked() {
  const BoosterPayment payment = booster_.Purchase();
  // Returns before the popup is hidden, so it is still there when the player comes back from the
  // offer.
  if (payment == BoosterPayment::TooPoor) return OfferDiamonds();
  SetContent();
  // The tutorial waits for a recharge paid in diamonds; any other way of paying sends nothing.
  if (payment == BoosterPayment::Diamonds && booster_.Type() == BoosterType::SeedRain) {
    TutorialEvents::SeedRainRecharged.SendEvent();
  }
  if (const auto* popup = PresentationOf(booster_).popup) popup->Hide();
}

// Seed rain leaves the whole offer to ShopExtensions. The others show a notice, and lucky seed
// then opens the shop as well, focused on diamonds.
void BoosterViewModel::OfferDiamonds() const {
  if (booster_.Type() == BoosterType::SeedRain) return ShopExtensions::OfferDiamonds("seed_rain");
  ShopExtensions::ShowNotEnough(Constants::Currency::DIAMOND);
  if (booster_.Type() == BoosterType::LuckySeed) {  // also before the shop is unlocked
    UIViews::Shop.Show([](ShopPopupProperties& shop) {
      shop.source = "lucky_seed_button";
      shop.focus = Constants::Currency::DIAMOND;
    });
  }
}

void BoosterViewModel::ShowInfoText() { UIHelper::ShowFlyingTextOnClick(PresentationOf(booster_).infoText, {0, 1, 0}); }

void BoosterViewModel::PlayAnimation(const std::string& anim) {
  // The animator is optional, so templates without one can use the same calls.
  if (animator_) animator_->Play(anim);
}

}  // namespace kivo
