/*
 * Runs three popups of the farm. The first lays out eight islands, scrolls to a position chosen by
 * the plot's level and, once the plot has its required orders, starts a routine that raises the
 * plot, animates the islands and opens the second popup. Closing that one presents the reward and
 * queues the board's upgrade animation. The third lists the farm's sets and works out what a
 * chosen set pays by running its reward functions in a sandbox.
 */
#include "screens/popups/farm_popups.h"

#include "board/birds/rarity_look.h"
#include "board/field/board_view.h"
#include "engine/motion/tween.h"
#include "engine/object/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/pools/list_controller.h"
#include "frame/script/function_data.h"
#include "frame/script/kivo_script.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "meta/farm/farm_extensions.h"
#include "meta/farm/farm_view_models.h"
#include "meta/plot/plot_extensions.h"
#include "meta/plot/plot_level_up_system.h"
#include "meta/plot/plot_view_models.h"
#include "screens/popups/ui_views.h"
#include "shop/actions/actions.h"
#include "shop/rewards/reward_preview.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {

void FarmsPopup::Describe(Class<FarmsPopup>& c) {
  c.Base<UIPopup>();
  c.Field("farmsContainer", &FarmsPopup::farmsContainer_);
  c.Field("scrollRect", &FarmsPopup::scrollRect_);
  c.Field("moveInfoContainer", &FarmsPopup::moveInfoContainer_);
  c.Action("CompleteFarm", &FarmsPopup::CompleteFarm);
}

// Maps a plot level to the vertical position of the scroll view. Levels 1 to 6 climb in even steps
// from 0, so level 3 gives 2 * 0.165 = 0.33 and level 6 gives 0.825. From level 7 on, odd levels
// give 0.6 and even ones 0.7, so the result stays in range however high the level goes.
float FarmsPopup::GetScrollRectPosition(int currentLevel) {
  if (currentLevel <= 6) return static_cast<float>(currentLevel - 1) * 0.165f;
  return currentLevel % 2 ? 0.6f : 0.7f;
}

// The islands come in pairs, the second of each mirrored.
void FarmsPopup::OnInitialized() {
  constexpr int kIslands = 8, kPitch = 960;
  for (int i = 0; i < kIslands; ++i) {
    const bool isSecond = i % 2;
    Object& node = Template::Load(fmt::format("Prefabs/UI/ViewModels/FarmViewModel{}", isSecond ? 2 : 1))
                       .Instantiate(&*farmsContainer_);
    // Going in as the first child reverses the order of the children, while farmViews_ keeps the
    // order of creation, by which OnAfterEnabled numbers the levels.
    node.SetSiblingIndex(0);
    node.SetLocalScale(Vec3(isSecond ? -1 : 1, 1, 1));
    // i / 2 is an integer division, so both islands of a pair share a row: i = 4 lands at 2 * 960
    // - 449 = 1471 and i = 5 at 2 * 960 - 420 = 1500.
    node.Rectangle().SetAnchoredPosition(Vec2(0, i / 2 * kPitch - (isSecond ? 420 : 449)));
    farmViews_.emplace_back(node.Get<FarmUIView>());
  }
}

void FarmsPopup::OnBeforeAppear() { moveInfoContainer_->SetActive(!isMoving_); }

void FarmsPopup::OnAfterEnabled() {
  // The first view stands for level 1, and the views are set up anew whenever the popup is
  // enabled.
  for (int level = 1; const Ref<FarmUIView>& island : farmViews_) island->Initialize(level++);
  scrollRect_->SetVerticalNormalizedPosition(GetScrollRectPosition(MetaCtx().plotEntity()->level().value));
}

void FarmsPopup::CompleteFarm() {
  MetaEntity& plot = *MetaCtx().plotEntity();
  const bool isDue = plot.piece().value >= PlotExtensions::GetPlotConfig(plot.level().value).plotConfig().requiredOrder;
  // isDue is tested first, so a refused call leaves isMoving_ as it was. std::exchange returns the
  // old value while setting the flag, so a second call during the move starts no second routine.
  if (isDue && !std::exchange(isMoving_, true)) AppServices::EngineHost().AttachRoutine(MoveOn());
}

Routine FarmsPopup::MoveOn() {
  const float from = scrollRect_->NormalizedPosition().y;
  // Read before setLevelUp, so the scroll goes to the level being left and not to the new one.
  const float to = GetScrollRectPosition(MetaCtx().plotEntity()->level().value);
  const bool isFar = std::abs(to - from) > 0.1f;
  if (isFar) Tweens::Number(*this, from, to, 0.25f, [this](float y) { scrollRect_->SetVerticalNormalizedPosition(y); });
  MetaCtx().plotEntity()->setLevelUp(true);
  moveInfoContainer_->SetActive(false);
  // The wait grows with the distance: 0.33 to scroll waits 0.66 s, while a distance of 0.1 or less
  // is not scrolled and waits 0.05 s.
  co_await Seconds(isFar ? 2 * std::abs(to - from) : 0.05f);
  co_await NextFrame();  // however long the frames are, the plot has risen by now

  for (const Ref<FarmUIView>& island : farmViews_) {
    AppServices::EngineHost().AttachRoutine(island->Animate());
    AppServices::EngineHost().AttachRoutine(island->AnimateNext());
  }
  // The animations run side by side and are not awaited, so this fixed time has to be kept in step
  // with their length.
  co_await Seconds(4.4f);
  // Cleared at the end of the move, so that the next OnBeforeAppear shows the move info again.
  isMoving_ = false;
  UIManager::GetModule<UIControlModule>()->HideAllPopups();
  // Shown after the others are hidden, or it would be hidden along with them.
  UIViews::MoveFarm.Show();
}

void MoveFarmPopup::OnBeforeDisappear() {
  PlotLevelUpSystem::PresentReward();
  // The callback captures nothing of the popup and looks the board up when it runs, because the
  // board or its view may be absent by then.
  ChapterQueue().Push<CallbackAction>([] {
    const GameEntityRef board = GameCtx().boardEntity();
    if (board && board->hasView()) board->view().controller->Owner().Get<BoardView>().PlayPlotUpgradeAnimation();
    return true;
  });
}

void MetaFarmSetInfoPopup::Describe(Class<MetaFarmSetInfoPopup>& c) {
  c.Base<UIPopup>();
  c.Field("listController", &MetaFarmSetInfoPopup::listController_);
  c.Field("rewardPopup", &MetaFarmSetInfoPopup::rewardPopup_);
  c.Property("IsLastReward", &MetaFarmSetInfoPopup::isLastReward_);
  c.Property("ShownSetLevel", &MetaFarmSetInfoPopup::shownSetLevel_);
  c.Property("Rewards", &MetaFarmSetInfoPopup::rewards_);
  c.Property("HasBirdReward", [](MetaFarmSetInfoPopup& popup) { return popup.birdPieces_ > 0; });
  c.Property("BirdRewardRarity", &MetaFarmSetInfoPopup::birdRarity_);
  c.Property("BirdRewardImage", &MetaFarmSetInfoPopup::birdRarityImage_);
  c.Property("BirdRewardAmount", &MetaFarmSetInfoPopup::birdPieces_);
  c.Action("ClosePopup", &MetaFarmSetInfoPopup::ClosePopup);
}

void MetaFarmSetInfoPopup::OnBeforeAppear() {
  // Clearing first keeps a second opening from doubling the rows. Set levels count from 1 up to
  // and including the maximum.
  listController_->ClearList();
  for (int set = 1; set <= FarmExtensions::GetMaxSetLevel(); ++set)
    listController_->AddElement().Instance().Get<MetaFarmRewardViewModel>().SetContent(set);
  ClosePopup();
}

// A run in the sandbox tells what the set pays without paying it, and leaves the game's draws as they were.
void MetaFarmSetInfoPopup::OpenPopup(int setLevel, const Object& row) {
  SetProperty(isLastReward_, setLevel == FarmExtensions::GetMaxSetLevel(), "IsLastReward");
  FunctionData preview;
  preview.isSandbox = true;
  for (const ScriptFunction& reward : FarmExtensions::GetFarmSetEntity(setLevel).farmSetConfig().rewardFunctions)
    ExecuteRepeatably(*reward, preview, setLevel);
  rewards_.clear();
  for (const auto& [id, amount] : preview.Currencies()) rewards_.emplace_back(id, std::make_shared<RewardData>(amount));
  // Pieces of several birds add up, while rarity and image are those of the last one. Without
  // birds the total stays 0 and HasBirdReward is false, so a rarity left over from an earlier set
  // does not matter.
  birdPieces_ = 0;
  for (const auto& [id, pieces] : preview.Birds()) {
    const ItemRarity rarity = ConfigManager::GetConfig(id)->birdConfig().rarity;
    birdRarity_ = EnumName(rarity);
    birdRarityImage_ = RarityLook::BackgroundOf(rarity);
    birdPieces_ += pieces;
  }
  shownSetLevel_ = setLevel;
  // These fields were written directly, so their bindings are told here, once the values all
  // belong to the same set.
  OnPropertyChanged("ShownSetLevel", "Rewards", "HasBirdReward", "BirdRewardRarity", "BirdRewardImage",
                    "BirdRewardAmount");
  // The bubble is put on the row first and then moved down by 30; starting from the row each time
  // keeps the offsets from adding up.
  rewardPopup_->SetPosition(row.Position());
  rewardPopup_->Rectangle().SetAnchoredPosition(rewardPopup_->Rectangle().AnchoredPosition() - Vec2(0, 30));
  rewardPopup_->SetActive(true);
}

}  // namespace kivo
