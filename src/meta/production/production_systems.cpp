/*
 * Adds the frame's time to buildings under construction and to the front craft of each queue. A
 * finished building loses its Build component and becomes established; a finished craft moves to
 * the ready products, and listeners are told.
 */
#include "meta/production/production_systems.h"

#include "engine/object/time.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "screens/tutorial/tutorial_events.h"

namespace kivo {

using M = MetaMatcher;

void ProducerBuildSystem::Execute() {
  // RemoveBuild takes the producer out of this group, hence the snapshot.
  for (MetaEntity& producer : MetaCtx().GetGroup(M::AllOf(M::Producer, M::Build)).Snapshot()) {
    producer.ReplaceBuild(producer.build().timer + Time::Delta());
    if (producer.build().timer <= ConfigManager::GetConfig(producer.uniqueId().id)->producerConfig().buildDuration)
      continue;
    producer.setEstablished(true);
    producer.RemoveBuild();
    TutorialEvents::ProductionBuildingEstablished.SendEvent();
  }
}

void ProduceSystem::Execute() {
  for (MetaEntity& producer : MetaCtx().GetGroup(M::AllOf(M::Producer, M::Produce))) {
    std::vector<ProduceData>& queue = producer.produce().products;
    if (queue.empty()) continue;
    queue.front().timer += Time::Delta();
    const float overflow =
        queue.front().timer - ConfigManager::GetConfig(queue.front().productId)->productConfig().craftTime;
    if (overflow <= 0) continue;

    // The id is read from the front craft, so this must precede the erase.
    producer.readyProducts().products.push_back({queue.front().productId});
    queue.erase(queue.begin());
    // At a craft time of 10, a timer of 10.5 starts the next craft at 0.5.
    if (!queue.empty()) queue.front().timer += overflow;
    producer.NotifyProduceChanged();
    producer.NotifyReadyProductsChanged();
    TutorialEvents::CraftEnded.SendEvent();
  }
}

}  // namespace kivo
