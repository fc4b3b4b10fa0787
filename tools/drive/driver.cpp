/*
 * Owns the Engine and moves it on frame by frame, turning taps and swipes into finger events with
 * frames between them. Launch builds the engine and starts the game, Start then brings it to the
 * board, and after Quit there is no engine until Launch or Restart. Watch collects logged errors
 * and open popups along the way; ThrowIfErrors raises the errors once control is back in the
 * driver. Lookups by name or text go through Sight, which gives pixels, and FromPixels turns these
 * into the fractions that TapAt takes.
 */
#include "drive/driver.h"

#include "app/assets.h"
#include "app/launch.h"
#include "core/log.h"
#include "devtools/console/kivo_console.h"
#include "drive/sight.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/input/raycast.h"
#include "engine/object/screen.h"
#include "platform/preferences.h"
#include "ui/framework/ui_popup_layer.h"

namespace kivo {
namespace {

constexpr int64_t kFinger = 0;
constexpr double kSettleSeconds = 1;  // for the splash screen to fade and the panels to come in

// Fractions count down from the top, pixels up from the bottom. On a screen of 540 by 960, (0.25,
// 0.1) becomes (135, 864).
Vec2 ToPixels(Vec2 point) { return Vec2(point.x, 1 - point.y) * Singleton<Screen>().Size(); }

bool GameObjectExists() { return std::ranges::count(Object::Roots(), "_Game", &Object::Name) > 0; }

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  // Stored in the options, so that a later Launch finds the save of the earlier one.
  if (options_.dataFolder.empty()) options_.dataFolder = temporary_.Path();
  std::filesystem::create_directories(options_.dataFolder);
  Launch();
}

Driver::~Driver() = default;

void Driver::Launch() {
  // Found before the braces: GCC 12 destroys twice the members made before an initializer that throws.
  std::vector<std::filesystem::path> roots = options_.assetPatches;
  // Added behind the patches, whose files have to be found first to hide these.
  for (auto& root : AssetRoots(options_.assets)) roots.push_back(std::move(root));
  // The seed grows with each launch: starting from 1, the first restart runs with 2. Sessions
  // differ, yet the whole run can be repeated.
  EngineOptions options{.assetRoots = std::move(roots), .screenSize = options_.size, .seed = options_.seed++};
  options.app.dataPath = options_.dataFolder;
  options.app.developerTools = true;
  options.simulatedNow = options_.now;
  engine_ = std::make_unique<Engine>(options);
  // Has to stand before LaunchGame, or errors logged during the start would go unnoticed.
  Watch();
  LaunchGame();
  ThrowIfErrors();  // such as a save that cannot be opened
}

void Driver::Watch() {
  // Only records the error. Throwing here would unwind through whatever game code is logging.
  Singleton<LogStream>().received.Connect(*this, [this](const LogMessage& message) {
    const auto allowed = [&](const std::string& text) { return message.text.find(text) != std::string::npos; };
    if (message.level >= LogLevel::Error && std::ranges::none_of(allowedErrors_, allowed))
      errors_.push_back(message.text);
  });
  popups_.clear();
  UIPopupLayer::OnPopupClose().Connect(*this,
                                       [this](const PopupEventArgs& popup) { std::erase(popups_, popup.popupId); });
  UIPopupLayer::OnPopupOpen().Connect(*this, [this](const PopupEventArgs& popup) {
    // A popup that opens again moves to the end instead of being listed twice: with A and B open,
    // another A gives B, A, and TopPopup is A.
    std::erase(popups_, popup.popupId);
    popups_.push_back(popup.popupId);
  });
}

Engine& Driver::GetEngine() const {
  if (!engine_) throw Error("The game is not running");
  return *engine_;
}

void Driver::Start(Tutorial tutorial) {
  // Set before WaitForGame plays the first frames, so that the game can find it when it reads it.
  Singleton<Preferences>().SetInt("tutorial_disabled", tutorial == Tutorial::Off);
  WaitForGame();
}

void Driver::WaitForGame() {
  WaitUntil("the game", [this] {
    const std::vector<Object*> consent = Sight::WithText("Accept");
    // TapText throws when no such text can be touched, so the condition asks first and tries again
    // a frame later.
    if (std::ranges::any_of(consent, [](const Object* text) { return Sight::TouchPoint(*text).has_value(); }))
      TapText("Accept");
    return GameObjectExists();
  });
  Wait(kSettleSeconds);
}

void Driver::Quit() {
  if (!engine_) return;
  engine_->ShutDown();
  // Read after the shutdown and while the engine still exists, so that the next launch goes on
  // from the game's own time.
  options_.now = DateTime::UtcNow();
  // Released before the errors are raised, so the driver counts as not running even when Quit
  // throws.
  engine_.reset();
  ThrowIfErrors();
}

void Driver::Restart(double secondsLater) {
  // Has to be asked before Quit, which takes the engine away. A game that had not reached the
  // board is only launched again.
  const bool wasPlaying = engine_ && GameObjectExists();
  Quit();
  options_.now = options_.now.AddSeconds(secondsLater);
  Launch();
  if (wasPlaying) WaitForGame();
}

void Driver::Away(double seconds) {
  GetEngine().SetFocused(false);
  engine_->SetPaused(true);
  // The clock jumps between pause and resume, so the game meets the gap as an absence and not as
  // one very long frame.
  Singleton<WallClock>().simulated = DateTime::UtcNow().AddSeconds(seconds);
  engine_->SetPaused(false);
  engine_->SetFocused(true);
  Frames();
}

void Driver::Frames(int count) {
  // Stops early once the game wants to quit, so fewer frames than asked for may be played. Without
  // an engine GetEngine throws.
  for (int i = 0; i < count && !GetEngine().IsQuitRequested(); ++i) {
    engine_->Step(kFrame);
    ++framesPlayed_;
    ThrowIfErrors();
  }
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& holds, double atMostSeconds) {
  // The condition is asked before a frame is played, so one that already holds costs no time. The
  // default of 10 s allows 600 frames. The check for quitting gives the true reason, since Frames
  // would then do nothing.
  for (int left = RoundToInt(atMostSeconds / kFrame); !holds(); --left, Frames()) {
    if (GetEngine().IsQuitRequested()) throw Error("The game ended while waiting for {}", what);
    if (left <= 0) throw Error("Waited {} s in vain for {}", atMostSeconds, what);
  }
}

void Driver::Tap(std::string_view name) { TapOneOf(Sight::Named(name), fmt::format("'{}'", name)); }
void Driver::TapText(std::string_view text) { TapOneOf(Sight::WithText(text), fmt::format("The text \"{}\"", text)); }

void Driver::TapOneOf(const std::vector<Object*>& candidates, std::string_view what) {
  if (candidates.empty()) throw Error("{} is not on the screen", what);
  for (const Object* candidate : candidates) {
    if (const std::optional<Vec2> point = Sight::TouchPoint(*candidate)) return TapAt(FromPixels(*point));
  }
  // Reached only when no candidate can be touched; the message names what lies over the middle of
  // the first one.
  const Object* const cover = Raycast(Sight::ShownRect(*candidates.front()).Center());
  throw Error("{} cannot be touched{}", what, cover ? ": it is covered by " + cover->Path() : "");
}

// Takes four frames: one with the finger down, two moves on the spot and one after it is lifted.
void Driver::TapAt(Vec2 point) { Swipe(point, point, 2 * kFrame); }

void Driver::Swipe(Vec2 from, Vec2 to, double seconds) {
  Singleton<Input>().FingerDown(kFinger, ToPixels(from));
  Frames();
  // At least one move, however short the time. The default 0.3 s gives 18 moves, the last of them
  // exactly at `to`.
  const int steps = std::max(1, RoundToInt(seconds / kFrame));
  for (int step = 1; step <= steps; ++step) {
    Singleton<Input>().FingerMove(kFinger, ToPixels(Lerp(from, to, static_cast<float>(step) / steps)));
    Frames();
  }
  Singleton<Input>().FingerUp(kFinger, ToPixels(to));
  Frames();
}

Vec2 Driver::FromPixels(Vec2 screenPoint) {
  const Vec2 fraction = screenPoint / Singleton<Screen>().Size();
  return {fraction.x, 1 - fraction.y};
}

Vec2 Driver::FromWorld(Vec2 worldPoint) {
  const Rect view = Camera::ViewOf(Camera::Main());
  // The share of the camera's view becomes the same share of the screen: x = 0 in a view from -5
  // to 5 is pixel 270 of 540.
  return FromPixels((worldPoint - view.min) / view.Size() * Singleton<Screen>().Size());
}

std::string Driver::Console(const std::string& line) {
  ConsoleResult result = KivoConsole::Instance().Execute(line);
  if (result.Failed()) throw Error("The console refused '{}': {}", line, result.error);
  Frames();
  return std::move(result.output);
}

bool Driver::ShowsText(std::string_view text) const { return !Sight::WithText(text).empty(); }

void Driver::Shot(const std::filesystem::path& file) {
  SaveScreenshot(file);
  ThrowIfErrors();
}

void Driver::ThrowIfErrors() {
  // TakeErrors empties the list, so of several errors in one frame the first is reported and the
  // others are dropped with it.
  if (!tolerant_ && !errors_.empty()) throw Error("The game logged an error: {}", TakeErrors().front());
}

}  // namespace kivo
