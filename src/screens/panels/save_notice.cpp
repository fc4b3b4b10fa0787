#include "screens/panels/save_notice.h"

#include "core/singleton.h"
#include "core/string_utils.h"
#include "engine/object/rect_transform.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/widgets/layout.h"
#include "frame/save/save_health.h"
#include "platform/data_folder.h"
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

// `path` with the home folder that holds it written as ~, as a shell shows it.
std::string WithHomeAsTilde(const std::string& path, std::string_view home) {
  while (home.ends_with('/')) home.remove_suffix(1);
  if (home.empty() || !path.starts_with(home) || path.size() <= home.size() + 1 || path[home.size()] != '/') {
    return path;
  }
  return "~" + path.substr(home.size());
}

using Letters = std::vector<std::string_view>;  // in UTF-8, each with the bytes that go with it

Letters LettersOf(std::string_view text) {
  Letters letters;
  for (std::string_view rest = text; !rest.empty();) {
    const char* const begin = rest.data();
    Utf8::Take(rest);
    letters.emplace_back(begin, rest.data());
  }
  return letters;
}

std::string Concatenated(const Letters& letters, size_t begin, size_t end) {
  std::string text;
  for (size_t i = begin; i < end; ++i) text += letters[i];
  return text;
}

// Where `letters`, kept from their start up to `end`, end instead: before a word that `end` would split, where a blank
// lies before it, and before the blanks there. One letter at least stays.
size_t EndOfWholeWords(const Letters& letters, size_t end) {
  const auto blank = [&](size_t i) { return letters[i] == " "; };
  if (end < letters.size() && !blank(end - 1) && !blank(end)) {
    size_t before = end - 1;
    while (before > 0 && !blank(before)) --before;
    if (before > 0) end = before;
  }
  while (end > 1 && blank(end - 1)) --end;
  return end;
}

// `name` with as few letters left out of its middle as make `fits` hold of it, two at least, so that the mark in their
// place leaves it shorter, and keeping one at either end; or `name` where it has too few to lose any. A word that the
// cut would split goes whole where another stays on its side.
std::string NameShortened(std::string_view name, const PathFits& fits) {
  const Letters letters = LettersOf(name);
  const Letters backwards(letters.rbegin(), letters.rend());
  std::string shortened(name);
  for (size_t kept = letters.size() - std::min<size_t>(letters.size(), 2); kept >= 2; --kept) {
    const size_t head = EndOfWholeWords(letters, (kept + 1) / 2);
    const size_t tail = letters.size() - EndOfWholeWords(backwards, kept / 2);
    shortened =
        fmt::format("{}{}{}", Concatenated(letters, 0, head), kLeftOut, Concatenated(letters, tail, letters.size()));
    if (fits(shortened)) break;
  }
  return shortened;
}

// The path of `names` with as few of the folders above the file's own, at `folder`, left out as make it fit, from
// the middle first, keeping as much of its start as it can; none where even the shortest does not fit.
std::optional<std::string> WithoutFolders(const std::vector<std::string_view>& names, size_t folder,
                                          const PathFits& fits) {
  if (folder < 2) return std::nullopt;
  const auto without = [&](size_t begin, size_t end) {  // the names from `begin` to `end` left out
    return fmt::format("{}/{}/{}", Joined(names, 0, begin), kLeftOut, Joined(names, end, names.size()));
  };
  size_t start = 1;  // the names kept where the path starts
  while (start + 1 < folder && Joined(names, 0, start + 1).size() <= kStartKept) ++start;
  for (size_t end = start + 1; end <= folder; ++end) {
    if (std::string shortened = without(start, end); fits(shortened)) return shortened;
  }
  while (start-- > 1) {  // then less of the start
    if (std::string shortened = without(start, folder); fits(shortened)) return shortened;
  }
  return std::nullopt;
}

}  // namespace

std::string ShortenedPath(const std::string& path, std::string_view home, const PathFits& fits) {
  if (fits(path)) return path;
  const std::string homed = WithHomeAsTilde(path, home);
  if (homed != path && fits(homed)) return homed;
  const std::vector<std::string_view> names = Split(homed, '/');
  const size_t folder = names.size() < 2 ? 0 : names.size() - 2;  // the file's own, kept with the file's name
  if (folder == 0) return homed;
  if (std::optional<std::string> shortened = WithoutFolders(names, folder, fits)) return *std::move(shortened);
  // The folder's own name is too long to fit beside the file's: it loses letters from its middle.
  const std::string before = folder >= 2 ? fmt::format("{}/{}/", names[0], kLeftOut) : Joined(names, 0, folder) + "/";
  const std::string after = "/" + std::string(names.back());
  return before + NameShortened(names[folder], [&](const std::string& name) { return fits(before + name + after); }) +
         after;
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
  return told(ShortenedPath(file, HomeFolder().string(), [&](const std::string& path) { return Fits(told(path)); }));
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
