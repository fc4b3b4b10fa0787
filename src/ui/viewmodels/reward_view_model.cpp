/*
 * Presents one reward by name, picture and amount, and for a bird also by level and pieces.
 * Initialize unpacks the reward and calls Fill for the starting values; AnimateContent then moves
 * on to the final ones, at once or over time. BirdRewardViewModel brings its own version of both
 * steps. Collect sends the reward's flying objects on their way from where this object stands.
 */
#include "ui/viewmodels/reward_view_model.h"

#include "board/birds/rarity_look.h"
#include "engine/motion/tween.h"
#include "engine/object/random.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/number_extensions.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/flying/flying_object_module.h"

namespace kivo {
namespace {

using Constants::Level::REWARD_ANIMATION;

// Takes a pair of id and reward data, a ready RewardEntry, or null. Null gives an empty entry, and
// Initialize then stops at the missing id.
RewardEntry EntryOf(const Value& arg) {
  if (const auto* pair = arg.TryAs<Value::Pair>())
    return {pair->key.As<std::string>(), pair->value.As<std::shared_ptr<RewardData>>()};
  return arg.IsNull() ? RewardEntry() : arg.As<RewardEntry>();
}

}  // namespace

void RewardViewModel::Describe(Class<RewardViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Field("isAutoSet", &RewardViewModel::isAutoSet_);
  c.Property("Id", &RewardViewModel::id_);
  c.Property("Name", &RewardViewModel::name_);
  c.Property("Amount", &RewardViewModel::amount_);
  c.Property("Sprite", &RewardViewModel::sprite_);
}

void RewardViewModel::Initialize(const Value& arg) {
  std::tie(id_, rewardData_) = EntryOf(arg);
  if (id_.empty()) return;
  const auto& info = ConfigManager::GetConfig(id_)->info();
  name_ = info.name;
  sprite_ = SpriteLoader::GetSprite(info.image);
  // Comes before the announcement below, because Fill sets amount_ without announcing it.
  Fill();
  OnPropertyChanged("Id", "Sprite", "Name", "Amount");
  // With isAutoSet_ the final values appear straight away, without a tween; otherwise
  // AnimateContent is left to a caller.
  if (isAutoSet_) AnimateContent(false);
}

// The tweens' callbacks capture this, so none may run on after the object is done.
void RewardViewModel::Destroy() { Tweens::KillAll(*this); }

void RewardViewModel::Fill() {
  amount_ = "0";
  // The tutorial hears of a star or key on each Fill, so initialising twice with the same reward
  // sends the event twice.
  if (id_ == Constants::Currency::STAR) TutorialEvents::StarEarned.SendEvent();
  if (id_ == Constants::Currency::NORMAL_KEY) TutorialEvents::NormalKeyEarned.SendEvent();
}

void RewardViewModel::AnimateContent(bool animate) {
  // Shared by both branches, so that a tweened amount and a final one are formatted alike.
  const auto show = [this](int64_t amount) { SetProperty(amount_, NumberExtensions::FormatString(amount), "Amount"); };
  const auto target = SaturateCast<int64_t>(RewardAmount());
  if (animate)
    Tweens::Integer(*this, 0, target, REWARD_ANIMATION, show);
  else
    show(target);
}

void RewardViewModel::Collect() {
  constexpr float kScatter = 0.3f;
  if (!rewardData_) return;
  FlyingObjectModule& module = FlyingObjectHelper::Module();
  // Walks a copy of the list, so the loop holds even if resuming an object changes the original.
  for (bool isFirst = true; const FlyingRecord& data : std::vector(rewardData_->flyingObjects)) {
    // The first object starts exactly at this object's position, the others at random within 0.3
    // of it.
    const Vec2 offset = std::exchange(isFirst, false) ? Vec2() : EngineRandom().InsideUnitCircle() * kScatter;
    data->startViewportPosition = module.WorldToViewportPoint(Vec2(Owner().Position()) + offset);
    module.ResumeFlyingObject(data);
  }
}

void BirdRewardViewModel::Describe(Class<BirdRewardViewModel>& c) {
  c.Base<RewardViewModel>();
  // Another name for the base's sprite_. Initialize sets that before it calls Fill, which
  // announces Image.
  c.Property("Image", &BirdRewardViewModel::sprite_);
  c.Property("BackgroundImage", &BirdRewardViewModel::backgroundImage_);
  c.Property("RarityColor", &BirdRewardViewModel::rarityColor_);
  c.Property("RarityColorAlpha",
             [](BirdRewardViewModel& card) { return card.rarityColor_.WithAlpha(RarityLook::kSoftAlpha); });
  c.Property("Level", &BirdRewardViewModel::level_);
  c.Property("CurrentPieces", &BirdRewardViewModel::currentPieces_);
  c.Property("RequiredPieces", &BirdRewardViewModel::requiredPieces_);
  c.Property("FillRatio", &BirdRewardViewModel::fillRatio_);
  c.Property("IsMaxedOut", &BirdRewardViewModel::isMaxedOut_);
  c.Property("IsDiscovered", &BirdRewardViewModel::isDiscovered_);
}

// The bird as it was before this reward.
void BirdRewardViewModel::Fill() {
  const auto& config = ConfigManager::GetConfig(id_)->birdConfig();
  MetaEntity& bird = *ConfigManager::GetMetaEntity(id_);
  // The amount stands in full from the start; for a bird it is the bar that moves.
  amount_ = Value(RewardAmount()).ToText();
  backgroundImage_ = RarityLook::BackgroundOf(config.rarity);
  rarityColor_ = RarityLook::ColorOf(config.rarity);
  isDiscovered_ = bird.isNewBird();
  // A new bird starts at level 0 and its level component is not read.
  level_ = isDiscovered_ ? 0 : bird.level().value;
  // The level is the index into requiredPieces: with three entries, levels 0 to 2 each have a
  // requirement and level 3 is maxed out.
  isMaxedOut_ = level_ >= std::ssize(config.requiredPieces);
  // A maxed-out bird gets 1 of 1, which makes a full bar and keeps ShowPieces from dividing by
  // zero.
  requiredPieces_ = isMaxedOut_ ? 1 : At(config.requiredPieces, level_, "requiredPieces");
  // The stored count is taken to include the reward already, so it is subtracted again: 12 stored
  // with a reward of 5 starts at 7. The result is never below 0.
  currentPieces_ = isMaxedOut_     ? 1
                   : isDiscovered_ ? 0
                                   : std::max(0, SaturateCast<int>(bird.piece().value - RewardAmount()));
  fillRatio_ = 0;
  OnPropertyChanged("Image", "BackgroundImage", "Level", "CurrentPieces", "RequiredPieces", "IsMaxedOut", "RarityColor",
                    "FillRatio", "IsDiscovered", "RarityColorAlpha");
}

void BirdRewardViewModel::AnimateContent(bool animate) {
  const auto finish = [this] {
    // The end value comes from the stored count, not from the tween. A new bird counts one more
    // than is stored, so 4 stored gives 5.
    if (!isMaxedOut_) currentPieces_ = ConfigManager::GetMetaEntity(id_)->piece().value + (isDiscovered_ ? 1 : 0);
    ShowPieces(static_cast<float>(currentPieces_));
    OnPropertyChanged("CurrentPieces");
  };
  if (!animate) return finish();
  const auto before = static_cast<float>(currentPieces_);
  // Only the bar moves during the tween; CurrentPieces keeps its old value until finish sets and
  // announces it.
  Tweens::Number(*this, before, before + static_cast<float>(RewardAmount()), REWARD_ANIMATION, [this](float pieces) {
    ShowPieces(pieces);
  }).OnComplete(finish);
}

void BirdRewardViewModel::ShowPieces(float pieces) {
  // The ratio is not capped: 12 pieces with 10 required give 1.2.
  SetProperty(fillRatio_, pieces / static_cast<float>(requiredPieces_), "FillRatio");
}

}  // namespace kivo
