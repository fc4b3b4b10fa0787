/*
 * Ranks the birds into a list of cards, and presents one bird while it gains levels. The list is
 * rebuilt whole whenever the order is switched or a bird falls asleep or wakes. The info popup
 * fills itself before it appears, then hands the host a routine that raises the bird's upgrade
 * flag and celebrates, once for each round in which CanUpgradeBird holds. That routine can outlive
 * the view, so Celebrate checks what is on screen before it touches a widget, while the flag is
 * raised regardless.
 */
#include "screens/popups/bird_popups.h"

#include "board/birds/bird_extensions.h"
#include "board/birds/bird_view_models.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/pools/list_controller.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "screens/tutorial/highlight_module.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/effect_handler_service.h"

namespace kivo {
namespace {

// The result of the lookup is dereferenced unchecked, so the id must belong to an existing bird.
MetaEntity& RecordOf(const std::string& birdId) { return *ConfigManager::GetMetaEntity(birdId); }

// Higher comes first. Locked birds all rank the same, below the rest.
std::tuple<int, int, int> RankOf(MetaEntity& bird, bool byRarity) {
  // The -1 keeps locked birds last in the order by level too, where unlocked ones start with 0.
  if (bird.isLocked()) return {-1, 0, 0};
  const ItemRarity rarity = ConfigManager::GetConfig(bird.uniqueId().id)->birdConfig().rarity;
  // Tuples compare from the left. By level the first part is 0 for every unlocked bird, so {0, 4,
  // 1} ranks above {0, 3, 9}, and pieces only settle a tie between equal levels.
  return {byRarity ? static_cast<int>(rarity) : 0, bird.level().value, bird.piece().value};
}

}  // namespace

void BirdsPopup::Describe(Class<BirdsPopup>& c) {
  c.Base<UIPopup>();
  c.Field("birdsList", &BirdsPopup::birdsList_);
  c.Property("SortBy", [](BirdsPopup& popup) { return std::string(popup.byRarity_ ? "Rarity" : "Level"); });
  c.Property("UnlockedBirdCount", &BirdsPopup::unlockedBirdCount_);
  c.Property("TotalBirdCount", &BirdsPopup::totalBirdCount_);
  c.Action("OnSortBy", &BirdsPopup::OnSortBy);
}

void BirdsPopup::OnBeforeAppear() {
  // This entity carries both sleep subscriptions and is dropped in OnAfterDisappear, so a popup
  // that is away does not rebuild its list.
  gameListener_ = GameCtx().CreateEntity();
  gameListener_->AddAnyBirdSleepListener(this);
  gameListener_->AddAnyBirdSleepRemovedListener(this);
  Populate();
}

void BirdsPopup::OnSortBy() {
  // The flag has to flip before Populate, which sorts by it.
  SetProperty(byRarity_, !byRarity_, "SortBy");
  Populate();
}

void BirdsPopup::Populate() {
  std::vector<MetaEntity*> birds;
  for (MetaEntity& bird : MetaCtx().GetGroup(MetaMatcher::Bird)) birds.push_back(&bird);
  // The sort is stable, so birds of equal rank, the locked ones among them, keep the order of the
  // group.
  std::ranges::stable_sort(birds, std::greater(), [this](MetaEntity* bird) { return RankOf(*bird, byRarity_); });
  totalBirdCount_ = static_cast<int>(birds.size());
  unlockedBirdCount_ = totalBirdCount_ - static_cast<int>(std::ranges::count_if(birds, &MetaEntity::isLocked));
  OnPropertyChanged("UnlockedBirdCount", "TotalBirdCount");

  birdsList_->ClearList();
  for (MetaEntity* bird : birds) AddCard(bird->uniqueId().id);
  UIManager::GetModule<HighlightModule>()->RefreshHighlighters();
}

void BirdsPopup::AddCard(const std::string& birdId) {
  Object& card = birdsList_->AddElement().Instance();
  card.Get<BirdViewModel>().Initialize(birdId);
  // The number is the card's place in the list, not the bird's identity: after another sort the
  // same id can mark a different bird.
  card.Get<UIHighlighter>().SetID(fmt::format("bird_view_model_{}", birdsList_->Length()));
}

void BirdInfoPopup::Describe(Class<BirdInfoPopup>& c) {
  c.Base<UIPopup>();
  c.Field("birdView", &BirdInfoPopup::birdView_);
  c.Field("title", &BirdInfoPopup::title_);
  c.Field("confetti", &BirdInfoPopup::confetti_);
  c.Field("animator", &BirdInfoPopup::animator_);
  c.Field("currentPerk", &BirdInfoPopup::currentPerk_);
  c.Field("listController", &BirdInfoPopup::listController_);
}

void BirdInfoPopup::OnBeforeAppear() {
  const std::string& id = Properties().birdId;
  TutorialEvents::PopupOpened.SendEvent({"bird_info_popup"});
  // Newness is tested first, so a new bird that also has enough pieces for a level is still titled
  // as an unlock.
  title_->SetText(RecordOf(id).isNewBird()             ? "Unlock!"
                  : BirdExtensions::CanUpgradeBird(id) ? "Level Up!"
                                                       : "Bird Info");
  birdView_->Initialize(id);
  confetti_->SetActive(false);
  ShowPerks();
}

void BirdInfoPopup::ShowPerks() {
  const std::string& id = Properties().birdId;
  const int level = RecordOf(id).level().value;
  currentPerk_->SetContent(id, level, true);
  listController_->ClearList();
  // Lists the levels still ahead, with one stamina entry per level. With five entries, a bird at
  // level 3 gets rows for 4 and 5, and one at level 5 gets none.
  for (int next = level + 1; next <= std::ssize(ConfigManager::GetConfig(id)->birdConfig().stamina); ++next) {
    listController_->AddElement().Instance().Get<PerkViewModel>().SetContent(id, next, false);
  }
}

// The routines belong to the host: the levels are gained even if the popup is closed early.
void BirdInfoPopup::OnAfterAppear() {
  const std::string& id = Properties().birdId;
  const bool isNew = RecordOf(id).isNewBird();
  if (!isNew && !BirdExtensions::CanUpgradeBird(id)) return animator_->Play("BirdInfoIdle");
  GameServices::EffectHandler().PlayAudio(Constants::Effects::BIRD_INFO);
  // Both routines take the id by value, because they run on after this call and perhaps after the
  // popup shows another bird.
  AppServices::EngineHost().AttachRoutine(isNew ? Unlock(id) : LevelUp(id));
}

Routine BirdInfoPopup::Unlock(std::string birdId) {
  co_await NextFrame();
  co_await NextFrame();
  Celebrate(birdId, "BirdInfoUnlock");
  co_await Seconds(1.5f);
  // A new bird may already have pieces for further levels, which are gained here after its own
  // celebration.
  co_await LevelUp(birdId);
}

Routine BirdInfoPopup::LevelUp(std::string birdId) {
  while (BirdExtensions::CanUpgradeBird(birdId)) {
    // The flag only asks for the level; neither the level nor the pieces are changed here. The
    // frames that follow give the request time to be carried out before Celebrate reads the level
    // and the loop tests again.
    RecordOf(birdId).setUpgrade(true);
    co_await NextFrame();
    co_await NextFrame();
    Celebrate(birdId, "BirdInfoLevelUp");
    co_await Seconds(0.5f);
  }
}

// Comparing the id as well matters when the popup has been closed and opened again for another
// bird while the first one's routine still runs.
bool BirdInfoPopup::IsShowing(const std::string& birdId) const {
  return Owner().IsActiveInHierarchy() && Properties().birdId == birdId;
}

void BirdInfoPopup::Celebrate(const std::string& birdId, const char* state) {
  if (!IsShowing(birdId)) return;
  animator_->Play(state);
  // Switched off first, since confetti left active by the previous level would not start again by
  // being switched on.
  confetti_->SetActive(false);
  confetti_->SetActive(true);
  birdView_->StartRoutine(birdView_->LevelUpAnimation(RecordOf(birdId).level().value));
  ShowPerks();
}

// Unlock is not cut short by this, as OnAfterAppear has already chosen the routine by then.
void BirdInfoPopup::OnBeforeDisappear() { RecordOf(Properties().birdId).setNewBird(false); }
void BirdInfoPopup::OnAfterDisappear() { BirdExtensions::RequestEquip(RecordOf(Properties().birdId)); }

}  // namespace kivo
