/*
 * Keeps one listener list for each event id and one for all events, in a singleton that is made
 * when the first listener is added. Adding swaps in a new list, while removing empties the owner
 * inside an entry that old and new lists share, so a running dispatch notices it. Emptied and
 * ownerless entries stay until the next Add to the same list sweeps them out.
 */
#include "screens/tutorial/tutorial_event_dispatcher.h"

#include <memory>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "core/ref.h"
#include "core/singleton.h"

namespace kivo::TutorialEventDispatcher {
namespace {

// Adding replaces the list rather than changing it, so a dispatch takes its snapshot by copying one pointer.
class ListenerList {
 public:
  void Add(const Tracked& owner, EventDispatchAction callback) {
    // Calling an empty std::function throws, so one is not let into the list.
    if (!callback) return;
    // This copies pointers, not entries, which is what lets Remove reach listeners in a snapshot
    // taken earlier.
    List grown = *listeners_;
    std::erase_if(grown, [](const auto& listener) { return !listener->owner.IsAlive(); });
    grown.push_back(std::make_shared<EventListenerData>(owner.Lifetime(), std::move(callback)));
    listeners_ = std::make_shared<List>(std::move(grown));
  }

  void Remove(const Tracked& owner) {
    for (const auto& listener : *listeners_) {
      if (listener->owner != owner.Lifetime()) continue;
      // The callback is kept, so a listener that removes itself does not destroy the function it
      // is running in. The emptied entry no longer matches, so a second call finds the owner's
      // next one.
      listener->owner = {};
      return;
    }
  }

  void Dispatch(std::string_view type, const TutorialEventData& payload) const {
    // The local pointer keeps this list alive if a callback adds a listener and listeners_ is
    // replaced. No member is read after this line.
    const std::shared_ptr<const List> snapshot = listeners_;
    for (auto it = snapshot->rbegin(); it != snapshot->rend(); ++it) {
      // Tested right before the call, because an earlier callback may have removed this listener
      // or destroyed its owner.
      if ((*it)->owner.IsAlive()) (*it)->callback(type, payload);
    }
  }

 private:
  struct EventListenerData {
    Life owner;  // emptied on removal
    EventDispatchAction callback;
  };
  using List = std::vector<std::shared_ptr<EventListenerData>>;

  std::shared_ptr<const List> listeners_ = std::make_shared<List>();
};

struct Listeners {
  OrderedMap<std::string, ListenerList> byType;
  ListenerList any;
};

}  // namespace

void AddEventListener(std::string_view type, const Tracked& owner, EventDispatchAction callback) {
  if (!type.empty()) Singleton<Listeners>().byType[type].Add(owner, std::move(callback));
}

void AddAnyEventListener(const Tracked& owner, EventDispatchAction callback) {
  Singleton<Listeners>().any.Add(owner, std::move(callback));
}

void RemoveEventListener(std::string_view type, const Tracked& owner) {
  Listeners* const listeners = FindSingleton<Listeners>();
  // An id without a list, or no registry at all, makes this a no-op.
  if (ListenerList* list = listeners ? listeners->byType.Find(type) : nullptr) list->Remove(owner);
}

void RemoveAnyEventListener(const Tracked& owner) {
  if (Listeners* listeners = FindSingleton<Listeners>()) listeners->any.Remove(owner);
}

void DispatchEvent(std::string_view type, const TutorialEventData& payload) {
  const Listeners* const listeners = FindSingleton<Listeners>();
  if (!listeners) return;
  if (const ListenerList* list = listeners->byType.Find(type)) list->Dispatch(type, payload);
  listeners->any.Dispatch(type, payload);
}

}  // namespace kivo::TutorialEventDispatcher
