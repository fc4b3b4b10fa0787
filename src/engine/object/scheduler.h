// Keeps the running routines and resumes them, in the order they were started.
#pragma once

#include <vector>

#include "engine/object/routine.h"

namespace kivo {

class Component;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  RoutineHandle Start(Routine routine, Component* owner);  // without an owner it runs until the application ends
  void StopAll(const Component& owner);
  void Clear();
  size_t Count() const;

  void ResumeTimed();
  void ResumeAtEndOfFrame();

 private:
  void ResumeWhere(bool (*isDue)(const Job&));
  static void Resume(Job& job);

  std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace kivo
