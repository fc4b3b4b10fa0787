// What a tutorial event carries. A flow holds a payload of the same class as the pattern that it waits for.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace kivo {

class TutorialEventData {
 public:
  virtual ~TutorialEventData() = default;

  // Asked of the pattern. One without a subject matches every payload of its class.
  bool Equals(const TutorialEventData& sent) const {
    return typeid(*this) == typeid(sent) && (Subject().empty() || Subject() == sent.Subject());
  }

  // The id of the popup, button or in-game event that this is about.
  virtual std::string_view Subject() const = 0;
};

struct EmptyTutorialEventData final : TutorialEventData {
  std::string_view Subject() const override { return {}; }
};

struct PopupOpenedTutorialEventData final : TutorialEventData {
  PopupOpenedTutorialEventData(std::string popupId = {}) : popupId(std::move(popupId)) {}
  std::string_view Subject() const override { return popupId; }
  std::string popupId;
};

struct PopupClosedTutorialEventData final : TutorialEventData {
  PopupClosedTutorialEventData(std::string popupId = {}) : popupId(std::move(popupId)) {}
  std::string_view Subject() const override { return popupId; }
  std::string popupId;
};

struct NextButtonClickedTutorialEventData final : TutorialEventData {
  NextButtonClickedTutorialEventData(std::string id = {}) : id(std::move(id)) {}
  std::string_view Subject() const override { return id; }
  std::string id;
};

struct EventTeasedTutorialEventData final : TutorialEventData {
  EventTeasedTutorialEventData(std::string eventId = {}) : eventId(std::move(eventId)) {}
  std::string_view Subject() const override { return eventId; }
  std::string eventId;
};

struct EventClickedTutorialEventData final : TutorialEventData {
  EventClickedTutorialEventData(std::string eventId = {}) : eventId(std::move(eventId)) {}
  std::string_view Subject() const override { return eventId; }
  std::string eventId;
};

}  // namespace kivo
