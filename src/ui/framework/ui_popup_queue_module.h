// Shows popups one after another, each when the one before has closed.
#pragma once

#include <deque>

#include "core/signal.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_properties.h"

namespace kivo {

class PopupQueue {
 public:
  PopupQueue();
  PopupQueue(PopupQueue&&) = delete;

  // An id that no popup has is skipped when its turn comes.
  void Push(std::string popupId, PropertiesUpdate propertiesUpdate = {});

 private:
  struct Data {
    std::string popupId;
    PropertiesUpdate propertiesUpdate;
  };

  void OnPopupClosed(std::string_view popupId);
  void EnqueueNext();

  std::deque<Data> popups_;
  std::string currentPopupId_;
  Connection closing_;
};

class UIPopupQueueModule final : public UIModule {
 public:
  void Initialize() override { queue_.emplace(); }
  void Destroy() override { queue_.reset(); }

  void Push(std::string popupId, PropertiesUpdate propertiesUpdate = {}) {
    queue_.value().Push(std::move(popupId), std::move(propertiesUpdate));
  }

 private:
  std::optional<PopupQueue> queue_;
};

}  // namespace kivo
