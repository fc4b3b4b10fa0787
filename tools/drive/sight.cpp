/*
 * Works out what of the object tree can be seen and touched, from each object's corners on the
 * screen. Collect walks the active objects and keeps those of which something is left after the
 * screen's edges and the masks have cut them; the searches by name, by text and for live buttons
 * all filter that list. The overlap tests use the uncut, turned corners instead, and TouchPoint
 * casts rays at a few points of the part that shows. No result is kept between calls, so each one
 * sees the tree as it is at that moment.
 */
#include "drive/sight.h"

#include <array>
#include <ranges>

#include "core/singleton.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/drawable.h"
#include "engine/draw/image.h"
#include "engine/draw/mask.h"
#include "engine/input/handlers.h"
#include "engine/input/raycast.h"
#include "engine/object/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace kivo::Sight {
namespace {

constexpr float kFaint = 0.05f;
constexpr uint8_t kInk = 64;  // the alpha from which a pixel of a picture counts as drawn

// With a view from (-4, -8) of size 8 by 16 and a screen of 800 by 1600, the world's (0, 0) is
// half way along both sides and lands on (400, 800).
Vec2 WorldToScreen(Vec2 world) {
  const Rect view = Camera::ViewOf(Camera::Main());
  return (world - view.min) / view.Size() * Singleton<Screen>().Size();
}

// What hangs under a canvas does not go through the main camera; everything else does.
Vec2 OnScreen(const Object& object, Vec2 localPoint) {
  if (Canvas::RootOf(object)) return LocalToScreen(object, localPoint);
  return WorldToScreen(object.ToWorld(localPoint));
}

// The corners go round the rectangle. Inside and Separated take neighbours in the array as the
// ends of a side, so this order must be kept.
template <class ToScreen>
std::array<Vec2, 4> Corners(const Rect& rect, ToScreen toScreen) {
  return {toScreen(rect.min), toScreen({rect.max.x, rect.min.y}), toScreen(rect.max),
          toScreen({rect.min.x, rect.max.y})};
}

std::array<Vec2, 4> CornersOnScreen(const Object& object, const Rect& local) {
  return Corners(local, [&](Vec2 point) { return OnScreen(object, point); });
}

std::array<Vec2, 4> ScreenCorners(const Object& object) {
  return CornersOnScreen(object, object.FindRectangle() ? object.FindRectangle()->LocalRect() : Rect());
}

// Where a text's lines are drawn: within its box or beyond it, where a text that cannot shrink further runs out or its
// letters rise in an arch. Without their outline, which a notice kept clear of a button may graze.
std::optional<Rect> LinesOf(const Object& object) {
  const Text* const text = object.Find<Text>();
  return text && text->IsEnabled() ? text->LineBounds() : std::nullopt;
}

// What a player sees of an object: of a text its lines, of a thing on the board, which has no rectangle, what its
// sprites are drawn over.
std::array<Vec2, 4> CoveredCorners(const Object& object) {
  if (const std::optional<Rect> lines = LinesOf(object)) return CornersOnScreen(object, *lines);
  if (object.FindRectangle() || Canvas::RootOf(object)) return ScreenCorners(object);
  // These bounds are in world space already, so only the camera is applied to them, not the
  // object's own transform.
  const std::optional<Rect> drawn = VisualBounds(object);
  return drawn ? Corners(*drawn, WorldToScreen) : ScreenCorners(object);
}

// Where an undistorted picture is drawn, in screen pixels: a turned hand covers far less than its box.
std::vector<Vec2> InkOf(const Object& object) {
  const Image* const image = object.Find<Image>();
  // The empty list means "no answer from the pixels": OverlapAsDrawn then lets the corners alone
  // decide.
  if (!image || !image->IsEnabled() || !image->KeepsAspect() || !image->GetSprite()) return {};
  const Bitmap pixels = image->GetSprite().Rasterise(1);
  const Rect shown = *image->LocalBounds();
  std::vector<Vec2> ink;
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      if (pixels.At(x, y).a < kInk) continue;
      // Takes the middle of the pixel: in a 4 by 4 bitmap the first one, at the top left, becomes
      // (0.125, 0.875).
      const Vec2 fraction{(x + .5f) / pixels.Width(), 1 - (y + .5f) / pixels.Height()};  // rows run downwards
      ink.push_back(OnScreen(object, shown.PointAt(fraction)));
    }
  }
  return ink;
}

// The cross product tells on which side of an edge the point lies; inside, it is the same side for
// all four. Either side will do, as a mirrored object has its corners the other way round. For a
// square from (0, 0) to (10, 10), the point (15, 5) gives 50 at the bottom edge and -50 at the
// right one, so it is outside. A point on an edge gives 0, counts for neither side and is inside.
bool Inside(const std::array<Vec2, 4>& corners, Vec2 point) {
  int left = 0, right = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 side = corners[(i + 1) % corners.size()] - corners[i], toPoint = point - corners[i];
    const float cross = side.x * toPoint.y - side.y * toPoint.x;
    left += cross > 0;
    right += cross < 0;
  }
  return left == 0 || right == 0;
}

Rect Around(const std::array<Vec2, 4>& corners) {
  // Begins at a corner and not at an empty rectangle, which would draw the origin into the bounds.
  Rect bounds{corners[0], corners[0]};
  for (const Vec2& corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  return bounds;
}

// Around all four corners, for a turned object.
Rect ScreenRect(const Object& object) { return Around(ScreenCorners(object)); }

// Cut by the screen's edges and by the masks above the object.
Rect Unmasked(const Object& object, Rect rect) {
  rect = rect.Intersection({{0, 0}, Singleton<Screen>().Size()});
  // Begins at the parent, so an object's own mask does not cut the object itself. A turned mask
  // cuts by the upright box around it.
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (above->Find<Mask>()) rect = rect.Intersection(ScreenRect(*above));
  }
  return rect;
}

// Whether some side of one of the two shapes has all of the other on its outside.
bool Separated(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
  // Projects both shapes onto the normal of each side of the first; a gap between the two ranges
  // separates them. Only a's sides are tried, so Overlap has to ask both ways round.
  for (size_t i = 0; i < a.size(); ++i) {
    const Vec2 side = a[(i + 1) % a.size()] - a[i];
    const Vec2 normal{side.y, -side.x};
    const auto [aLow, aHigh] =
        std::ranges::minmax(a | std::views::transform([&](Vec2 p) { return glm::dot(p, normal); }));
    const auto [bLow, bHigh] =
        std::ranges::minmax(b | std::views::transform([&](Vec2 p) { return glm::dot(p, normal); }));
    // Shapes that merely touch are separated: squares over x 0 to 10 and 10 to 20 give ranges 0 to
    // 100 and 100 to 200. So is a shape shrunk to a point, since its sides have no length and all
    // projections are 0.
    if (aHigh <= bLow || bHigh <= aLow) return true;
  }
  return false;
}

void Collect(Object& object, std::vector<Object*>& visible) {
  const CanvasGroup* const group = object.Find<CanvasGroup>();
  // Returns before the children, so a switched off, faded or flattened object hides all that is
  // below it.
  if (!object.IsActive() || (group && group->Alpha() < kFaint) || object.LocalToWorld().Determinant() == 0) return;
  // A rectangle cut away entirely comes out with a negative size. Zero must pass, or objects
  // without a rectangle, which are a mere point here, would be lost.
  if (const Vec2 size = ShownRect(object).Size(); size.x >= 0 && size.y >= 0) visible.push_back(&object);
  // Done even when the object itself is out of sight, as a child may lie outside its parent's box.
  for (Object* child : object.Children()) Collect(*child, visible);
}

// The slashes make whole names match: "Button" does not find "ShopButton". For "Chest//Buy" the
// path must end with "/Buy" and have "/Chest/" somewhere in it, so "/Shop/Chest/Row/Buy" matches,
// and so does "/Shop/Chest/Buy".
bool Matches(const Object& object, std::string_view pattern) {
  const std::string path = '/' + object.Path();
  const size_t gap = pattern.find("//");
  if (gap == std::string_view::npos) return path.ends_with(fmt::format("/{}", pattern));
  return path.ends_with(pattern.substr(gap + 1)) &&
         path.find(fmt::format("/{}/", pattern.substr(0, gap))) != std::string::npos;
}

std::string TextOf(const Object& object) {
  const Text* const text = object.Find<Text>();
  return text && text->IsEnabled() ? text->PlainText() : "";
}

std::string DescribeLine(const Object& object) {
  const Vec2 screen = Singleton<Screen>().Size();
  // Not cut by the screen or by masks, so the fractions printed may lie outside 0 to 1. The height
  // is turned round to count from the top.
  const Rect rect = ScreenRect(object);
  std::string line =
      fmt::format("{} [{:.2f} {:.2f}", object.Name(), rect.Center().x / screen.x, 1 - rect.Center().y / screen.y);
  line +=
      object.FindRectangle() ? fmt::format(" {:.2f}x{:.2f}]", rect.Size().x / screen.x, rect.Size().y / screen.y) : "]";
  // Written as a JSON string, so a line break in the text is escaped and the object keeps to one
  // line.
  if (const std::string text = TextOf(object); !text.empty()) line += ' ' + Json(text).Dump();
  if (const Button* button = object.Find<Button>()) {
    line += !button->IsInteractable() ? " (button, off)" : TouchPoint(object) ? " (button)" : " (button, covered)";
  }
  return line;
}

}  // namespace

std::vector<Object*> VisibleObjects() {
  std::vector<Object*> visible;
  for (Object* root : Object::Roots()) Collect(*root, visible);
  return visible;
}

std::vector<Object*> Named(std::string_view path) {
  std::vector<Object*> found = VisibleObjects();
  // Comparing the name first spares most objects the building of a path. It is only a first sieve:
  // an object named "Button" passes it for "ShopButton" and is then refused by Matches.
  std::erase_if(found,
                [&](const Object* object) { return !path.ends_with(object->Name()) || !Matches(*object, path); });
  return found;
}

std::vector<Object*> WithText(std::string_view text) {
  std::vector<Object*> found = VisibleObjects();
  std::erase_if(found, [&](const Object* object) { return TextOf(*object).find(text) == std::string::npos; });
  std::ranges::stable_partition(found, [&](const Object* object) { return TextOf(*object) == text; });
  return found;
}

Rect ShownRect(const Object& object) { return Unmasked(object, ScreenRect(object)); }

Rect DrawnRect(const Object& object) {
  const std::optional<Rect> lines = LinesOf(object);
  return lines ? Unmasked(object, Around(CornersOnScreen(object, *lines))) : ShownRect(object);
}

bool Overlap(const Object& a, const Object& b) {
  const std::array<Vec2, 4> aCorners = CoveredCorners(a), bCorners = CoveredCorners(b);
  return !Separated(aCorners, bCorners) && !Separated(bCorners, aCorners);
}

bool OverlapAsDrawn(const Object& a, const Object& b) {
  if (!Overlap(a, b)) return false;
  // Each of the two is the picture once. One whose drawn pixels all miss the other's corners is
  // enough to call them apart.
  for (const auto& [picture, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    const std::array<Vec2, 4> corners = CoveredCorners(*other);
    const std::vector<Vec2> ink = InkOf(*picture);
    if (!ink.empty() && std::ranges::none_of(ink, [&](Vec2 point) { return Inside(corners, point); })) return false;
  }
  return true;
}

std::optional<Vec2> TouchPoint(const Object& object) {
  const Rect shown = ShownRect(object);
  // The handler that a touch on the object would go to, so that a label counts as reachable when
  // the ray meets another part of the same button.
  const Object* const control = FindHandling<IPointerHandler>(const_cast<Object*>(&object), [](auto&) { return true; });
  // The middle first, then a fifth in from each edge, for a control whose middle is covered. The
  // fractions are of the part that shows, so an object half behind a mask is tried on its open
  // half.
  for (const Vec2& fraction : {Vec2(.5, .5), Vec2(.5, .2), Vec2(.5, .8), Vec2(.2, .5), Vec2(.8, .5)}) {
    const Vec2 point = shown.PointAt(fraction);
    Object* const hit = Raycast(point);
    if (!hit && !object.FindRectangle()) return point;  // a thing on the board
    const Object* const handler = FindHandling<IPointerHandler>(hit, [](auto&) { return true; });
    if (hit && (hit->IsWithin(object) || (control && handler == control))) return point;
  }
  return std::nullopt;
}

bool IsLiveButton(const Object& object) {
  const Button* const button = object.Find<Button>();
  if (!button || !button->IsInteractable()) return false;
  const std::string path = object.Path();
  // The touch test stands last because it may cast five rays.
  return path.find("Console") == std::string::npos && path.find("Debug") == std::string::npos && TouchPoint(object);
}

std::vector<Object*> LiveButtons() {
  std::vector<Object*> found = VisibleObjects();
  std::erase_if(found, [](const Object* object) { return !IsLiveButton(*object); });
  return found;
}

std::string DescribeTree(std::string_view below) {
  const std::vector<Object*> tops = below.empty() ? std::vector<Object*>() : Named(below);
  std::string text;
  for (const Object* object : VisibleObjects()) {
    // A name that finds nothing leaves no tops, and so an empty description; only an empty name
    // lists everything.
    if (!below.empty() && std::ranges::none_of(tops, [&](const Object* top) { return object->IsWithin(*top); }))
      continue;
    // One space for each ancestor, listed or not, so the depth stays true where a parent is out of
    // sight.
    for (const Object* above = object->Parent(); above; above = above->Parent()) text += ' ';
    text += DescribeLine(*object) + '\n';
  }
  return text;
}

}  // namespace kivo::Sight
