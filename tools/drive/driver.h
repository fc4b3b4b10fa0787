// Runs the real application without a window, on a simulated clock, and plays it through real pointer events.
// Whatever cannot be done throws, and so does any step during which the game logs an error.
#pragma once

#include <functional>
#include <memory>

#include "core/files.h"
#include "engine/object/engine.h"

namespace kivo {

class Object;

struct DriverOptions {
  std::filesystem::path dataFolder;                 // a fresh temporary one when empty
  std::filesystem::path assets;                     // the game's own when empty
  std::vector<std::filesystem::path> assetPatches;  // folders whose files hide those of `assets`
  uint64_t seed = 1;
  DateTime now = DateTime::FromCivil({2026, 3, 1, 9});
  Vec2i size{540, 960};
};

enum class Tutorial { Off, On };

class Driver : public Tracked {
 public:
  static constexpr float kFrame = 1.f / 60;

  explicit Driver(DriverOptions options = {});
  ~Driver();

  // Accepts the consent if it is asked for, and waits until the board can be played.
  void Start(Tutorial tutorial = Tutorial::Off);
  void Quit();  // in the normal way, with its save
  void Launch();
  void Restart(double secondsLater = 0);
  void Away(double seconds);
  bool IsRunning() const { return engine_ != nullptr; }

  void Frames(int count = 1);
  void Wait(double seconds) { Frames(RoundToInt(seconds / kFrame)); }
  void WaitUntil(std::string_view what, const std::function<bool()>& holds, double atMostSeconds = 10);
  double SecondsPlayed() const { return static_cast<double>(framesPlayed_) * kFrame; }  // without absences

  // Points are fractions of the screen from its top left.
  void Tap(std::string_view name);
  void TapText(std::string_view text);
  void TapAt(Vec2 point);
  void Swipe(Vec2 from, Vec2 to, double seconds = 0.3);
  static Vec2 FromPixels(Vec2 screenPoint);
  static Vec2 FromWorld(Vec2 worldPoint);

  std::string Console(const std::string& line);  // gives what the command printed
  bool ShowsText(std::string_view text) const;
  std::string TopPopup() const { return popups_.empty() ? "" : popups_.back(); }
  void Shot(const std::filesystem::path& file);

  // For tests that provoke errors: they are then only collected.
  void TolerateErrors() { tolerant_ = true; }
  // An error that contains this text is expected: it is not collected.
  void AllowError(std::string text) { allowedErrors_.push_back(std::move(text)); }
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  Engine& GetEngine() const;
  const std::filesystem::path& DataFolder() const { return options_.dataFolder; }

 private:
  void Watch();
  void WaitForGame();
  void TapOneOf(const std::vector<Object*>& candidates, std::string_view what);
  void ThrowIfErrors();

  TemporaryFolder temporary_;
  DriverOptions options_;
  std::vector<std::string> errors_;
  std::vector<std::string> allowedErrors_;
  std::vector<std::string> popups_;
  bool tolerant_ = false;
  int64_t framesPlayed_ = 0;
  std::unique_ptr<Engine> engine_;
};

}  // namespace kivo
