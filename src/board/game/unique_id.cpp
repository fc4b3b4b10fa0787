/*
 * Draws random GUIDs until one is held neither by a saved board nor by a game entity.
 * TakeSavedUniqueIds fills the set that NewUniqueId checks.
 */
#include "board/game/unique_id.h"

#include <unordered_set>

#include "core/singleton.h"
#include "engine/object/random.h"
#include "entities/contexts.h"

namespace kivo {
namespace {

struct SavedUniqueIds {
  std::unordered_set<std::string> ids;
};

}  // namespace

std::string NewUniqueId() {
  const std::unordered_set<std::string>& saved = Singleton<SavedUniqueIds>().ids;
  for (;;) {
    const uint64_t high = EngineRandom().Next(), low = EngineRandom().Next();
    // The 4 marks a random GUID. Setting 0x8000 over 14 random bits keeps the fourth group between
    // 8000 and bfff, as the standard variant requires.
    std::string id = fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                                 0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
    if (!saved.contains(id) && !GameCtx().GetEntityWithUniqueId(id)) return id;
  }
}

void TakeSavedUniqueIds(const std::vector<std::string>& ids) {
  Singleton<SavedUniqueIds>().ids.insert(ids.begin(), ids.end());
}

}  // namespace kivo
