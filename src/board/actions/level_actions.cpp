/*
 * Runs queued actions one at a time. A new entity takes the next index, ExecuteLevelActionSystem
 * marks the lowest one as executing, and that mark wakes the system for its kind. Destroying the
 * entity wakes the chooser again, so an action has to be destroyed when it is done or the queue
 * stands still.
 */
#include "board/actions/level_actions.h"

#include "screens/tutorial/input_blocker_ui_module.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

using M = GameMatcher;

struct ExecuteLevelActionSystem final : ReactiveSystem<GameEntity> {
  explicit ExecuteLevelActionSystem(GameContext& game) : ReactiveSystem(game, M::LevelAction.AddedOrRemoved()) {}
  // Nothing new starts while an action carries the executing mark; destroying that action takes
  // the mark away with it.
  bool Filter(GameEntity&) override { return !GameCtx().isExecutingLevelAction(); }

  void Execute(const GameEntities&) override {
    const GameEntities actions = GameCtx().GetGroup(M::LevelAction).Snapshot();
    // The index decides, not the order in the group: of 2, 3 and 4 waiting, 2 runs. An empty queue
    // gives end() and starts nothing.
    const auto first =
        std::ranges::min_element(actions, {}, [](GameEntity& action) { return action.levelAction().index; });
    if (first != actions.end()) first->setExecutingLevelAction(true);
  }
};

// Starts the actions of one kind when their turn has come.
class LevelActionSystem : public ReactiveSystem<GameEntity> {
 protected:
  // Needs the kind and the mark together, so an action still waiting for its turn does not wake
  // the system.
  LevelActionSystem(GameContext& game, const auto& kind)
      : ReactiveSystem(game, M::AllOf(kind, M::ExecutingLevelAction).Added()) {}
  virtual void Start(GameEntity& action) = 0;

 private:
  bool Filter(GameEntity& action) final { return action.isExecutingLevelAction(); }
  void Execute(const GameEntities& actions) final {
    for (GameEntity& action : actions) Start(action);
  }
};

struct InputBlockerLevelActionSystem final : LevelActionSystem {
  explicit InputBlockerLevelActionSystem(GameContext& game) : LevelActionSystem(game, M::InputBlockerLevelAction) {}

  void Start(GameEntity& action) override {
    UIManager::GetModule<InputBlockerUIModule>()->SetInputBlocked(action.inputBlockerLevelAction().locked);
    // Setting the blocker takes no time, so the action ends at once and frees the queue.
    action.Destroy();
  }
};

struct ShowPopupLevelActionSystem final : LevelActionSystem {
  explicit ShowPopupLevelActionSystem(GameContext& game) : LevelActionSystem(game, M::ShowPopupLevelAction) {}

  void Start(GameEntity& action) override {
    const auto& [id, propertiesUpdate] = action.showPopupLevelAction();
    // Connected before ShowPopup, so that a close raised during that call is not missed.
    listening = UIPopupLayer::OnPopupClose().Connect(
        [this, id = id, running = GameEntityRef(action)](const PopupEventArgs& closed) {
          // Other popups may close in the meantime; the action waits for its own id.
          if (closed.popupId != id) return;
          listening.Disconnect();
          if (running.IsEnabled()) running->Destroy();
        });
    UIManager::GetModule<UIControlModule>()->ShowPopup(id, propertiesUpdate);
  }

  Connection listening;
};

}  // namespace

GameEntity& LevelActionExtensions::CreateLevelActionEntity() {
  const GameEntityRef last = GameCtx().lastLevelActionEntity();
  if (last) last->setLastLevelAction(false);
  GameEntity& action = GameCtx().CreateEntity();
  // After index 4 comes 5. The last action has the highest index and runs last, so when no entity
  // holds the mark the queue is empty and counting can restart at 0.
  action.AddLevelAction(last ? last->levelAction().index + 1 : 0);
  action.setLastLevelAction(true);
  return action;
}

LevelActionSystems::LevelActionSystems(Contexts& contexts) {
  Add<ExecuteLevelActionSystem>(contexts.game());
  Add<InputBlockerLevelActionSystem>(contexts.game());
  Add<ShowPopupLevelActionSystem>(contexts.game());
}

}  // namespace kivo
