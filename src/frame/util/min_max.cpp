/*
 * Names both bounds for the class description and draws between them with the engine's generator.
 */
#include "frame/util/min_max.h"

#include "core/class.h"
#include "engine/object/random.h"

namespace kivo {

void MinMax::Describe(Class<MinMax>& c) {
  c.Field("min", &MinMax::min);
  c.Field("max", &MinMax::max);
}

float MinMax::GetRandom() const { return EngineRandom().Range(min, max); }

}  // namespace kivo
