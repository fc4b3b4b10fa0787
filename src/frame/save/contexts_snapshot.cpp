/*
 * Renders four contexts as titled blocks of JSON, with each entity under its creation index. The
 * whole text is built before Take returns, on the caller's thread, so the future only carries a
 * finished result.
 */
#include "frame/save/contexts_snapshot.h"

#include "entities/contexts.h"
#include "frame/save/entity_serialization.h"

namespace kivo {
namespace {

std::string Dump(const Context& context) {
  Json entities = Json::Object();
  for (const Entity& entity : context.GetEntities()) {
    entities.Members().push_back(
        {std::to_string(entity.CreationIndex()), EntitySerializationExtensions::ToComponentMap(entity)});
  }
  return fmt::format("{} Data: \n{}\n\n--------\n\n", context.Name(), entities.Dump());
}

}  // namespace

std::future<std::string> ContextsSnapshot::Take() {
  Contexts& contexts = Contexts::sharedInstance();
  return Completed(Dump(contexts.game()) + Dump(contexts.meta()) + Dump(contexts.input()) + Dump(contexts.quest()));
}

}  // namespace kivo
