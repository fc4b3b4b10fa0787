// The player's progress through the tutorial, and where it is kept and reported.
#pragma once

#include <string>
#include <vector>

#include "core/class.h"

namespace kivo {

class IAnalyticsService;

struct TutorialData {
  static void Describe(Class<TutorialData>& c);

  // Saved for diagnosis only: an interrupted flow begins again at its start.
  struct Checkpoint {
    static void Describe(Class<Checkpoint>& c);

    std::optional<std::string> flowId;
    std::optional<std::string> stepId;
  };

  std::vector<std::string> completedFlows;
  std::vector<std::string> completedSteps;
  Checkpoint checkpoint;
};

class ITutorialPersistency {
 public:
  virtual ~ITutorialPersistency() = default;
  virtual void Save(const TutorialData& data) = 0;
  virtual TutorialData Load() = 0;
};

class ITutorialAnalytics {
 public:
  virtual ~ITutorialAnalytics() = default;
  virtual void SendTutorialStepEvent(const std::string& flowId, const std::string& stepId, int index) = 0;
};

class TutorialPersistency final : public ITutorialPersistency {
 public:
  void Save(const TutorialData& data) override;
  TutorialData Load() override;
};

class TutorialAnalytics final : public ITutorialAnalytics {
 public:
  explicit TutorialAnalytics(IAnalyticsService& analyticsService) : analyticsService_(analyticsService) {}
  void SendTutorialStepEvent(const std::string& flowId, const std::string& stepId, int index) override;

 private:
  IAnalyticsService& analyticsService_;
};

}  // namespace kivo
