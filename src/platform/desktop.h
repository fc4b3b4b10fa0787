// What the game asks of the player's desktop: a browser for links, and notices outside the window.
#pragma once

#include <functional>
#include <string>

#include "platform/process.h"

namespace kivo {

// Does nothing until it is connected, so a game without a window never opens a browser. One per application.
class Desktop {
 public:
  using Launcher = std::function<bool(const CommandLine&)>;

  // The launcher may be called from any thread.
  void Connect(Launcher launcher = LaunchProcess) { launcher_ = std::move(launcher); }
  bool IsConnected() const { return launcher_ != nullptr; }

  // Opens an http or https link. Anything else is refused, since the desktop would run or open it just as readily.
  bool OpenUrl(const std::string& url) const;

  // False where the desktop has no way to show one.
  bool ShowNotice(const std::string& title, const std::string& body) const;

 private:
  Launcher launcher_;
};

// Opens the link in the player's browser. An empty link does nothing.
void OpenUrl(const std::string& url);

}  // namespace kivo
