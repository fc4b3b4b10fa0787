// The tutorial's place among the game's handlers. It only takes the contexts: the flows themselves are data, and
// TutorialService runs them.
#pragma once

#include "entities/contexts.h"
#include "frame/services/service.h"

namespace kivo {

class TutorialHandlerService final : public AbstractService {
 public:
  void OnInit() override {
    metaContext_ = &MetaCtx();
    configContext_ = &ConfigCtx();
    AbstractService::OnInit();
  }

 private:
  MetaContext* metaContext_ = nullptr;
  ConfigContext* configContext_ = nullptr;
};

}  // namespace kivo
