/*
 * Wraps the tutorial progress in a save record, written and read under one key, and turns a step
 * event into a custom analytics event.
 */
#include "screens/tutorial/tutorial_record.h"

#include "frame/save/save_service.h"
#include "frame/services/game_services.h"
#include "services/app/analytics/analytics.h"

namespace kivo {
namespace {

struct TutorialSaveData : GameSaveData {
  static void Describe(Class<TutorialSaveData>& c) {
    c.Base<GameSaveData>();
    c.Field("data", &TutorialSaveData::data);
  }

  TutorialData data;
};

}  // namespace

void TutorialData::Describe(Class<TutorialData>& c) {
  c.Field("completedFlows", &TutorialData::completedFlows);
  c.Field("completedSteps", &TutorialData::completedSteps);
  c.Field("checkpoint", &TutorialData::checkpoint);
}

void TutorialData::Checkpoint::Describe(Class<Checkpoint>& c) {
  c.Field("flowId", &Checkpoint::flowId);
  c.Field("stepId", &Checkpoint::stepId);
}

void TutorialPersistency::Save(const TutorialData& data) {
  // The empty braces initialise the GameSaveData base; the progress is copied into the record's
  // own field.
  GameServices::Save().Save(SaveService::kTutorialKey, TutorialSaveData{{}, data}, /*flush=*/true);
}

TutorialData TutorialPersistency::Load() {
  // With no record loaded, a default one gives empty lists and no checkpoint, so no flow or step
  // counts as completed.
  return GameServices::Save().Load<TutorialSaveData>(SaveService::kTutorialKey).value_or(TutorialSaveData()).data;
}

void TutorialAnalytics::SendTutorialStepEvent(const std::string& flowId, const std::string& stepId, int index) {
  // The index stays an int, so it is sent as "3" and not as "3.00".
  analyticsService_.TrackCustomEvent(
      "tutorial_complete", {{"tutorial_flow_id", flowId}, {"tutorial_step_id", stepId}, {"tutorial_index", index}});
}

}  // namespace kivo
