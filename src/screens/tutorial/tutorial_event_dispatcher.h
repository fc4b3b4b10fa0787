// Hands each tutorial event to the listeners of its id and then to the listeners of every event, newest first.
//
// A listener may add or remove listeners and send further events: one added during a dispatch waits for the next, and
// one removed is not called again. Dispatch does not allocate. An exception ends it and reaches the sender.
// A listener lasts until its owner is gone or removes it. Main thread only.
#pragma once

#include <functional>
#include <string_view>

namespace kivo {

class Tracked;
class TutorialEventData;

namespace TutorialEventDispatcher {

using EventDispatchAction = std::function<void(std::string_view type, const TutorialEventData& payload)>;

void AddEventListener(std::string_view type, const Tracked& owner, EventDispatchAction callback);
void AddAnyEventListener(const Tracked& owner, EventDispatchAction callback);

// Each call removes the owner's oldest such listener.
void RemoveEventListener(std::string_view type, const Tracked& owner);
void RemoveAnyEventListener(const Tracked& owner);

void DispatchEvent(std::string_view type, const TutorialEventData& payload);

}  // namespace TutorialEventDispatcher
}  // namespace kivo
