/*
 * Runs the farm: its scene, the way in and out, and its progress through buildings and sets. A
 * LevelUp flag on a building raises its level, after which the farm's progress is recounted. When
 * the count meets the set's requirement, the farm is flagged SetCompleted, and the system reacting
 * to that pays the rewards and moves on to the next set. Separately, adding or removing
 * MetaFarmState plays the transition between board and farm.
 */
#include "meta/farm/farm_systems.h"

#include "board/camera/camera_systems.h"
#include "board/field/board_extensions.h"
#include "engine/object/resources.h"
#include "entities/contexts.h"
#include "frame/constants.h"
#include "frame/script/kivo_script.h"
#include "frame/services/game_services.h"
#include "meta/farm/farm_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/modules/game_state_transition_ui.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/analytics_handler_service.h"
#include "shop/rewards/reward_helper.h"
#include "ui/framework/ui_base_panels.h"

namespace kivo {
namespace {

using namespace FarmExtensions;

// The farm stands in the same space as the board, far to one side, so showing it is a matter of
// moving the camera.
constexpr float kFarmX = -1000;
// The farm is framed as a board of this level would be, whatever level the player has.
constexpr int kLevelThatFramesTheFarm = 10;

// Both values are derived from the building levels and the set level, so call this after either
// has changed.
void UpdateProgress(MetaEntity& farm) {
  farm.ReplacePiece(GetCurrentUpgrade());
  farm.setMetaFarmCompleted(IsFarmMaxedOut());
}

void CheckSetCompleted(MetaEntity& farm) {
  // A finished farm keeps its last set as the current one, with the count still full; without the
  // first test that set would be rewarded again.
  if (!IsFarmMaxedOut() && farm.piece().value == GetRequiredUpgrade()) farm.setSetCompleted(true);
}

struct InitializeMetaFarmSystem final : System {
  void Initialize() override {
    MetaEntity& farm = *MetaCtx().farmEntity();
    UpdateProgress(farm);
    CheckSetCompleted(farm);  // the game may have ended between a set's last building and its reward

    GameEntity& scene = GameCtx().CreateEntity();
    scene.setFarm(true);
    scene.AddPrefab(Constants::Level::FARM_PATH + std::to_string(farm.level().value));
    scene.AddPosition({kFarmX, 0, 0});
  }
};

// Behind the curtain, shows whichever scene is wanted by then.
void SwitchScene() {
  UIManager::GetModule<GameStateTransitionUI>()->AnimateAppear([] {
    const bool toFarm = GameCtx().isMetaFarmState();
    GameEntity& camera = *GameCtx().cameraEntity();
    camera.ReplacePosition(kBoardCameraPosition + Vec3(toFarm ? kFarmX : 0, 0, 0));
    camera.ReplaceOrtographicSize(
        BoardHelper::GetCameraSize(toFarm ? kLevelThatFramesTheFarm : MetaCtx().playerLevel().currentLevel));
    const std::string panels =
        toFarm ? "PanelBases/Meta" : WorldHelper::GetCurrentWorldConfigEntity().worldConfig().panelPath;
    Resources::Load<UIBasePanels>(panels)->LoadBasePanels(true);
    // Comes last, so that the curtain hides the camera move and the loading of the panels.
    UIManager::GetModule<GameStateTransitionUI>()->AnimateDisappear();
  });
}

class EnterMetaFarmSystem final : public ReactiveSystem<GameEntity> {
 public:
  explicit EnterMetaFarmSystem(Contexts& contexts)
      : ReactiveSystem(contexts.game(), GameMatcher::MetaFarmState.Added()) {}

 private:
  bool Filter(GameEntity& entity) override { return entity.isMetaFarmState(); }
  void Execute(const GameEntities&) override {
    TutorialEvents::MetaFarmStateOpened.SendEvent();
    SwitchScene();
  }
};

class ExitMetaFarmSystem final : public ReactiveSystem<GameEntity> {
 public:
  explicit ExitMetaFarmSystem(Contexts& contexts)
      : ReactiveSystem(contexts.game(), GameMatcher::MetaFarmState.Removed()) {}

 private:
  // Asks the context, since the entity that carried the state has lost it; if the farm has been
  // entered again by now, nothing runs.
  bool Filter(GameEntity&) override { return !GameCtx().isMetaFarmState(); }
  void Execute(const GameEntities&) override {
    TutorialEvents::MetaFarmStateClosed.SendEvent();
    SwitchScene();
  }
};

class FarmSetRewardSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit FarmSetRewardSystem(Contexts& contexts)
      : ReactiveSystem(contexts.meta(), MetaMatcher::SetCompleted.Added()) {}

 private:
  bool Filter(MetaEntity& entity) override { return entity.isFarm() && entity.isSetCompleted(); }
  void Execute(const MetaEntities& farms) override {
    MetaEntity& farm = farms.front();
    // The set's reward functions all work on this one run, which Present shows at the end.
    FunctionData run;
    run.source = fmt::format("farm_set_completed_{}", farm.setLevel().value);
    for (const ScriptFunction& reward : GetCurrentFarmSetEntity().farmSetConfig().rewardFunctions)
      reward->Execute(&run);
    // Cleared so that the next set can raise it again, since this system reacts to the flag being
    // added.
    farm.setSetCompleted(false);
    // The source name and the rewards above need the old set level; the recount below needs the
    // new one.
    farm.ReplaceSetLevel(farm.setLevel().value + 1);
    UpdateProgress(farm);
    RewardHelper::Present(run, "Farm Set Completed", "set");
  }
};

class BuildingLevelUpSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit BuildingLevelUpSystem(Contexts& contexts) : ReactiveSystem(contexts.meta(), MetaMatcher::LevelUp.Added()) {}

 private:
  bool Filter(MetaEntity& entity) override { return entity.isLevelUp() && entity.isBuilding(); }
  void Execute(const MetaEntities& buildings) override {
    MetaEntity& farm = *MetaCtx().farmEntity();
    for (MetaEntity& building : buildings) {
      building.setLevelUp(false);
      building.ReplaceLevel(building.level().value + 1);
      // Names the set that the building was raised in: the set level does not change until the
      // reward system runs.
      GameServices::AnalyticsHandler().SendFarmCompleteEvent(GetFarmConfig(farm.level().value).uniqueId().id,
                                                             GetCurrentFarmSetEntity().uniqueId().id,
                                                             building.uniqueId().id);
      UpdateProgress(farm);
      // Checked after each building, so a set that fills up partway through the list is still
      // noticed.
      CheckSetCompleted(farm);
    }
  }
};

}  // namespace

MetaFarmSystems::MetaFarmSystems(Contexts& contexts) {
  Add<InitializeMetaFarmSystem>();
  Add<EnterMetaFarmSystem>(contexts);
  Add<ExitMetaFarmSystem>(contexts);
  Add<FarmSetRewardSystem>(contexts);
  Add<BuildingLevelUpSystem>(contexts);
}

}  // namespace kivo
