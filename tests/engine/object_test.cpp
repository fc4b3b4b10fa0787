/*
 * Checks the life of objects: the order of component callbacks, routines, destruction, and
 * positions under a parent. Probes and routines write short words into one shared log, and a test
 * compares the whole string, so a missing, extra or misplaced call shows up. Frames and Play drive
 * the engine between the steps.
 */
#include "engine/object/rect_transform.h"
#include "engine/object/time.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes each callback in the log under its name, and runs `reaction` inside the callback that
// `trigger` names, so a test can interfere at exactly that point.
struct Probe : Component {
  Probe(std::string& log, std::string name) : log(log), name(std::move(name)) {}
  void Note(const std::string& event) {
    // Noted before the reaction, so that whatever the reaction sets off comes after its cause in
    // the log.
    log += name + event + " ";
    if (event == trigger) reaction();
  }
  void OnAwake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnUpdate() override { Note("Update"); }
  void OnLateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnQuit() override { Note("Quit"); }

  std::string& log;
  std::string name;
  std::string trigger;
  std::function<void()> reaction;
};

// A base class of its own, named before EngineTest, so the log is built first and destroyed last.
// Probes that write while EngineTest is torn down still find a living string.
struct Journal {
  std::string log;
};

class ObjectTest : protected Journal, public EngineTest {
 protected:
  // Empties the log too, so the next comparison sees only what came after.
  std::string Take() { return std::exchange(log, ""); }

  // The part up to the first co_await runs inside StartRoutine, which is why "0 " appears before
  // any frame.
  Routine Steps(Wait first, Wait second) {
    log += "0 ";
    co_await first;
    log += "1 ";
    co_await second;
    log += "2 ";
  }
  Routine Failing() {
    co_await NextFrame();
    throw Error("broken");
  }
  Routine Outer() {
    co_await Steps(NextFrame(), NextFrame());
    co_await Failing();
    log += "unreachable";
  }

  Object& object = Object::Create("Object");
};

TEST_F(ObjectTest, CallbacksComeInOrder) {
  Probe& probe = object.Add<Probe>(log, "");
  probe.StartRoutine(Steps(NextFrame(), EndOfFrame()));
  EXPECT_EQ(Take(), "Awake Enable 0 ");
  const Ref<Probe> ref = probe;
  // Destroy only marks the object. It lives through one more full frame, in which NextFrame
  // resumes after Update and EndOfFrame after LateUpdate, and only then come Disable and Destroy.
  object.Destroy();
  EXPECT_TRUE(ref);
  Frames();
  EXPECT_EQ(Take(), "Start Update 1 Late 2 Disable Destroy ");
  EXPECT_FALSE(ref);
}

TEST_F(ObjectTest, AComponentMayDeactivateOrDestroyItselfInItsCallbacks) {
  object.SetActive(false);
  Probe& shy = object.Add<Probe>(log, "a");
  Object::Create("Child", &object).Add<Probe>(log, "b");
  shy.trigger = "Enable";
  // With the object switched off inside a's Enable, b is awake but was never enabled, so it gets
  // neither Enable nor Disable.
  shy.reaction = [&] { object.SetActive(false); };
  object.SetActive(true);
  EXPECT_EQ(Take(), "aAwake bAwake aEnable aDisable ");

  shy.trigger = "Update";
  // Destruction in the middle of the update pass must keep b from being updated, though b has
  // already started.
  shy.reaction = [&] { object.DestroyNow(); };
  object.SetActive(true);
  Frames(2);
  EXPECT_EQ(Take(), "aEnable bEnable aStart bStart aUpdate aDisable bDisable aDestroy bDestroy ");
}

TEST_F(ObjectTest, AnExceptionEndsOnlyItsCallback) {
  Probe& faulty = object.Add<Probe>(log, "a");
  faulty.trigger = "Update";
  faulty.reaction = [] { throw Error("broken"); };
  object.Add<Probe>(log, "b");
  Frames();
  // The component that threw is not switched off: it still gets its LateUpdate.
  EXPECT_THAT(log, HasSubstr("aUpdate bUpdate aLate"));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken in Probe::OnUpdate of Object"));
}

TEST_F(ObjectTest, QuittingDestroysTheYoungestFirstWhileTheOthersStillLive) {
  const Ref<Probe> services = object.Add<Probe>(log, "a");
  Probe& game = Object::Create("Game").Add<Probe>(log, "b");
  game.trigger = "Destroy";
  // Everything is disabled before anything is destroyed, and b, the younger, goes first, so its
  // Destroy can still use a.
  game.reaction = [&] { services->Note("Save"); };
  Take();
  engine.ShutDown();
  EXPECT_EQ(Take(), "aQuit bQuit bDisable aDisable bDestroy aSave aDestroy ");
}

TEST_F(ObjectTest, RoutinesFollowTheirClockAndDieWithTheirObject) {
  Component& host = object.Add<Component>();
  Time::SetScale(0);
  // At time scale 0 the real half second passes, but the scaled 0.1 never does, so the routine
  // stays waiting after "1 ".
  const RoutineHandle routine = host.StartRoutine(Steps(RealSeconds(0.5f), Seconds(0.1f)));
  Play(0.45f);
  EXPECT_EQ(log, "0 ");
  Play(2);
  EXPECT_EQ(log, "0 1 ");
  EXPECT_TRUE(routine.IsRunning());
  // Deactivation ends the routine for good; neither activating the object again nor restoring the
  // time scale brings it back.
  object.SetActive(false);
  object.SetActive(true);
  Time::SetScale(1);
  Play(1);
  EXPECT_EQ(log, "0 1 ");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(ObjectTest, NestedRoutinesRunInPlaceAndPassOnTheirExceptions) {
  object.Add<Component>().StartRoutine(Outer());
  Frames(4);
  EXPECT_EQ(log, "0 1 2 ");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(ObjectTest, AMethodRoutineEndsWithItsObjectOrWhenItStopsItself) {
  // Deriving from Tracked is what ends a method's routine together with the object it belongs to;
  // otherwise Count would run on with a dangling `this`.
  struct Counter : Tracked {
    Routine Count(int* total, RoutineHandle* stopAtThree) {
      for (;; co_await NextFrame()) {
        // Stops the routine from within its own body: the call returns, and the routine is not
        // resumed after its next co_await.
        if (++*total == 3 && stopAtThree) stopAtThree->Stop();
      }
    }
  };
  Component& host = object.Add<Component>();
  int orphaned = 0, stopped = 0;
  Counter lasting;
  auto brief = std::make_unique<Counter>();
  host.StartRoutine(brief->Count(&orphaned, nullptr));
  // The handle is assigned only when StartRoutine returns, after the first count. That is early
  // enough, as it is read at the third.
  RoutineHandle handle = host.StartRoutine(lasting.Count(&stopped, &handle));
  // Dies before the first frame, so only the count made at the start remains.
  brief.reset();
  Frames(5);
  EXPECT_EQ(orphaned, 1);
  EXPECT_EQ(stopped, 3);
}

TEST_F(ObjectTest, ReparentingCanKeepThePlaceInTheWorld) {
  Object& mirrored = Make(R"({ "at": [4, 0, 1], "scale": [-2, 2, 0] })");
  object.SetPosition(Vec3(1, 3, 5));
  object.SetParent(&mirrored, Keep::World);
  EXPECT_EQ(object.Position(), Vec3(1, 3, 5));
  // x = (1 - 4) / -2 = 1.5 and y = 3 / 2 = 1.5. The z scale of 0 is left out of the reckoning, so
  // z = 5 - 1 = 4 without a division.
  EXPECT_EQ(object.LocalPosition(), Vec3(1.5, 1.5, 4));
  EXPECT_EQ(object.Scale(), Vec2(1, 1));
  mirrored.SetLocalPosition(Vec2(5, 0));
  // The local position stays when the parent moves: 5 + 1.5 * -2 = 2.
  EXPECT_EQ(object.Position().x, 2);
  // The object is now a child of `mirrored`, so this would close a cycle.
  EXPECT_THROW(mirrored.SetParent(&object), Error);
}

TEST_F(ObjectTest, RectanglesFollowTheirParent) {
  Object& panel = Make(R"({ "size": [200, 100], "children": [
      { "name": "Bar", "anchor": "fill-top", "margin": [10, 0, 30, 0], "size": [0, 20], "at": [0, -10] } ] })");
  panel.Rectangle().SetSize({400, 300});
  // The parent reaches from -200 to 200 and up to 150. The margins give -200 + 10 and 200 - 30,
  // and the bar, 20 high, has its centre 10 below the top edge.
  EXPECT_EQ(panel.Child(0).Rectangle().WorldRect(), (Rect{{-190, 130}, {170, 150}}));
}

}  // namespace
}  // namespace kivo
