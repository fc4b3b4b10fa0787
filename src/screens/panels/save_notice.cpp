#include "screens/panels/save_notice.h"

#include "core/singleton.h"
#include "core/string_utils.h"
#include "engine/object/rect_transform.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "frame/save/save_health.h"
#include "ui/binding/widget_binders.h"
#include "ui/flying/flying_texts.h"

namespace kivo {
namespace {

// Where a path starts, such as /home/player, is kept as far as it goes within so many characters.
constexpr size_t kStartKept = 18;
constexpr std::string_view kLeftOut = "\u2026";

std::string Joined(const std::vector<std::string_view>& names, size_t begin, size_t end) {
  std::string joined;
  for (size_t i = begin; i < end; ++i)
    fmt::format_to(std::back_inserter(joined), "{}{}", i > begin ? "/" : "", names[i]);
  return joined;
}

}  // namespace

std::string ShortenedPath(const std::string& path, const std::function<bool(const std::string&)>& fits) {
  const std::vector<std::string_view> names = Split(path, '/');
  const size_t folder = names.size() < 2 ? 0 : names.size() - 2;  // the file's own, kept whole with the file's name
  if (fits(path) || folder < 2) return path;
  size_t start = 1;  // the names kept where the path starts
  while (start + 1 < folder && Joined(names, 0, start + 1).size() <= kStartKept) ++start;
  const auto without = [&](size_t begin, size_t end) {  // the names from `begin` to `end` left out
    return fmt::format("{}/{}/{}", Joined(names, 0, begin), kLeftOut, Joined(names, end, names.size()));
  };
  std::string shortened;
  for (size_t end = start + 1; end <= folder; ++end) {
    if (fits(shortened = without(start, end))) return shortened;
  }
  return start > 1 ? without(1, folder) : shortened;
}

void SaveNoticeViewModel::Describe(Class<SaveNoticeViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Field("sentence", &SaveNoticeViewModel::sentence_);
  c.Field("message", &SaveNoticeViewModel::message_);
  c.Field("mostLines", &SaveNoticeViewModel::mostLines_);
  c.Property("IsShown", &SaveNoticeViewModel::IsShown);
  c.Property("Message", &SaveNoticeViewModel::Message);
}

void SaveNoticeViewModel::Initialize(const Value& /*arg*/) {
  Destroy();
  // Shown first, so that the message is measured in its banner as laid out.
  Singleton<SaveHealth>().FailureChanged.Connect(*this, [this] { OnPropertyChanged("IsShown", "Message"); });
  OnPropertyChanged("IsShown", "Message");
}

void SaveNoticeViewModel::Destroy() {
  if (SaveHealth* health = FindSingleton<SaveHealth>()) health->FailureChanged.Disconnect(*this);
}

bool SaveNoticeViewModel::IsShown() const {
  const SaveHealth* health = FindSingleton<SaveHealth>();
  return health && !health->Failure().empty();
}

std::string SaveNoticeViewModel::Message() const {
  const SaveHealth* health = FindSingleton<SaveHealth>();
  if (!health || health->Failure().empty()) return {};
  const std::string file = health->File().string();
  const auto told = [&](const std::string& path) {
    return FormatBoundText(sentence_,
                           {Value(file.empty() ? health->Failure() : ReplaceAll(health->Failure(), file, path))});
  };
  if (file.empty()) return told(file);
  Layout::RebuildNow(Owner());
  return told(ShortenedPath(file, [&](const std::string& path) { return Fits(told(path)); }));
}

bool SaveNoticeViewModel::Fits(const std::string& message) const {
  return message_->LineCount(message, message_->Rectangle().Size().x) <= mostLines_;
}

void SaveNoticePlace::Place::Describe(Class<Place>& c) {
  c.Field("atBottom", &Place::atBottom);
  c.Field("gap", &Place::gap);
}

void SaveNoticePlace::Describe(Class<SaveNoticePlace>& c) {
  c.Field("banner", &SaveNoticePlace::banner_);
  c.Field("places", &SaveNoticePlace::places_);
}

void SaveNoticePlace::OnLateUpdate() {
  if (!banner_->IsActiveInHierarchy() || places_.empty()) return;
  const std::vector<FlyingTextObstacle::Shown> shown = FlyingTextObstacle::ShownIn(Owner());
  const Rect screen = Owner().Rectangle().LocalRect();
  const Vec2 size = banner_->Rectangle().Size();
  // How much of the titles, and then of the close buttons, the banner covers in a place.
  const auto covered = [&](const Place& place) {
    const float middle = place.atBottom ? screen.min.y + place.gap + size.y / 2 : screen.max.y - place.gap - size.y / 2;
    const Rect there = Rect::Around({screen.Center().x, middle}, size);
    std::pair<float, float> areas;
    for (const auto& [rect, button] : shown) {
      if (!there.Overlaps(rect)) continue;
      const Vec2 common = there.Intersection(rect).Size();
      (button ? areas.second : areas.first) += common.x * common.y;
    }
    return areas;
  };
  const auto best = std::ranges::min_element(places_, {}, covered);
  const size_t chosen = static_cast<size_t>(best - places_.begin());
  if (std::exchange(placed_, chosen) == chosen) return;
  const Place& place = places_[chosen];
  const Vec2 edge(0.5f, place.atBottom ? 0 : 1);
  RectTransform& banner = banner_->Rectangle();
  banner.SetAnchors(edge, edge);
  banner.SetPivot(edge);
  banner.SetAnchoredPosition({0, place.atBottom ? place.gap : -place.gap});
}

}  // namespace kivo
