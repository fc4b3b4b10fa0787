/*
 * Feeds the interface with a bird's card and with the perk shown for one of its levels. Initialize
 * and SetContent copy configuration and record into plain fields and then announce the property
 * names, so a card shows the state at that moment and does not follow later changes by itself. A
 * click either opens the details or, in equip mode, exchanges the clicked bird for the waiting
 * one.
 */
#include "board/birds/bird_view_models.h"

#include "board/birds/bird_extensions.h"
#include "board/birds/rarity_look.h"
#include "engine/motion/tween.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/services/game_services.h"
#include "screens/popups/properties/bird_info_popup_properties.h"
#include "screens/popups/ui_views.h"
#include "services/game/analytics_handler_service.h"

namespace kivo {

// The names given here are the ones OnPropertyChanged and SetProperty announce, so a rename has to
// be made in both places.
void BirdViewModel::Describe(Class<BirdViewModel>& c) {
  using Card = BirdViewModel;
  c.Base<ViewModelBase>();
  c.Property("Name", &Card::name_);
  c.Property("PluralName", &Card::pluralName_);
  c.Property("Description", &Card::description_);
  c.Property("Image", &Card::image_);
  // Worked out on each read from the rarity, so there is no second field to keep in step with it.
  c.Property("BackgroundImage", [](Card& card) { return RarityLook::BackgroundOf(card.rarity_); });
  c.Property("RarityString", [](Card& card) { return std::string(EnumName(card.rarity_)); });
  c.Property("RarityColor", [](Card& card) { return RarityLook::ColorOf(card.rarity_); });
  c.Property("RarityColorAlpha",
             [](Card& card) { return RarityLook::ColorOf(card.rarity_).WithAlpha(RarityLook::kSoftAlpha); });
  c.Property("Level", &Card::level_);
  c.Property("IsLocked", &Card::isLocked_);
  c.Property("CurrentPieces", &Card::currentPieces_);
  c.Property("RequiredPieces", &Card::requiredPieces_);
  c.Property("IsMaxedOut", &Card::isMaxedOut_);
  c.Property("Stamina", &Card::stamina_);
  c.Property("NextStamina", &Card::nextStamina_);
  c.Property("CurrentStamina", &Card::currentStamina_);
  c.Property("RemainingStamina", [](Card& card) { return card.stamina_ - card.currentStamina_; });
  c.Property("IsSleeping", &Card::isSleeping_);
  c.Action("OnClick", &Card::OnClick);
  c.Action("OpenBirdInfoPopup", [](Card& card) { card.OpenBirdInfoPopup(); });
}

void BirdViewModel::Initialize(const Value& birdId) {
  // A null id leaves the card as it was.
  if (birdId.IsNull()) return;
  // A count-up left over from LevelUpAnimation would go on writing to the stamina of the bird
  // shown next.
  Tweens::KillAll(*this);
  configId_ = birdId.ToText();
  ConfigEntity& config = *ConfigManager::GetConfig(configId_);
  MetaEntity& record = *ConfigManager::GetMetaEntity(configId_);
  // Empty when the bird is not on the board; its runs then read as 0 and it does not count as
  // sleeping.
  const GameEntityRef onBoard = BirdExtensions::GetBirdGameEntity(configId_);

  name_ = config.info().name;
  pluralName_ = config.birdConfig().pluralName;
  description_ = config.info().description;
  image_ = SpriteLoader::GetSprite(config.info().image);
  rarity_ = config.birdConfig().rarity;
  level_ = record.level().value;
  isLocked_ = record.isLocked();
  stamina_ = BirdExtensions::GetStamina(configId_);
  // Levels count from 1 and the list from 0, so the entry at the present level belongs to the next
  // one. With stamina 3, 5, 8 at level 2, the card has 5 now and 8 next; at level 3 there is no
  // next entry to read.
  if (level_ < std::ssize(config.birdConfig().stamina)) nextStamina_ = config.birdConfig().stamina[level_];
  // A sleeping bird has no BirdWork, so its presence is tested before it is read.
  currentStamina_ = onBoard && onBoard->hasBirdWork() ? onBoard->birdWork().current : 0;
  isSleeping_ = onBoard && onBoard->isBirdSleep();
  ReadPieces(level_);
  OnPropertyChanged("Name", "PluralName", "Description", "Image", "BackgroundImage", "Level", "IsLocked", "RarityColor",
                    "RarityColorAlpha", "CurrentStamina", "NextStamina", "Stamina", "RemainingStamina", "IsSleeping",
                    "RarityString");
}

// Takes the level as an argument so that LevelUpAnimation can show the pieces of the level just
// reached. It announces its own three properties, which is why Initialize leaves them out.
void BirdViewModel::ReadPieces(int level) {
  const std::vector<int>& required = ConfigManager::GetConfig(configId_)->birdConfig().requiredPieces;
  isMaxedOut_ = level >= std::ssize(required);
  // At the last level there is no price to look up, and 1 of 1 stands in as a complete count.
  requiredPieces_ = isMaxedOut_ ? 1 : At(required, level, "requiredPieces");
  currentPieces_ = isMaxedOut_ ? 1 : ConfigManager::GetMetaEntity(configId_)->piece().value;
  OnPropertyChanged("CurrentPieces", "RequiredPieces", "IsMaxedOut");
}

void BirdViewModel::OnClick() {
  if (!MetaCtx().hasEquipMode()) return OpenBirdInfoPopup();
  MetaEntity& leaving = *ConfigManager::GetMetaEntity(configId_);
  // Equip mode needs a bird to give up its slot. A click on one without a slot does nothing and
  // the mode stays on.
  if (!leaving.hasEquipped()) return;
  MetaEntity& waiting = *ConfigManager::GetMetaEntity(MetaCtx().equipMode().birdId);
  GameServices::AnalyticsHandler().SendBirdChangeEvent(waiting.uniqueId().id, waiting.level().value, "switch");
  leaving.setUnEquip(true);
  // The slot is read from the leaving bird, which still has Equipped at this point because only a
  // mark was set on it. Both records then carry a request, and the mode ends with the exchange.
  waiting.AddEquip(leaving.equipped().slotIndex);
  MetaCtx().RemoveEquipMode();
}

void BirdViewModel::OpenBirdInfoPopup() const {
  // The id is copied into the callback, so the popup's content does not depend on this card.
  UIViews::BirdInfo.Show([id = configId_](BirdInfoPopupProperties& p) { p.birdId = id; });
}

Routine BirdViewModel::LevelUpAnimation(int level) {
  co_await Seconds(0.5f);
  // The pieces change at once, while the stamina is counted up below.
  ReadPieces(level);
  const std::vector<int>& stamina = ConfigManager::GetConfig(configId_)->birdConfig().stamina;
  // From the previous level's stamina to the new one's: with 3, 5, 8 and level 3, the count runs
  // from 5 to 8. Level 1 has no predecessor and starts at 0.
  const int before = level < 2 ? 0 : At(stamina, level - 2, "stamina");
  // Ends an earlier count, so that two of them do not write to the same field in turn.
  Tweens::KillAll(*this);
  Tweens::Integer(*this, before, At(stamina, level - 1, "stamina"), 0.7f,
                  [this](int64_t shown) { SetProperty(stamina_, static_cast<int>(shown), "Stamina"); });
}

void PerkViewModel::Describe(Class<PerkViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("PerkLevel", &PerkViewModel::perkLevel_);
  c.Property("IsActive", &PerkViewModel::isActive_);
  c.Property("IsSpecial", &PerkViewModel::isSpecial_);
  c.Property("SeedAmount", &PerkViewModel::seedAmount_);
  c.Property("PerkDescription", &PerkViewModel::perkDescription_);
}

// The level is the caller's choice and need not be the bird's own. It must be at least 1, since
// the lists are read at one less.
void PerkViewModel::SetContent(const std::string& birdConfigId, int birdLevel, bool isActive) {
  const auto& bird = ConfigManager::GetConfig(birdConfigId)->birdConfig();
  isActive_ = isActive;
  perkLevel_ = birdLevel;
  if (birdLevel <= std::ssize(bird.stamina)) seedAmount_ = At(bird.stamina, birdLevel - 1, "stamina");
  // An empty description marks a bird without a perk, whose values are then not read at all; the
  // chance is 0 and the perk is not special.
  const float chance = bird.perkDescription.empty() ? 0 : At(bird.perkValues, birdLevel - 1, "perkValues");
  isSpecial_ = chance > 0;
  // The text comes from the configuration and receives a whole percentage: a value of 0.25 is
  // shown as 25, and fractions of a percent are cut off.
  perkDescription_ = fmt::format(fmt::runtime(bird.perkDescription), static_cast<int>(chance * 100));
  OnPropertyChanged("PerkLevel", "IsActive", "IsSpecial", "SeedAmount", "PerkDescription");
}

}  // namespace kivo
