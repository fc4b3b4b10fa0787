/*
 * Completes restored meta entities by a table of kinds. Complete finds an entity's kind, then its
 * entry, has a new entity of that kind made and passes both to CompleteFrom; the kind's own check
 * comes last, as it judges the completed values. EnsureOnce looks at what the meta context already
 * holds, so it must run after the records are restored.
 */
#include "frame/save/saved_kind.h"

#include <algorithm>

#include "core/singleton.h"
#include "entities/contexts.h"
#include "frame/save/entity_serialization.h"
#include "frame/save/save_health.h"

namespace kivo::SavedKinds {
namespace {

const SavedKind* KindOf(const MetaEntity& entity, std::span<const SavedKind> kinds) {
  // The first match in table order wins.
  const auto kind = std::ranges::find_if(kinds, [&](const SavedKind& kind) { return entity.HasComponent(kind.mark); });
  return kind == kinds.end() ? nullptr : &*kind;
}

// Null for a kind without configuration, and for an entity that no entry of its kind configures.
ConfigEntityRef ConfigOf(const MetaEntity& entity, const SavedKind& kind) {
  if (kind.config == SavedKind::kOnce || !entity.hasUniqueId()) return {};
  const ConfigEntityRef config = ConfigCtx().GetEntityWithUniqueId(entity.uniqueId().id);
  return config && config->HasComponent(kind.config) ? config : ConfigEntityRef();
}

// A new version's configuration took its entry out, and the player loses nothing with it.
bool Retired(const MetaEntity& entity, const SavedKind& kind) {
  // An entry that still exists but lacks the kind's component does not count as retired, so that
  // loss is noted.
  return kind.held && entity.hasUniqueId() && !ConfigCtx().GetEntityWithUniqueId(entity.uniqueId().id) &&
         !kind.held(entity);
}

}  // namespace

void Complete(MetaEntity& entity, std::span<const SavedKind> kinds, std::string_view record) {
  const SavedKind* const kind = KindOf(entity, kinds);
  const ConfigEntityRef config = kind ? ConfigOf(entity, *kind) : ConfigEntityRef();
  if (!kind || (kind->config != SavedKind::kOnce && !config)) {
    if (!kind || !Retired(entity, *kind))
      Singleton<SaveHealth>().NoteAltered(
          record, fmt::format("{} is left out, to be made afresh if it is still configured", entity.ToString()));
    return entity.Destroy();
  }
  // The model is built in a context of its own, so it does not join the game's entities in
  // MetaCtx().
  MetaContext scratch;
  MetaEntity& fresh = scratch.CreateEntity();
  kind->make(fresh, config.Get());
  EntitySerializationExtensions::CompleteFrom(entity, fresh, record);
  if (!kind->check) return;
  try {
    kind->check(entity);
  } catch (const std::exception& error) {
    Singleton<SaveHealth>().NoteAltered(
        record, fmt::format("{} is left out, to be made afresh: {}", entity.ToString(), error.what()));
    entity.Destroy();
  }
}

void EnsureOnce(std::span<const SavedKind> kinds) {
  for (const SavedKind& kind : kinds) {
    // `make` gets a null entry here, so a kOnce kind's must not read one.
    if (kind.config == SavedKind::kOnce && MetaCtx().GetGroup(Matcher<MetaEntity>(kind.mark)).Empty())
      kind.make(MetaCtx().CreateEntity(), nullptr);
  }
}

}  // namespace kivo::SavedKinds
