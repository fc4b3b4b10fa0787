// Work that must happen one step after another across frames, such as a reward popup and then a popup for each new
// bird.
//
//   ChapterQueue().Push<WaitForSecondsAction>(0.45f);
//
// Completion is handled inside the call that raised it, so actions that complete in Start all run inside Push.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/ordered_map.h"
#include "core/signal.h"
#include "frame/services/service.h"

namespace kivo {

class AbstractAction : public Tracked {
 public:
  virtual ~AbstractAction() = default;

  virtual void Create() {}  // when pushed, even onto a busy queue
  virtual void Start() {}   // when its turn has come
  virtual void End() {}     // when it has completed
  virtual void Update() {}  // once a frame between Start and End

  bool IsCompleted() const { return isCompleted_; }
  void CompleteAction();

  Signal<AbstractAction&> Completed;

 private:
  bool isCompleted_ = false;
};

enum class ActionQueueStatus { Running, Paused };

// Runs one action at a time. An action whose Start or Update throws is logged and dropped, so the rest still run.
class ActionQueue : public Tracked {
 public:
  void Push(std::shared_ptr<AbstractAction> action);

  template <std::derived_from<AbstractAction> Action, class... Args>
  void Push(Args&&... args) {
    Push(std::make_shared<Action>(std::forward<Args>(args)...));
  }

  void Update();

  bool HasAction() const { return currentAction_ || !actions_.empty(); }
  int GetNumberOfAction() const { return static_cast<int>(actions_.size()); }  // without the current one
  ActionQueueStatus Status() const { return status_; }
  void SetStatus(ActionQueueStatus status) { status_ = status; }

 private:
  void Enqueue();
  void RunCurrent(void (AbstractAction::*step)());
  void ActionOnCompleted(AbstractAction& sender);

  std::deque<std::shared_ptr<AbstractAction>> actions_;
  std::shared_ptr<AbstractAction> currentAction_;
  ActionQueueStatus status_ = ActionQueueStatus::Running;
};

class ActionQueueService final : public AbstractService {
 public:
  ActionQueue& Item(std::string_view name);  // made on first use
  ActionQueue& operator[](std::string_view name) { return Item(name); }
  ActionQueue& DefaultQueue() { return Item("default"); }

  void Update();

 private:
  OrderedMap<std::string, std::unique_ptr<ActionQueue>> queues_;
};

// The queue "chapter", which the whole game shares.
ActionQueue& ChapterQueue();

}  // namespace kivo
