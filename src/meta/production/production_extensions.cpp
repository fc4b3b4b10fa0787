#include "meta/production/production_extensions.h"

#include "entities/contexts.h"

namespace kivo::ProductionExtensions {

std::string GetProducerIdFromProduct(const std::string& productId) {
  for (ConfigEntity& producer : ConfigCtx().GetGroup(ConfigMatcher::ProducerConfig)) {
    if (std::ranges::count(producer.producerConfig().products, productId)) return producer.uniqueId().id;
  }
  return {};
}

}  // namespace kivo::ProductionExtensions
