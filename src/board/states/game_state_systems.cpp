/*
 * Moves the game from one state entity to the next by flags, with reactive systems that answer the
 * flags set by one another. With an active state, a request runs through Exiting, Entering, Exited
 * and Entered, and then the new entity replaces the old one; with none, it goes straight to
 * Entering. A GameStateTransition flag on the requested state stops the run after Entering until
 * the curtain's animation ends and clears it.
 */
#include "board/states/game_state_systems.h"

#include "engine/object/time.h"
#include "frame/util/dbg.h"
#include "screens/modules/game_state_transition_ui.h"

namespace kivo {
namespace {

using M = GameMatcher;

GameEntityRef Active() { return GameCtx().activeGameStateEntity(); }
GameEntityRef Requested() { return GameCtx().changeGameStateEntity(); }
// Taking GameStateTransition off an entering state makes it match anew, which counts as an
// addition and sets the waiting phases going.
auto ReadyToEnter() {
  return M::AllOf(M::ChangeGameState, M::OnEnteringGameState).NoneOf(M::GameStateTransition).Added();
}

void Begin(GameEntity& state, void (GameEntity::*setPhase)(bool), const char* phase) {
  (state.*setPhase)(true);
  Dbg::Log(fmt::format("[{}] {} {}", Time::FrameCount(), phase, state.ToString()));
}

GameStateTransitionUI& Curtain() { return *UIManager::GetModule<GameStateTransitionUI>(); }

// Holds the reference by value, because the curtain may call back long after Execute has returned.
auto EndTransitionOf(GameEntityRef state) {
  return [state] { state->setGameStateTransition(false); };
}

struct UpdateActiveGameStateSystem final : ReactiveSystem<GameEntity> {
  explicit UpdateActiveGameStateSystem(GameContext& game)
      : ReactiveSystem(game, M::AllOf(M::ChangeGameState, M::OnEnteredGameState).Added()) {}
  bool Filter(GameEntity& state) override { return state.isOnEnteredGameState() && state.isChangeGameState(); }
  void Execute(const GameEntities& states) override {
    // The old state goes before the new one is marked, so that Active() has a single entity to
    // find.
    if (const GameEntityRef old = Active()) old->Destroy();
    GameEntity& state = states.front();
    state.setActiveGameState(true);
    // Frees Requested() for the next change. This system is first in the list, so the later ones
    // no longer find this entity there.
    state.setChangeGameState(false);
    state.setOnEnteringGameState(false);
    state.setOnEnteredGameState(false);
  }
};

struct CompleteEnteringNewGameStateSystem final : ReactiveSystem<GameEntity> {
  explicit CompleteEnteringNewGameStateSystem(GameContext& game)
      : ReactiveSystem(game, {ReadyToEnter(), M::OnExitedGameState.Added()}) {}
  bool Filter(GameEntity&) override { return !Active() || Active()->isOnExitedGameState(); }
  void Execute(const GameEntities&) override { Begin(*Requested(), &GameEntity::setOnEnteredGameState, "Entered"); }
};

struct CompleteExitingActiveGameStateSystem final : ReactiveSystem<GameEntity> {
  explicit CompleteExitingActiveGameStateSystem(GameContext& game) : ReactiveSystem(game, ReadyToEnter()) {}
  // The trigger is the new entity but the phase begins on the active one, so the old state isn't
  // exited until the new one is entering with no transition pending.
  bool Filter(GameEntity&) override { return Active() && Active()->isOnExitingGameState(); }
  void Execute(const GameEntities&) override { Begin(*Active(), &GameEntity::setOnExitedGameState, "Exited"); }
};

struct StartEnteringNewGameStateSystem final : ReactiveSystem<GameEntity> {
  explicit StartEnteringNewGameStateSystem(GameContext& game)
      : ReactiveSystem(game, {M::ChangeGameState.Added(), M::OnExitingGameState.Added()}) {}
  bool Filter(GameEntity&) override { return Requested() && (!Active() || Active()->isOnExitingGameState()); }
  void Execute(const GameEntities&) override { Begin(*Requested(), &GameEntity::setOnEnteringGameState, "Entering"); }
};

struct StartExitingActiveGameStateSystem final : ReactiveSystem<GameEntity> {
  explicit StartExitingActiveGameStateSystem(GameContext& game) : ReactiveSystem(game, M::ChangeGameState.Added()) {}
  bool Filter(GameEntity& state) override { return state.isChangeGameState() && Active(); }
  void Execute(const GameEntities&) override { Begin(*Active(), &GameEntity::setOnExitingGameState, "Exiting"); }
};

struct EnteringTransitionGameStateSystem final : ReactiveSystem<GameEntity> {
  explicit EnteringTransitionGameStateSystem(GameContext& game)
      : ReactiveSystem(game, M::AllOf(M::TransitionGameState, M::OnEnteringGameState).Added()) {}
  bool Filter(GameEntity& state) override { return state.hasTransitionGameState() && state.isOnEnteringGameState(); }
  // The old state stays at Exiting while the curtain closes, and the callback then lets it exit.
  void Execute(const GameEntities& states) override { Curtain().AnimateAppear(EndTransitionOf(states.front())); }
};

struct EnteredTransitionGameStateSystem final : ReactiveSystem<GameEntity> {
  explicit EnteredTransitionGameStateSystem(GameContext& game)
      : ReactiveSystem(game, M::AllOf(M::TransitionGameState, M::OnEnteredGameState).Added()) {}
  bool Filter(GameEntity& state) override { return state.hasTransitionGameState() && state.isOnEnteredGameState(); }
  void Execute(const GameEntities& states) override {
    const GameEntityRef next = states.front().transitionGameState().nextGameStateEntity;
    next->setChangeGameState(true);
    // Keeps the covering state from exiting until the curtain has opened, since `next` isn't ready
    // to enter before then.
    next->setGameStateTransition(true);
    Curtain().AnimateDisappear(EndTransitionOf(next));
  }
};

}  // namespace

GameEntity& GameStateContextExtensions::ChangeGameState() {
  GameEntity& state = GameCtx().CreateEntity();
  state.setChangeGameState(true);
  return state;
}

GameEntity& GameStateContextExtensions::ChangeGameStateWithTransition() {
  // Made without ChangeGameState, as one request stands already: EnteredTransitionGameStateSystem
  // asks for this state once the covering one has entered.
  GameEntity& next = GameCtx().CreateEntity();
  GameEntity& transition = ChangeGameState();
  transition.setGameStateTransition(true);
  transition.AddTransitionGameState(next);
  return next;
}

// Last phase first, so that each phase takes a frame.
GameStateSystems::GameStateSystems(Contexts& contexts) {
  Add<UpdateActiveGameStateSystem>(contexts.game());
  Add<CompleteEnteringNewGameStateSystem>(contexts.game());
  Add<CompleteExitingActiveGameStateSystem>(contexts.game());
  Add<StartEnteringNewGameStateSystem>(contexts.game());
  Add<StartExitingActiveGameStateSystem>(contexts.game());
}

GameStateTransitionSystems::GameStateTransitionSystems(Contexts& contexts) {
  Add<EnteringTransitionGameStateSystem>(contexts.game());
  Add<EnteredTransitionGameStateSystem>(contexts.game());
}

}  // namespace kivo
