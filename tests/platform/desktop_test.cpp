/*
 * Checks how the game starts other programs, what it passes to the desktop, and how it reads the
 * battery. The process tests run real shell commands. For links and notifications, a connected
 * function receives the command line instead, so nothing opens on the screen.
 */
#include "platform/desktop.h"

#include <gmock/gmock.h>

#include <csignal>
#include <future>

#include "core/error.h"
#include "core/files.h"
#include "core/singleton.h"
#include "engine/sdl/outside_endings.h"
#include "platform/device.h"
#include "platform/notification_center.h"

namespace kivo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Process, ArgumentsArriveUntouchedAndBothStreamsAreCaptured) {
  // The 300,000 bytes of errors are more than a pipe usually holds, so the script would hang if
  // its two streams were read one after the other.
  const auto script = R"(printf %s "$1"; head -c 300000 /dev/zero >&2; exit 3)";
  const ProcessResult result = RunProcess({"sh", "-c", script, "sh", "a b; $(echo c)"});
  EXPECT_EQ(result.output, "a b; $(echo c)");
  EXPECT_EQ(result.errors.size(), 300000u);
  EXPECT_EQ(result.exitCode, 3);

  EXPECT_THROW(RunProcess({"kivo-no-such-program"}), Error);
  EXPECT_FALSE(LaunchProcess({"kivo-no-such-program"}));
}

// The game outlasts a closed output, but the programs it starts end of one as they would started from a shell.
TEST(Process, ClosedOutputEndsAStartedProgram) {
  // The order matters: ignoring a signal is passed on to started programs, and then yes would
  // complain of the closed pipe where the signal should end it.
  std::signal(SIGPIPE, SIG_DFL);  // as the game starts
  OutsideEndings::OutlastClosedOutput();
  const ProcessResult result = RunProcess({"sh", "-c", "yes | head -n 1"});
  EXPECT_EQ(result.output, "y\n");
  EXPECT_EQ(result.errors, "");  // and not "yes: standard output: Broken pipe"
}

TEST(Desktop, OpensOnlyWebLinks) {
  std::vector<CommandLine> launched;
  Desktop desktop;
  desktop.Connect([&](const CommandLine& command) { return launched.push_back(command), true; });
  // Only the last one is a web link. It stays a single argument, so no shell gets to run its $(x).
  for (const char* link :
       {"", "file:///etc/passwd", "--help", "/bin/sh", "httpx://a", "https://a\nb", "https://a.example/?q=1&r=$(x)"}) {
    desktop.OpenUrl(link);
  }
  EXPECT_THAT(launched, ElementsAre(CommandLine{"xdg-open", "https://a.example/?q=1&r=$(x)"}));
}

TEST(NotificationCenter, ShowsWhatFallsDueWithoutAnyFrame) {
  std::promise<CommandLine> shown;
  const AppScope app;
  Singleton<Desktop>().Connect([&](const CommandLine& command) { return shown.set_value(command), true; });
  NotificationCenter& center = Singleton<NotificationCenter>();
  center.RegisterChannel({.id = "reminder"});
  center.SetDefaultChannel("reminder");
  const auto schedule = [&](const char* title, double seconds) {
    LocalNotification notification{
        .title = title, .body = "Come back", .deliveryTime = DateTime::Now().AddSeconds(seconds)};
    center.Schedule(notification);
  };

  // About a thousand years, which is more nanoseconds than 64 bits can count. It is scheduled
  // first, so the nearer one has to overtake it.
  schedule("In a thousand years", 3.2e10);
  schedule("-Soon", 1);
  auto command = shown.get_future();
  ASSERT_EQ(command.wait_for(20s), std::future_status::ready);
  // The title begins with a hyphen, and without the "--" it would be read as an option.
  EXPECT_THAT(command.get(), ElementsAre("notify-send", "--", "-Soon", "Come back"));
  EXPECT_THAT(center.Displayed(), ElementsAre(testing::Field(&LocalNotification::title, "-Soon")));
  EXPECT_EQ(center.Scheduled().size(), 1u);
}

TEST(Device, ReadsTheComputersBatteryAndNotTheMouses) {
  const TemporaryFolder sysfs;
  EXPECT_EQ(ReadDeviceInfo(sysfs.Path()).batteryLevel, -1);
  // The scope "Device" marks the battery of an attached device, whose 5 percent must not be taken
  // for the computer's 50.
  const std::pair<const char*, const char*> files[] = {{"BAT0/type", "Battery\n"},        {"BAT0/capacity", "50\n"},
                                                       {"BAT0/status", "Not charging\n"}, {"mouse/type", "Battery\n"},
                                                       {"mouse/scope", "Device\n"},       {"mouse/capacity", "5\n"}};
  for (const auto& [name, content] : files) WriteFile(sysfs.Path() / "class/power_supply" / name, content);
  const DeviceInfo info = ReadDeviceInfo(sysfs.Path());
  EXPECT_EQ(info.batteryLevel, 0.5f);
  EXPECT_EQ(info.batteryStatus, "NotCharging");
}

}  // namespace
}  // namespace kivo
