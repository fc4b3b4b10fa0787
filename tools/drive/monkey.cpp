/*
 * Plays the game with random moves for a given number of played seconds. RunMonkey lets a Monkey
 * move again and again; each move ends with a short random wait and the checks for a game in
 * progress, and the thorough checks follow at the end. An error on the way is thrown again with
 * the latest moves attached.
 */
#include "drive/monkey.h"

#include <cmath>
#include <deque>

#include "drive/checks.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/object/random.h"

namespace kivo {
namespace {

constexpr size_t kMovesRemembered = 12;
constexpr double kLongestBlockSeconds = 30;

class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), random_(EngineRandom().Next()) {}

  void Move() {
    // Out of 200: 130 button taps, 20 of them double, then 20 taps anywhere, 45 swipes, 4 absences
    // and 1 restart, which is 0.5 %.
    const int roll = random_.Range(0, 200);
    if (roll < 130)
      TapButton(roll < 20 ? 2 : 1);
    else if (roll < 150)
      TapAnywhere();
    else if (roll < 195)
      Swipe();
    else if (roll < 199)
      Away();
    else
      Restart();
    // Often too soon for what it has set off to be over.
    driver_.Wait(random_.Range(0.f, random_.Value() < 0.5f ? 0.1f : 0.8f));
    Checks::WhilePlaying(driver_);
  }

  std::string LastMoves() const {
    std::string text;
    for (const std::string& move : moves_) text += "\n  " + move;
    return text;
  }

 private:
  void TapButton(int times) {
    const std::vector<Object*> buttons = Sight::LiveButtons();
    if (buttons.empty()) return Grope();
    lastButtonSeen_ = driver_.SecondsPlayed();
    const Object& button = *buttons[random_.Range(0, static_cast<int>(buttons.size()))];
    // Noted before it is carried out, as the other moves are, so a move that throws is the last
    // one in the report.
    Note(fmt::format("tap {}{}", button.Path(), times > 1 ? " twice" : ""));
    // Worked out once, because the first tap may move or remove the button. The second then lands
    // on whatever is there now.
    const Vec2 point = Driver::FromPixels(*Sight::TouchPoint(button));
    for (int tap = 0; tap < times; ++tap) driver_.TapAt(point);
  }

  // A screen without buttons may wait for a touch, but not for ever.
  void Grope() {
    // Counted in played time, so an absence or a restart's gap does not bring the limit closer.
    if (driver_.SecondsPlayed() - lastButtonSeen_ > kLongestBlockSeconds)
      throw Error("No button could be touched for {} s", kLongestBlockSeconds);
    random_.Value() < 0.5f ? TapAnywhere() : Swipe();
  }

  void TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap {:.3f} {:.3f}", point.x, point.y));
    driver_.TapAt(point);
  }

  void Swipe() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    Note(fmt::format("swipe {:.3f} {:.3f} {:.3f} {:.3f}", from.x, from.y, to.x, to.y));
    driver_.Swipe(from, to, random_.Range(0.05f, 0.4f));
  }

  void Away() {
    const double seconds = AnyAbsence();
    Note(fmt::format("away {}", seconds));
    driver_.Away(seconds);
  }

  void Restart() {
    const double seconds = AnyAbsence();
    Note(fmt::format("restart {}", seconds));
    driver_.Restart(seconds);
  }

  // Below the corner that opens the developer tools.
  Vec2 AnyPoint() { return {random_.Value(), random_.Range(0.04f, 1.f)}; }
  // From a second to a day, a short one as likely as a long one.
  double AnyAbsence() { return std::round(std::pow(86'400.0, random_.Fraction())); }

  void Note(std::string move) {
    moves_.push_back(std::move(move));
    if (moves_.size() > kMovesRemembered) moves_.pop_front();
  }

  Driver& driver_;
  RandomGenerator random_;
  std::deque<std::string> moves_;
  // Reads driver_, so it has to be declared after it. Starting at the present time gives a first
  // screen without buttons the full limit.
  double lastButtonSeen_ = driver_.SecondsPlayed();
};

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
  Monkey monkey(driver);
  const double start = driver.SecondsPlayed();
  try {
    while (driver.SecondsPlayed() - start < seconds) {
      // Erasing the farm in the settings ends the game.
      if (driver.GetEngine().IsQuitRequested()) driver.Restart();
      monkey.Move();
    }
    Checks::AfterPlaying(driver);
  } catch (const std::exception& error) {
    throw Error("{}\nThe monkey's last moves, {:.0f} s in:{}", error.what(), driver.SecondsPlayed() - start,
                monkey.LastMoves());
  }
}

}  // namespace kivo
