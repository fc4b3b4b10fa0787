/*
 * Flies texts and keeps notices readable. TextFlyingObject corrects its start once, sideways in
 * KeptOnScreen and downwards in KeptBelowObstacles, then follows its movement and alpha curves;
 * ShownIn measures the obstacles in the space of the text's parent. ScoreFlyingObject flies from
 * start to end at a given speed, while NewAreaTextFlyingObject stays in place and poses its
 * letters with tweens. All three call Reach as their last step.
 */
#include "ui/flying/flying_texts.h"

#include "engine/draw/canvas.h"
#include "engine/draw/canvas_group.h"
#include "engine/motion/tween.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/framework/ui_popup_layer.h"

namespace kivo {
namespace {

constexpr float kLetterDelay = 0.05f;
constexpr float kLetterInDuration = 0.7f;
constexpr float kLetterOutDuration = 0.4f;

void SpringLettersIn(Text& text) {
  // Tweens left from an earlier flight of a pooled text would go on posing the letters.
  Tweens::KillAll(text);
  for (int i = 0; i < text.CharacterCount(); ++i) {
    // Hides the letter until its delay is over: the one at index 10 starts after 0.5 seconds and
    // has settled after 1.2.
    text.Pose(i) = {.offset = {0, -1}, .scale = 0};
    Tweens::Number(text, -1, 0, kLetterInDuration, [&text, i](float y) { text.Pose(i).offset.y = y; })
        .Ease(Tweens::ElasticOut(1, 0.6f))
        .Delay(kLetterDelay * i);
    Tweens::Number(text, 0, 1, kLetterInDuration, [&text, i](float scale) { text.Pose(i).scale = scale; })
        .Ease(Tweens::ElasticOut(2, 0.6f))
        .Delay(kLetterDelay * i);
  }
}

void ShrinkLettersOut(Text& text) {
  for (int i = 0; i < text.CharacterCount(); ++i) {
    Tweens::Number(text, 1, 0, kLetterOutDuration, [&text, i](float scale) { text.Pose(i).scale = scale; })
        .Ease(Tweens::BackIn(2))
        .Delay(kLetterDelay * i);
  }
}

// A popup under another's backdrop can be neither read well nor touched: what it shows may be covered.
bool IsReachable(const Object& object) {
  const IUIPopup* const popup = object.FindInParents<IUIPopup>();
  const UIPopupLayer* const layer = popup ? popup->Owner().FindInParents<UIPopupLayer>() : nullptr;
  return !layer || layer->IsReachable(*popup);
}

}  // namespace

void TextFlyingObject::Describe(Class<TextFlyingObject>& c) {
  c.Base<FlyingObjectBase>();
  c.Field("text", &TextFlyingObject::text_);
  c.Field("canvasGroup", &TextFlyingObject::canvasGroup_);
  c.Field("movementScale", &TextFlyingObject::movementScale_);
  c.Field("movementCurve", &TextFlyingObject::movementCurve_);
  c.Field("alphaCurve", &TextFlyingObject::alphaCurve_);
}

Routine TextFlyingObject::Fly(TextFlyingObjectData& data) {
  text_->SetText(data.text);
  const Vec2 start = KeptBelowObstacles(KeptOnScreen(data.StartCanvasPosition));
  const float duration = std::max(movementCurve_.Duration(), alphaCurve_.Duration());
  co_await During(duration, [&](float t) {
    // The curves are keyed in seconds, so the fraction is turned back into time.
    Owner().SetLocalPosition(start + Vec2(0, movementCurve_.Evaluate(t * duration) * movementScale_));
    canvasGroup_->SetAlpha(alphaCurve_.Evaluate(t * duration));
  });
  Reach();
}

// What the text takes of its box, which may not be laid out yet.
Vec2 TextFlyingObject::ShownSize() const {
  const float width = std::min(text_->PreferredWidth(), text_->Rectangle().Size().x);
  // The height is asked for at the capped width: a text that prefers 500 in a box 300 wide is
  // measured wrapped to 300.
  return {width, std::min(text_->PreferredHeight(width), text_->Rectangle().Size().y)};
}

// A notice at a button on the screen's edge would be cut in half.
Vec2 TextFlyingObject::KeptOnScreen(Vec2 position) const {
  constexpr float kMargin = 24;
  // Positions count from the parent's centre. With a parent 1000 wide and a text of 400, room is
  // 276, so x 450 becomes 276; a text too wide for its parent gets room 0 and is centred.
  const float room = std::max(0.f, (Owner().Parent()->Rectangle().Size().x - ShownSize().x) / 2 - kMargin);
  return {std::clamp(position.x, -room, room), position.y};
}

// A notice at a button near a popup's top would rise over its title and close button: it starts lower instead, by
// as much as it must, so that it still begins at the tap wherever there is room.
Vec2 TextFlyingObject::KeptBelowObstacles(Vec2 position) const {
  constexpr float kGap = 12;
  const Vec2 half = ShownSize() / 2.f;
  const float end = movementCurve_.Evaluate(movementCurve_.Duration()) * movementScale_;
  const float rise = std::max({0.f, movementCurve_.Evaluate(0) * movementScale_, end});  // a sinking one rises 0
  for (const auto& [seen, button] : FlyingTextObstacle::ShownIn(*Owner().Parent())) {
    // Built anew for each obstacle, since an earlier one may have lowered the start. With rise
    // 150, half height 30 and an obstacle whose bottom is at 400, the start drops to 208 and the
    // path tops out at 388, the gap of 12 below it.
    const Rect path{position - half, position + Vec2(0, rise) + half};
    if (seen.max.y > position.y && path.Overlaps(seen)) position.y = seen.min.y - kGap - rise - half.y;
  }
  return position;
}

std::vector<FlyingTextObstacle::Shown> FlyingTextObstacle::ShownIn(const Object& space) {
  std::vector<Shown> shown;
  const Canvas* const root = Canvas::RootOf(space);
  if (!root) return shown;
  const Affine toSpace = space.LocalToWorld().Inverse();
  for (FlyingTextObstacle* obstacle : root->Owner().FindAllInChildren<FlyingTextObstacle>()) {
    Object& owner = obstacle->Owner();
    if (!IsReachable(owner)) continue;
    Rect world = owner.Rectangle().WorldRect();
    for (const Text* text : owner.FindAllInChildren<Text>()) {
      const std::optional<Rect> lines = text->IsEnabled() ? text->LineBounds() : std::nullopt;
      // Lines can run out of their box, so they count towards the area to keep clear.
      if (lines) world = world.Union(text->Owner().LocalToWorld().Bounds(*lines));
    }
    shown.push_back({toSpace.Bounds(world), owner.Find<Button>() != nullptr});
  }
  return shown;
}

void ScoreFlyingObject::Describe(Class<ScoreFlyingObject>& c) {
  c.Base<FlyingObjectBase>();
  c.Field("text", &ScoreFlyingObject::text_);
  c.Field("speed", &ScoreFlyingObject::speed_);
  c.Field("movementCurve", &ScoreFlyingObject::movementCurve_);
  c.Field("scaleCurve", &ScoreFlyingObject::scaleCurve_);
}

Routine ScoreFlyingObject::Fly(ScoreFlyingObjectData& data) {
  text_->SetText(std::to_string(data.score));
  // The duration is fixed at the start, 1200 units at speed 600 taking 2 seconds, but the end is
  // read from the record each frame, so a re-aimed flight bends to the new place. These curves run
  // over the fraction, not over seconds.
  co_await During(glm::distance(data.StartCanvasPosition, data.EndCanvasPosition) / speed_, [&](float t) {
    const float progress = movementCurve_.Evaluate(t);
    Owner().SetLocalPosition(LerpUnclamped(data.StartCanvasPosition, data.EndCanvasPosition, progress));
    Owner().SetLocalScale(scaleCurve_.Evaluate(t));
  });
  Reach();
}

void NewAreaTextFlyingObject::Describe(Class<NewAreaTextFlyingObject>& c) {
  c.Base<FlyingObjectBase>();
  c.Field("textGroup", &NewAreaTextFlyingObject::textGroup_);
  c.Field("canvasGroup", &NewAreaTextFlyingObject::canvasGroup_);
  c.Field("confetti", &NewAreaTextFlyingObject::confetti_);
}

Routine NewAreaTextFlyingObject::Fly(TextFlyingObjectData& data) {
  confetti_->SetActive(false);
  canvasGroup_->SetAlpha(0);
  co_await Seconds(0.3f);

  confetti_->SetActive(true);
  for (const Ref<Text>& text : textGroup_) {
    text->SetText(" New Area \n <size=170>" + data.text + "</size> ");
    SpringLettersIn(*text);
  }
  co_await EndOfFrame();

  canvasGroup_->SetAlpha(1);
  // The texts hold the same string, so the first speaks for them all, and there must be one. With
  // 20 characters the wait is 1.7 seconds, and the last letter settles at 1.65.
  const float stagger = kLetterDelay * At(textGroup_, 0, "textGroup")->CharacterCount();
  co_await Seconds(kLetterInDuration + stagger);

  for (const Ref<Text>& text : textGroup_) ShrinkLettersOut(*text);
  co_await Seconds(kLetterOutDuration + stagger);
  Reach();
}

}  // namespace kivo
