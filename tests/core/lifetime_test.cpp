/*
 * Pins down what happens when something goes away or is called again while in use: the target of a
 * Ref, a signal destroyed by its own handler, singletons between two applications, and a log
 * handler that logs.
 */
#include <gmock/gmock.h>

#include "core/error.h"
#include "core/log.h"
#include "core/signal.h"
#include "core/singleton.h"

namespace kivo {
namespace {

struct Thing : Tracked {
  int value = 0;
};

TEST(Ref, IsFalseAndThrowsOnceItsTargetIsGone) {
  auto thing = std::make_unique<Thing>();
  const Ref<Thing> ref = *thing;
  EXPECT_EQ(ref, thing.get());
  thing.reset();
  EXPECT_FALSE(ref);
  EXPECT_THAT([&] { ref->value = 1; }, testing::ThrowsMessage<Error>(testing::HasSubstr("Thing")));
}

TEST(Signal, HandlersMayChangeTheListAndDestroyTheSignal) {
  auto signal = std::make_unique<Signal<int>>();
  auto owner = std::make_unique<Thing>();
  std::string calls;
  Connection late, removed;
  // During the one call with 7 this handler adds a handler, disconnects the second, destroys the
  // owner of the third and then the signal itself. Those three stay silent, yet the last still
  // runs, which gives "a7".
  const Connection first = signal->Connect([&](int) {
    calls += 'a';
    late = signal->Connect([&](int) { calls += '!'; });
    removed.Disconnect();
    owner.reset();
    signal.reset();
  });
  removed = signal->Connect([&](int) { calls += '!'; });
  signal->Connect(*owner, [&](int) { calls += '!'; });
  const Connection last = signal->Connect([&](int n) { calls += std::to_string(n); });
  (*signal)(7);
  EXPECT_EQ(calls, "a7");
}

TEST(Singleton, StartsAfreshWithEachApplication) {
  for (int run = 0; run < 2; ++run) {
    const AppScope scope;
    // The first run leaves 1 behind, so reading 0 in the second run proves a new object.
    EXPECT_EQ(Singleton<Thing>().value++, 0);
  }
  EXPECT_THROW(Singleton<Thing>(), Error);
}

TEST(Log, AHandlerThatLogsIsNotReentered) {
  const AppScope scope;
  Singleton<LogStream>().echo = false;
  std::string seen;
  const Connection listening = Singleton<LogStream>().received.Connect([&](const LogMessage& message) {
    // A nested call would append "b" first and give "ba"; "ab" means that "b" was delivered after
    // the handler had finished with "a".
    if (message.text == "a") Log::Info("b");
    seen += message.text;
  });
  Log::Info("a");
  EXPECT_EQ(seen, "ab");
}

}  // namespace
}  // namespace kivo
