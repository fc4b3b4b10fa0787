/*
 * Steps an EngineHostService through frames and checks the order in which services, update
 * listeners, delayed calls and log lines come. The callbacks append marks to one shared string, so
 * a single comparison covers both what ran and when.
 */
#include "engine/object/time.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/service_locator.h"
#include "frame/util/dbg.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ServicesTest : public EngineTest {
 protected:
  EngineHostService host;
  std::string trace;
};

// The letter makes each instance a class of its own, so that several can be registered side by
// side. One that is not prompt stays uninitialized until Finish is called, and throws when
// destroyed.
template <char Name>
struct Traced : AbstractService {
  Traced(std::string& trace, bool isPrompt) : trace(trace), isPrompt(isPrompt) {}
  void OnInit() override {
    trace += {'+', Name};
    if (isPrompt) Finish();
  }
  void OnDestroy() override {
    trace += {'-', Name};
    if (!isPrompt) throw Error("stubborn");
  }
  // The qualified call goes past the override, which would add its mark a second time.
  void Finish() { AbstractService::OnInit(); }

  std::string& trace;
  bool isPrompt;
};

TEST_F(ServicesTest, TheLocatorWaitsForEachServiceAndDestroysAllInReverse) {
  ServiceLocator locator;
  locator.RegisterService<IService>(std::make_unique<Traced<'a'>>(trace, true));
  auto& slow = locator.RegisterService<Traced<'b'>>(std::make_unique<Traced<'b'>>(trace, false));
  locator.RegisterService<Traced<'c'>>(std::make_unique<Traced<'c'>>(trace, true));
  locator.OnInitialized.Connect(host, [&] { trace += '!'; });
  EXPECT_THROW(locator.RegisterService<IService>(std::make_unique<Traced<'d'>>(trace, true)), Error);
  // Lookup goes by the type given at registration: 'a' was registered as IService, so its own
  // class finds nothing.
  EXPECT_EQ(locator.FindService<Traced<'a'>>(), nullptr);

  host.AttachRoutine(locator.Initialize());
  Frames(3);
  // 'c' is not started while 'b' is unfinished, however many frames pass.
  EXPECT_EQ(trace, "+a+b");
  slow.Finish();
  Frames();
  locator.Destroy();
  EXPECT_EQ(trace, "+a+b+c!-c-b-a");
  // The throw from 'b' is logged and does not keep 'a' from being destroyed.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stubborn")));
  EXPECT_THAT([&] { locator.GetService<IService>(); }, ThrowsMessage<Error>("No service is registered as IService"));
}

struct Juggler : Tracked {
  Juggler(IEngineHostService& host, std::string& trace) : host(host), trace(trace) {}
  void Swap() {
    trace += 's';
    host.RemoveUpdateListener({this, &Juggler::Swap});
    host.RemoveUpdateListener({this, &Juggler::Old});
    host.AddUpdateListener({this, &Juggler::New});
  }
  void Old() { trace += 'o'; }
  void New() { trace += 'n'; }

  IEngineHostService& host;
  std::string& trace;
};

TEST_F(ServicesTest, ADispatchCallsThoseListedAtItsStartOnceEach) {
  {
    Juggler juggler(host, trace);
    // Old is added twice but called once a frame. It is still called in the frame in which Swap
    // removes it, and New waits for the next: "so", then "n".
    for (const auto method : {&Juggler::Swap, &Juggler::Old, &Juggler::Old}) host.AddUpdateListener({&juggler, method});
    Frames();
    EXPECT_EQ(trace, "so");
    Frames();
  }
  // The juggler is gone without having removed New, and its listener is no longer called.
  Frames();
  EXPECT_EQ(trace, "son");
}

TEST_F(ServicesTest, DelayedCallsComeInTheirFrames) {
  const auto note = [&](char name) {
    return [this, name] { trace += fmt::format("{}{} ", name, Time::FrameCount()); };
  };
  // From within frame 1, as the game would.
  host.DelayedCall(0, [&] {
    // Zero seconds means the next frame, whereas zero frames means at once, before the "| " below.
    // One frame still falls within frame 1, and 2.5 frames end in frame 3.
    host.DelayedCall(0, note('t'));
    host.DelayedCallByFrame(2.5f, note('c'));
    host.DelayedCallByFrame(1, note('b'));
    host.DelayedCallByFrame(0, note('a'));
    trace += "| ";
    // Destroyed when this callback returns, which cancels the call tied to it: no 'x' appears.
    const Juggler shortLived(host, trace);
    host.DelayedCall(shortLived, 0, note('x'));
  });
  Frames(5);
  EXPECT_EQ(trace, "a1 | b1 t2 c3 ");
}

// A template, a vector as result and a lambda all clutter the function's full name, from which the
// log line must still show plain "Barn".
template <class T>
struct Barn {
  static std::vector<T> Burn(int) {
    [] { Dbg::LogError("fire"); }();
    Dbg::Log("smoke", "FF0000");
    return {};
  }
};

TEST_F(ServicesTest, LogLinesNameTheFrameAndTheCallingClass) {
  Singleton<LogStream>().received.Connect(host, [&](const LogMessage& message) { trace += message.text + '\n'; });
  Frames(2);
  Barn<int>::Burn(0);
  // Until this is set, Log writes nothing while LogError does, so the first Burn leaves one line
  // and the second leaves two.
  Dbg::SetLoggable(true);
  Barn<int>::Burn(0);
  EXPECT_EQ(trace, "[2] [Barn]fire\n[2] [Barn]fire\n<color=#FF0000>[2] [Barn]smoke</color>\n");
  EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace kivo
