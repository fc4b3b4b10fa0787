#include "board/game/unique_id.h"

#include "engine/object/random.h"
#include "entities/contexts.h"

namespace kivo {

std::string NewUniqueId() {
  for (;;) {
    const uint64_t high = EngineRandom().Next(), low = EngineRandom().Next();
    std::string id = fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                                 0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
    if (!GameCtx().GetEntityWithUniqueId(id)) return id;
  }
}

}  // namespace kivo
