/*
 * Hangs the six listeners on one entity of its own, so that releasing it ends them all.
 */
#include "board/boosters/booster_watcher.h"

namespace kivo {

void BoosterWatcher::Initialize(const Value&) {
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnySeedRainListener(this);
  metaListener_->AddAnyLuckySeedListener(this);
  metaListener_->AddAnyRichPlantsListener(this);
  metaListener_->AddAnyDoubleSeedListener(this);
  metaListener_->AddAnyPlayerLevelListener(this);
  metaListener_->AddAnyWorldListener(this);
  // Runs the derived class's code, which must therefore have its own fields ready before it calls
  // this Initialize.
  UpdateAll();
}

}  // namespace kivo
