// An event-driven state machine over two enumerations, and a tracker that turns its run into a loading bar.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/ordered_map.h"
#include "core/signal.h"
#include "core/type_name.h"
#include "frame/util/dbg.h"

namespace kivo {

template <class StateId, class Event>
class FSM;

// A state may send an event from inside OnEnter: the next change then runs to its end before OnEnter goes on.
template <class StateId, class Event>
class FSMState : public Tracked {
 public:
  virtual ~FSMState() = default;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;

  void RegisterFSM(FSM<StateId, Event>& fsm) { machine_ = fsm; }
  void SendEvent(Event e) { machine_->SendEvent(e); }

  // How much of its own work the state has done, from 0 to 1.
  float CurrentProgression() const { return currentProgression_; }
  void SetCurrentProgression(float value) {
    currentProgression_ = value;
    ProgressionChanged();
  }

  Signal<> ProgressionChanged;

 private:
  float currentProgression_ = 0;
  Ref<FSM<StateId, Event>> machine_;
};

// Adding a state or a transition twice, or naming a state that was never added, throws; except that transitions from
// such a state are ignored.
template <class StateId, class Event>
class FSM : public Tracked {
 public:
  using State = FSMState<StateId, Event>;

  void AddState(StateId stateId, std::unique_ptr<State> state, bool isInitialState = false) {
    if (states_.Contains(stateId)) throw Error("The state {} was added twice", EnumName(stateId));
    if (isInitialState) initialState_ = stateId;
    states_.Set(stateId, {std::move(state)}).state->RegisterFSM(*this);
  }

  void AddTransition(StateId from, Event e, StateId to) {
    StateData* data = states_.Find(from);
    if (!data) return;
    if (data->transitions.Contains(e)) throw Error("{} already has a transition on {}", EnumName(from), EnumName(e));
    data->transitions.Set(e, to);
  }

  // From every state added so far.
  void AddAnyTransition(Event e, StateId to) {
    for (const auto& [from, data] : states_) AddTransition(from, e, to);
  }

  void AddEndTransition(StateId from, Event e) {
    if (StateData* data = states_.Find(from)) data->endTransitions.push_back(e);
  }

  void Start() { ChangeState(initialState_); }

  // A transition wins over an end transition; an event with neither is dropped.
  void SendEvent(Event e) {
    const StateData& data = DataOf(currentState_);
    if (const StateId* to = data.transitions.Find(e)) {
      ChangeState(*to);
    } else if (std::ranges::count(data.endTransitions, e) > 0) {
      End();
    }
  }

  void ChangeState(StateId newState) {
    if (isRunning_) {
      Dbg::Log(fmt::format("[{}] Exiting State", EnumName(currentState_)));
      GetState(currentState_).OnExit();
    }
    currentState_ = newState;
    isRunning_ = true;
    Dbg::Log(fmt::format("[{}] Entering State", EnumName(newState)));
    OnStateChanged(newState);
    GetState(newState).OnEnter();
  }

  void End() {
    GetState(currentState_).OnExit();
    isRunning_ = false;
    OnCompleted();
  }

  State& GetState(StateId stateId) const { return *DataOf(stateId).state; }
  StateId CurrentState() const { return currentState_; }
  bool IsRunning() const { return isRunning_; }

  Signal<StateId> OnStateChanged;  // before the new state's OnEnter
  Signal<> OnCompleted;

 private:
  struct StateData {
    std::unique_ptr<State> state;
    OrderedMap<Event, StateId> transitions;
    std::vector<Event> endTransitions;
  };

  const StateData& DataOf(StateId stateId) const {
    if (const StateData* data = states_.Find(stateId)) return *data;
    throw Error("The state {} was never added", EnumName(stateId));
  }

  OrderedMap<StateId, StateData> states_;
  StateId initialState_{};
  StateId currentState_{};
  bool isRunning_ = false;
};

struct FSMProgressionEventArgs {
  float current;  // the states entered so far, plus the present one's own fraction
  float max;      // the registered states
};

// Make it before the machine starts, and register every state that the machine will enter.
template <class StateId, class Event>
class FSMProgression : public Tracked {
 public:
  explicit FSMProgression(FSM<StateId, Event>& fsm) : fsm_(fsm) {
    fsm.OnStateChanged.Connect(this, &FSMProgression::Track);
  }

  void RegisterState(StateId stateId) {
    if (states_.Contains(stateId)) throw Error("The state {} was registered twice", EnumName(stateId));
    states_.Set(stateId, &fsm_->GetState(stateId));
  }

  float CurrentProgression() const { return static_cast<float>(entered_); }
  float MaxProgression() const { return static_cast<float>(states_.size()); }

  Signal<FSMProgressionEventArgs> OnProgression;

 private:
  void Track(StateId stateId) {
    tracked_.Disconnect();
    ++entered_;
    Report(0);
    FSMState<StateId, Event>* state = states_.GetOr(stateId);
    if (!state) throw Error("The state {} is not registered for progress", EnumName(stateId));
    tracked_ = state->ProgressionChanged.Connect([this, state] { Report(state->CurrentProgression()); });
  }

  void Report(float fraction) { OnProgression({CurrentProgression() + fraction, MaxProgression()}); }

  Ref<FSM<StateId, Event>> fsm_;
  OrderedMap<StateId, FSMState<StateId, Event>*> states_;
  int entered_ = 0;
  Connection tracked_;
};

}  // namespace kivo
