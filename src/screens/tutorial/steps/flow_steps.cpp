/*
 * Turns play and button clicks into the events and records that move a tutorial on. The swipe step
 * listens from Enter to Exit and does its counting in OnLateUpdate. It and NextButton send the
 * same event, which carries an id only when it comes from a button.
 */
#include "screens/tutorial/steps/flow_steps.h"

#include "core/singleton.h"
#include "engine/input/input.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/services/game_services.h"
#include "frame/util/dbg.h"
#include "screens/tutorial/tutorial_events.h"
#include "screens/tutorial/tutorial_service.h"

namespace kivo {
namespace {

// The first bird has hung in the air while it was introduced; now it flies on from there at its own speed.
void RetimeFirstFlight() {
  // Takes the first bird that is moving; if there is none, nothing is changed.
  const GameEntityRef bird = GameCtx().GetGroup(GameMatcher::AllOf(GameMatcher::Bird, GameMatcher::Move)).First();
  if (!bird) return;
  auto& move = bird->move();
  // The time is worked out from where the bird is now: a distance of 6 at speed 3 gives 2.
  move.duration =
      glm::distance(bird->position().value, move.targetPosition) / ConfigManager::GetConfig(*bird)->birdConfig().speed;
  // The new duration covers only the rest of the way, so the elapsed time has to start again with
  // it.
  move.currentDuration = 0;
}

}  // namespace

void SwipeTutorialStep::Describe(Class<SwipeTutorialStep>& c) {
  c.Field("fingerAnimation", &SwipeTutorialStep::fingerAnimation_);
  c.Field("requiredCollects", &SwipeTutorialStep::requiredCollects_);
}

void SwipeTutorialStep::Enter(const std::string&) {
  // Plants that belong to an order are not counted.
  const auto plants = GameMatcher::AllOf(GameMatcher::Plant, GameMatcher::BoardObject).NoneOf(GameMatcher::Order);
  collected_.Watch(GameCtx(), plants.Filter(), GroupEvent::Removed);
  Singleton<Input>().fingerDown.Connect(*this, [this](const Finger&) { fingerAnimation_->SetActive(false); });
  Singleton<Input>().fingerUp.Connect(*this, [this](const Finger&) { fingerAnimation_->SetActive(true); });
}

// The touch handlers hold a pointer to this step, so they are disconnected when it ends.
void SwipeTutorialStep::Exit() {
  collected_.Deactivate();
  Singleton<Input>().fingerDown.Disconnect(*this);
  Singleton<Input>().fingerUp.Disconnect(*this);
}

void SwipeTutorialStep::OnLateUpdate() {
  // The event may end this very step.
  for (size_t left = collected_.Take().Entities().size(); left > 0 && IsActiveAndEnabled(); --left) {
    // With 3 required and 4 plants gone at once, the third and the fourth each send an event,
    // unless the third has already ended the step.
    if (++currentCollect_ >= requiredCollects_) TutorialEvents::NextButtonClicked.SendEvent({});
  }
}

void CompleteTutorialFlow::Describe(Class<CompleteTutorialFlow>& c) {
  c.Field("flowId", &CompleteTutorialFlow::flowId_);
}
// Happens on entering, so the flow counts as completed while this step is still showing.
void CompleteTutorialFlow::Enter(const std::string&) { GameServices::Tutorial().SetFlowCompleted(flowId_); }

void NextButton::Describe(Class<NextButton>& c) {
  c.Field("id", &NextButton::id_);
  c.Action("Clicked", &NextButton::Clicked);
}

void NextButton::Clicked() {
  Dbg::Log("Next button clicked: " + id_);
  TutorialEvents::NextButtonClicked.SendEvent({id_});
  // Only this button releases the bird, and only after the event has been sent.
  if (id_ == "seed_bird_1") RetimeFirstFlight();
}

}  // namespace kivo
