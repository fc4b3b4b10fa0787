/*
 * Checks how tutorial events are matched and in which order listeners hear them. Listeners belong
 * to a tracked owner and are registered either for one event or for any event; Record makes one
 * that notes its name, the event's type and its subject in a shared list. The order of that list
 * is what the tests compare.
 */
#include "screens/tutorial/tutorial_events.h"

#include <gmock/gmock.h>

#include "core/ref.h"
#include "core/singleton.h"

namespace kivo {
namespace {

using namespace TutorialEventDispatcher;
using testing::ElementsAre;

struct Owner : Tracked {};

class TutorialEventsTest : public testing::Test {
 protected:
  EventDispatchAction Record(std::string name) {
    return [this, name](std::string_view type, const TutorialEventData& payload) {
      heard.push_back(name + ":" + std::string(type) + std::string(payload.Subject()));
    };
  }

  AppScope scope;
  Owner first, second;
  std::vector<std::string> heard;
};

TEST_F(TutorialEventsTest, OnlyThePatternsSubjectIsAWildcard) {
  using Opened = PopupOpenedTutorialEventData;
  EXPECT_TRUE(Opened().Equals(Opened("shop")));
  EXPECT_TRUE(Opened("shop").Equals(Opened("shop")));
  EXPECT_FALSE(Opened("shop").Equals(Opened("Shop")));
  // Equals is not symmetric: a pattern without a subject accepts any subject, but a pattern with
  // one does not accept an event that lacks it.
  EXPECT_FALSE(Opened("shop").Equals(Opened()));
  EXPECT_FALSE(Opened().Equals(PopupClosedTutorialEventData()));
  EXPECT_TRUE(EmptyTutorialEventData().Equals(EmptyTutorialEventData()));
}

TEST_F(TutorialEventsTest, ListenersOfTheIdComeFirstAndTheNewestLeads) {
  AddAnyEventListener(first, Record("old"));
  AddAnyEventListener(first, Record("new"));
  TutorialEvents::EventClick.AddListener(second, Record("id"));
  TutorialEvents::EventClick.SendEvent({"/xmas"});
  EXPECT_THAT(heard, ElementsAre("id:EventClicked/xmas", "new:EventClicked/xmas", "old:EventClicked/xmas"));

  heard.clear();
  RemoveAnyEventListener(first);
  TutorialEvents::EventClick.RemoveListener(second);
  // The owner is a temporary that dies at the end of this statement, so its listener must not be
  // heard.
  AddAnyEventListener(Owner(), Record("gone"));
  TutorialEvents::EventClick.SendEvent({});
  // One removal took just the older of the two listeners that share this owner.
  EXPECT_THAT(heard, ElementsAre("new:EventClicked"));
}

TEST_F(TutorialEventsTest, AListenerMayChangeTheListAndSendAgain) {
  AddAnyEventListener(first, Record("removed"));
  // Being the newest, this listener runs first. It removes "removed" before its turn comes, and
  // itself before it sends again. "added" then hears the inner BirdWokeUp but not the outer
  // BirdSlept that was already under way.
  AddAnyEventListener(second, [&](std::string_view, const TutorialEventData&) {
    RemoveAnyEventListener(first);
    RemoveAnyEventListener(second);
    AddAnyEventListener(first, Record("added"));
    TutorialEvents::BirdWokeUp.SendEvent();
  });
  TutorialEvents::BirdSlept.SendEvent();
  EXPECT_THAT(heard, ElementsAre("added:BirdWokeUp"));
}

}  // namespace
}  // namespace kivo
