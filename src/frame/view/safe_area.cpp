/*
 * Fits panels to the part of the screen that notches and system bars leave free, by turning a
 * pixel rectangle into anchors. On waking, a panel applies the current area, starts a routine that
 * waits for the device to report a settled one, and follows screen resizes. It also joins a shared
 * list, through which RefreshSafeArea reaches it.
 */
#include "frame/view/safe_area.h"

#include "core/app_info.h"
#include "devtools/console/kivo_console.h"
#include "engine/object/rect_transform.h"
#include "engine/object/screen.h"
#include "engine/object/time.h"
#include "frame/util/dbg.h"

namespace kivo {
namespace {

struct Panels {
  std::vector<Ref<SafeArea>> safeAreas;
  std::string simulator;
};

// Some devices report the whole screen, or nothing, for their first moments.
bool IsSettled(const Screen& screen) {
  // A safe area that covers the whole screen never counts as settled, so a wait for this needs a
  // time limit.
  const Vec2 size = glm::trunc(screen.SafeArea().Size());
  return size != screen.Size() && size != Vec2(0) && !glm::any(glm::isnan(size));
}

std::string ToText(const Rect& r) {
  return fmt::format("(x:{}, y:{}, width:{}, height:{})", r.min.x, r.min.y, r.Size().x, r.Size().y);
}

// The parts of the screen outside the safe area: one strip for each covered edge.
std::vector<Rect> Cutouts(const Screen& screen) {
  const Vec2 size = screen.Size();
  const Rect safe = screen.SafeArea();
  std::vector<Rect> strips{
      {{0, 0}, {safe.min.x, size.y}}, {{0, 0}, {size.x, safe.min.y}}, {{safe.max.x, 0}, size}, {{0, safe.max.y}, size}};
  std::erase_if(strips, [](const Rect& strip) { return strip.Size().x <= 0 || strip.Size().y <= 0; });
  return strips;
}

}  // namespace

// Moves no panel by itself: call RefreshSafeArea afterwards to apply the new device at once.
void SafeArea::SetSimulator(std::string device) { Singleton<Panels>().simulator = std::move(device); }

void SafeArea::RefreshSafeArea() {
  // Loops over a copy, so a panel that joins the list meanwhile cannot invalidate the iteration.
  for (const Ref<SafeArea>& area : std::vector(Singleton<Panels>().safeAreas)) {
    if (!area) continue;
    Dbg::Log(area->Owner().Path());
    area->ApplySafeArea(area->GetSafeArea());
  }
}

void SafeArea::PrintSafeArea() {
  const Screen& screen = Singleton<Screen>();
  const std::vector<Rect> cutouts = Cutouts(screen);
  auto& console = KivoConsole::Logger();
  console.Log(fmt::format("Size: ({}, {})", screen.Size().x, screen.Size().y));
  console.Log(fmt::format("Safe Area: {}", ToText(screen.SafeArea())));
  console.Log(fmt::format("Cutout Count: {}", cutouts.size()));
  for (const Rect& cutout : cutouts) console.Log(fmt::format("Cutout: {}", ToText(cutout)));
}

Rect SafeArea::GetSafeArea() const {
  const Screen& screen = Singleton<Screen>();
  const std::string& simulator = Singleton<Panels>().simulator;
  if (simulator.empty() || !Singleton<AppInfo>().developerTools) return screen.SafeArea();

  const Vec2 size = screen.Size();
  const auto device = std::ranges::find(devices_, simulator, &SimData::device);
  // An unknown device name gives the whole screen, not the real safe area.
  if (device == devices_.end()) return {{0, 0}, size};
  // On a 1125 by 2436 screen the iPhoneX entry gives y from 34 / 812 * 2436 = 102 to 2304.
  const Rect& fractions = size.y > size.x ? device->portraitRect : device->landscapeRect;
  return {fractions.min * size, fractions.max * size};
}

void SafeArea::ApplySafeArea(const Rect& r) {
  lastSafeArea_ = r;
  const Vec2 size = Singleton<Screen>().Size();
  Owner().Rectangle().SetAnchors(r.min / size, r.max / size);
}

void SafeArea::Refresh() {
  if (const Rect area = GetSafeArea(); area != lastSafeArea_) ApplySafeArea(area);
}

void SafeArea::OnAwake() {
  Refresh();
  StartRoutine(RefreshOnceSettled());
  // Applied without comparing: the same pixel rectangle needs other anchors once the screen size
  // differs.
  Singleton<Screen>().resized.Connect(*this, [this] { ApplySafeArea(GetSafeArea()); });
  auto& safeAreas = Singleton<Panels>().safeAreas;
  std::erase(safeAreas, Ref<SafeArea>());
  safeAreas.emplace_back(this);
}

Routine SafeArea::RefreshOnceSettled() {
  co_await Seconds(0.5f);
  // Waits about one more second at most, then refreshes whether or not the area has settled.
  for (float timeOut = 1; !IsSettled(Singleton<Screen>()) && (timeOut -= Time::Delta()) > 0;) co_await NextFrame();
  Refresh();
}

}  // namespace kivo
