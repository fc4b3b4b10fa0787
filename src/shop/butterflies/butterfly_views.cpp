/*
 * Feeds the butterfly event's icon and popup with texts, sprites, counters and the rewards ahead.
 * A change of world or the end of an event leads to UpdateContent, which drops the old event,
 * reads the current configuration and, if an event is running, fills in the rest and subscribes to
 * its level and piece. After that, smaller notices do smaller updates: the timer refreshes the
 * clock, a piece the counters, a level the rewards. The bound getters just read stored fields, so
 * a changed field reaches the view through a notice under the same property name.
 */
#include "shop/butterflies/butterfly_views.h"

#include "entities/contexts.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "frame/util/time_helper.h"
#include "frame/view/sprite_loader.h"
#include "screens/popups/ui_helper.h"
#include "screens/popups/ui_views.h"
#include "services/game/analytics_handler_service.h"

namespace kivo {
namespace {

using namespace ButterflyEventHelper;
using Self = ButterflyEventViewModel;

// The binding names of one reward slot. Describe declares the properties with them and SetReward
// announces changes with them, so the two must share this table.
struct RewardNames {
  std::string_view isCurrency, amount, currencyImage, isBird, birdImage;
};

constexpr std::array<RewardNames, kRewardsAhead> kRewardNames{{
    {"IsCurrencyReward", "CurrencyRewardAmount", "CurrencyRewardImage", "IsBirdReward", "BirdRewardImage"},
    {"IsCurrencyReward1", "CurrencyRewardAmount1", "CurrencyRewardImage1", "IsBirdReward1", "BirdRewardImage1"},
    {"IsCurrencyReward2", "CurrencyRewardAmount2", "CurrencyRewardImage2", "IsBirdReward2", "BirdRewardImage2"},
}};

}  // namespace

void ButterflyEventViewModel::Describe(Class<Self>& c) {
  c.Base<ViewModelBase>();
  c.Field("completeVFX", &Self::completeVFX_);
  c.Property("Name", &Self::name_);
  c.Property("Description", &Self::description_);
  c.Property("UnlockText", &Self::unlockText_);
  c.Property("HasButterflyEvent", [](Self& self) { return static_cast<bool>(self.eventMetaEntity_); });
  c.Property("RemainingTime", &Self::remainingTime_);
  c.Property("Level", &Self::level_);
  c.Property("Piece", &Self::piece_);
  c.Property("RequiredPieces", &Self::requiredPieces_);
  c.Property("ButterflyBodyImage", &Self::body_);
  c.Property("ButterflyLeftWingImage", &Self::leftWing_);
  c.Property("ButterflyRightWingImage", &Self::rightWing_);
  // The getters run after the loop has ended, so k is captured by value. Both image names return
  // the same image, and the two flags tell currency from bird.
  for (size_t k = 0; k < kRewardNames.size(); ++k) {
    c.Property(kRewardNames[k].isCurrency, [k](Self& self) { return self.rewards_[k].isCurrency; });
    c.Property(kRewardNames[k].amount, [k](Self& self) { return self.rewards_[k].amount; });
    c.Property(kRewardNames[k].currencyImage, [k](Self& self) { return self.rewards_[k].image; });
    c.Property(kRewardNames[k].isBird, [k](Self& self) { return self.rewards_[k].isBird; });
    c.Property(kRewardNames[k].birdImage, [k](Self& self) { return self.rewards_[k].image; });
  }
  c.Action("OpenPopup", &Self::OpenPopup);
}

void ButterflyEventViewModel::Initialize(const Value& /*arg*/) {
  // The listeners sit on an entity of their own, not on the event's, so they outlive one event and
  // hear the next one start.
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyButterflyEventListener(this);
  metaListener_->AddAnyButterflyEventRemovedListener(this);
  metaListener_->AddAnyWorldListener(this);
  // A world that is already set may send no further notice, so the content is filled at once.
  if (MetaCtx().hasWorld()) UpdateContent();
}

void ButterflyEventViewModel::Destroy() {
  metaListener_.Reset();
  Reset();
}

void ButterflyEventViewModel::Reset() {
  levelChanges_ = {};
  pieceChanges_ = {};
  eventMetaEntity_ = {};
}

void ButterflyEventViewModel::UpdateContent() {
  // Old subscriptions go first, so a repeated call cannot leave the model subscribed twice or to
  // an event that is over.
  Reset();
  if (completeVFX_) completeVFX_->SetActive(false);
  // The event reference has just been cleared, so this notice makes HasButterflyEvent read false.
  if (!WorldHasEvents()) return OnPropertyChanged("HasButterflyEvent");
  if (MetaCtx().hasButterflyEvent()) eventMetaEntity_ = MetaCtx().butterflyEventEntity();
  const ConfigEntity& config = GetCurrentEventConfig();
  name_ = config.info().name;
  description_ = config.info().description;
  unlockText_ = fmt::format("Lvl {}", config.butterflyEventConfig().unlockLevel);
  OnPropertyChanged("Name", "Description", "UnlockText", "HasButterflyEvent");
  // Name, description and unlock text are filled even when no event runs; everything below reads
  // the event entity.
  if (!eventMetaEntity_) return;

  const std::string design = config.info().image + std::to_string(GetCurrentButterflyCode());
  SetProperty(body_, SpriteLoader::GetSprite(design + "Body"), "ButterflyBodyImage");
  SetProperty(leftWing_, SpriteLoader::GetSprite(design + "WingLeft"), "ButterflyLeftWingImage");
  SetProperty(rightWing_, SpriteLoader::GetSprite(design + "WingRight"), "ButterflyRightWingImage");
  UpdateRemainingTime();
  UpdatePiece();
  SetReward();
  // Subscribing comes after UpdatePiece, so level_ already holds the current level if it is
  // announced again, and OnLevel plays no effect for it.
  levelChanges_ = eventMetaEntity_->SubscribeLevel(this);
  pieceChanges_ = eventMetaEntity_->SubscribePiece(this);
}

void ButterflyEventViewModel::UpdateRemainingTime() {
  const float left = GetCurrentEventConfig().butterflyEventConfig().duration - eventMetaEntity_->butterflyEvent().timer;
  // A timer past the duration shows as zero: a duration of 100 with the timer at 130 gives -30,
  // which is raised to 0.
  const int seconds = SaturateCast<int>(std::max(left, 0.f));
  // The text is rebuilt only when the whole second differs from the one last shown.
  if (std::exchange(secondsShown_, seconds) == seconds) return;
  SetProperty(remainingTime_, TimeHelper::FormatTimeChars(seconds, true, 2), "RemainingTime");
}

void ButterflyEventViewModel::UpdatePiece() {
  level_ = eventMetaEntity_->level().value;
  piece_ = eventMetaEntity_->piece().value;
  requiredPieces_ = GetRequiredPieces();
  OnPropertyChanged("Level", "Piece", "RequiredPieces");
}

void ButterflyEventViewModel::SetReward() {
  for (int k = 0; k < kRewardsAhead; ++k) {
    // Slot 0 is the reward of the current level: at level 4, slot 1 previews level 5 and slot 2
    // level 6.
    FunctionData run = PreviewReward(eventMetaEntity_->level().value + k);
    rewards_[k] = {RewardPreview::Of(run), !run.Currencies().empty(), !run.Birds().empty()};
    const RewardNames& names = kRewardNames[k];
    OnPropertyChanged(names.isCurrency, names.amount, names.currencyImage, names.isBird, names.birdImage);
  }
}

// A reference that is empty or disabled means this event is new to the model, so everything is
// rebuilt and not just the clock.
void ButterflyEventViewModel::OnAnyButterflyEvent(MetaEntity& /*entity*/, float, ButterflyEventState) {
  if (eventMetaEntity_.IsEnabled())
    UpdateRemainingTime();
  else
    UpdateContent();
}

// level_ still holds the level last shown, because UpdatePiece alone writes it. Going from 3 to 4
// with 0 pieces plays the effect; hearing 4 again once it is shown does not.
void ButterflyEventViewModel::OnLevel(MetaEntity& entity, int value) {
  constexpr float kEffectSeconds = 2;
  SetReward();
  // A restored event announces its level too, which the player has seen already.
  if (!completeVFX_ || value == level_ || entity.piece().value != 0) return;
  completeVFX_->SetActive(true);
  AppServices::EngineHost().DelayedCall(*this, kEffectSeconds, [this] { completeVFX_->SetActive(false); });
}

void ButterflyEventViewModel::OpenPopup() {
  // Sent before the lock is tested, so clicks on a locked event are reported too.
  GameServices::AnalyticsHandler().SendUIClickEvent("butterfly_popup");
  if (IsUnlocked())
    UIViews::ButterflyEvent.Show();
  else
    UIHelper::ShowFlyingTextOnClick("Unlocks\nsoon!", {0.25f, 1, 0});
}

}  // namespace kivo
