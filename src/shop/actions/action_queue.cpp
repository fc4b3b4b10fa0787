/*
 * Runs queued actions one after another. Push connects to the action's Completed signal, creates
 * it and starts it if nothing else is current. Completion comes back through ActionOnCompleted,
 * which ends the action and starts the next one within the same call.
 */
#include "shop/actions/action_queue.h"

#include "core/log.h"
#include "frame/services/game_services.h"

namespace kivo {

void AbstractAction::CompleteAction() {
  isCompleted_ = true;
  Completed(*this);
}

void ActionQueue::Push(std::shared_ptr<AbstractAction> action) {
  action->Completed.Connect(this, &ActionQueue::ActionOnCompleted);
  actions_.push_back(action);
  action->Create();
  Enqueue();
}

void ActionQueue::Update() {
  if (status_ == ActionQueueStatus::Running && currentAction_) RunCurrent(&AbstractAction::Update);
}

void ActionQueue::Enqueue() {
  if (currentAction_ || actions_.empty() || status_ != ActionQueueStatus::Running) return;
  currentAction_ = std::move(actions_.front());
  actions_.pop_front();
  RunCurrent(&AbstractAction::Start);
}

void ActionQueue::RunCurrent(void (AbstractAction::*step)()) {
  // The step may complete the action, which makes the queue let go of it.
  const std::shared_ptr<AbstractAction> action = currentAction_;
  // An action that throws leaves by the normal way out, so its End runs too and the next one
  // starts. If it had completed before it threw, it is no longer current and the second signal is
  // ignored.
  if (!Guarded("a queued action", [&] { (*action.*step)(); })) action->CompleteAction();
}

void ActionQueue::ActionOnCompleted(AbstractAction& sender) {
  if (&sender != currentAction_.get()) return;
  const std::shared_ptr<AbstractAction> finished = currentAction_;
  finished->End();
  // Cleared before Enqueue, which does nothing while there is a current action.
  currentAction_ = nullptr;
  Enqueue();
}

ActionQueue& ActionQueueService::Item(std::string_view name) {
  std::unique_ptr<ActionQueue>& queue = queues_[name];
  if (!queue) queue = std::make_unique<ActionQueue>();
  return *queue;
}

void ActionQueueService::Update() {
  // By index, since an action may ask for a new queue.
  for (size_t i = 0; i < queues_.size(); ++i) queues_.begin()[i].second->Update();
}

ActionQueue& ChapterQueue() { return GameServices::ActionQueue()["chapter"]; }

}  // namespace kivo
