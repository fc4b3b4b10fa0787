/*
 * Draws and measures a label from two results worked out on demand: the characters parsed from the
 * text, and their layout in the object's rectangle. Setters that alter what is parsed or the
 * preferred size call Invalidate, while the rest of the format is compared at the next Layout
 * call. Painting first asks for the bounds, which brings both results up to date, and then reads
 * them directly. Poses are kept apart and applied only when drawing or bounding, so they never
 * move the lines.
 */
#include "engine/text/text.h"

#include <limits>

#include "core/singleton.h"
#include "engine/draw/painter.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace kivo {
namespace {

constexpr Color kInk = Color::Rgb(0x4A2F23);
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// The typeface has no heavier cut, so bold is a thin stroke in the text's own colour. In ems.
constexpr float kBoldStroke = 0.022f;

}  // namespace

Text::Text() : outlineColor_(kInk) {
  SetColor(kInk);
  SetRaycastTarget(false);
}

void Text::Describe(Class<Text>& c) {
  c.Base<Graphic>();
  c.Field("text", &Text::GetText, &Text::SetText);
  c.Field("fontSize", &Text::FontSize, &Text::SetFontSize);
  c.Field("richText", &Text::richText_, &Text::Invalidate);
  // No callback is needed here: alignment and shrinking are part of the format that Layout
  // compares, and the preferred size does not depend on them.
  c.Field("align", &Text::align_);
  c.Field("verticalAlign", &Text::verticalAlign_);
  c.Field("wrap", &Text::wrap_, &Text::Invalidate);
  c.Field("shrinkToFit", &Text::shrinkToFit_);
  c.Field("minFontSize", &Text::minFontSize_);
  c.Field("lineSpacing", &Text::lineSpacing_, &Text::Invalidate);
  c.Field("fixedPitch", &Text::fixedPitch_, &Text::Invalidate);
  c.Field("outline", &Text::outline_);
  c.Field("outlineColor", &Text::outlineColor_);
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

void Text::SetFontSize(float size) {
  // Kept at 1 or more, because Layout divides by it.
  size = std::max(1.f, size);
  if (std::exchange(fontSize_, size) != size) Invalidate();
}

void Text::SetRichText(bool rich) {
  if (std::exchange(richText_, rich) != rich) Invalidate();
}

void Text::SetWrap(bool wrap) {
  if (std::exchange(wrap_, wrap) != wrap) Invalidate();
}

void Text::Invalidate() {
  parsed_ = false;
  // The format does not hold the text, so without the reset a new text in the same box would keep
  // the old placement.
  arrangedFor_.reset();
  NotifyPreferredSize();
}

const std::vector<StyledCharacter>& Text::Characters() const {
  if (!parsed_) (richText_ ? ParseRichText : ParsePlainText)(text_, fontSize_, characters_);
  parsed_ = true;
  return characters_;
}

const TextLayout& Text::Layout() const {
  // The enum values 0, 1 and 2 are halved to 0, 0.5 and 1. A least size of 20 with a font size of
  // 40 lets the text shrink to 0.5; a least size above the font size gives more than 1, which
  // turns shrinking off.
  const TextFormat format = {
      .box = Rectangle().Size(),
      .alignment = Vec2(static_cast<int>(align_), static_cast<int>(verticalAlign_)) / 2.f,
      .wrap = wrap_,
      .lineSpacing = lineSpacing_,
      .smallestScale = shrinkToFit_ ? std::max(minFontSize_, 1.f) / fontSize_ : 1,
      .fixedPitch = fixedPitch_,
  };
  if (arrangedFor_ != format) layout_.Arrange(Characters(), format);
  arrangedFor_ = format;
  return layout_;
}

std::string Text::PlainText() const {
  std::string plain;
  for (const StyledCharacter& character : Characters()) {
    if (!character.sprite) Utf8::Append(plain, character.code);
  }
  return plain;
}

Rect Text::CharacterBox(int index) const {
  return At(Layout().Characters(), index, "The text").Box().Moved(Rectangle().LocalRect().min);
}

CharacterPose& Text::Pose(int index) {
  if (index >= std::ssize(poses_)) poses_.resize(index + 1);
  return At(poses_, index, "The list of character poses");
}

int Text::LineCount(std::string_view text, float width) const {
  // Parsed into a list of its own, so that the label's characters and layout stay as they are.
  std::vector<StyledCharacter> characters;
  (richText_ ? ParseRichText : ParsePlainText)(text, fontSize_, characters);
  return TextLayout::LineCount(characters, wrap_ && width > 0 ? width : kUnlimited, fixedPitch_);
}

float Text::PreferredWidth() const {
  return TextLayout::Measure(Characters(), kUnlimited, lineSpacing_, fixedPitch_).x;
}

float Text::PreferredHeight(float width) const {
  return TextLayout::Measure(Characters(), wrap_ && width > 0 ? width : kUnlimited, lineSpacing_, fixedPitch_).y;
}

std::optional<Rect> Text::LineBounds() const {
  if (Characters().empty()) return std::nullopt;
  std::optional<Rect> lines;
  if (!poses_.empty()) {  // each letter as drawn, moved, turned and scaled about its middle
    for (size_t i = 0; i < characters_.size(); ++i) {
      // InkOf comes first because it calls Layout; PoseTransform reads the layout as it stands.
      const std::optional<Rect> ink = InkOf(i);
      if (!ink) continue;
      const Rect drawn = PoseTransform(i).Bounds(*ink);
      lines = lines ? lines->Union(drawn) : drawn;
    }
  }
  // Without poses, or when no posed character has ink, the layout's box stands in. Layout runs in
  // either case, since the argument of value_or is always evaluated, and Paint depends on that.
  return lines.value_or(Layout().Bounds()).Moved(Rectangle().LocalRect().min);
}

// Where the character is drawn, before its pose: of a letter its glyph's ink, of an inline sprite its box.
std::optional<Rect> Text::InkOf(size_t index) const {
  const StyledCharacter& character = characters_[index];
  const PlacedCharacter& place = Layout().Characters()[index];
  if (character.sprite) return place.Box();
  if (character.code <= ' ') return std::nullopt;
  const std::optional<Rect>& ink = Singleton<Font>().Ink(character.code);
  if (!ink) return std::nullopt;
  const Vec2 pen = place.pen + Vec2(place.glyphInset, 0);
  return Rect{pen + ink->min * place.glyphSize, pen + ink->max * place.glyphSize};
}

std::optional<Rect> Text::LocalBounds() const {
  const std::optional<Rect> lines = LineBounds();
  if (!lines) return std::nullopt;
  return Rect{lines->min - outline_, lines->max + outline_};
}

void Text::Paint(Painter& painter) const {
  const std::optional<Rect> bounds = LocalBounds();
  if (!bounds || Alpha() <= 0 || (poses_.empty() && !painter.Sees(*bounds))) return;
  const Affine boxToWorld = Owner().LocalToWorld() * Affine{.origin = Rectangle().LocalRect().min};
  painter.SetTransform(boxToWorld);
  // All outlines go first, so that none covers the letter before it.
  for (const Pass pass : {Pass::Outline, Pass::Face}) {
    if (pass == Pass::Outline && outline_ <= 0) continue;
    for (size_t i = 0; i < characters_.size(); ++i) {
      if (characters_[i].code <= ' ') continue;
      // Set for each character, also past the end of the poses, where the plain transform clears
      // the pose of the one before.
      if (!poses_.empty()) painter.SetTransform(boxToWorld * PoseTransform(i));
      PaintCharacter(painter, i, pass);
    }
  }
}

Affine Text::PoseTransform(size_t index) const {
  if (index >= poses_.size()) return {};
  const CharacterPose& pose = poses_[index];
  const Vec2 middle = layout_.Characters()[index].Box().Center();
  // Read from right to left: the middle goes to the origin, is scaled and turned there, then moved
  // out again. A middle of (50, 20) with an offset of (0, 10) ends at (50, 30).
  return Affine::From(middle + pose.offset, pose.rotation, Vec2(pose.scale)) * Affine{.origin = -middle};
}

void Text::PaintCharacter(Painter& painter, size_t index, Pass pass) const {
  const StyledCharacter& character = characters_[index];
  const PlacedCharacter& place = layout_.Characters()[index];
  if (character.sprite) {
    if (pass == Pass::Outline) return;
    // Scaled by height with the proportions kept: a 100 by 50 sprite at size 40 is 46 high and 92
    // wide.
    const Vec2 size = character.sprite.Size() * (place.size * TextLayout::kSpriteHeight / character.sprite.Size().y);
    return painter.Draw({character.sprite, Rect::Around(place.Box().Center(), size), Color().WithAlpha(Alpha())});
  }
  const Color fade = Color().WithAlpha(Alpha());
  const float bold = character.bold ? place.size * kBoldStroke : 0;
  const Vec2 pen = place.pen + Vec2(place.glyphInset, 0);
  // The outline shrinks with the text, so 6 at a scale of 0.5 is drawn as 3; a bold letter adds
  // its own stroke so that the rim stays as wide.
  if (pass == Pass::Outline) {
    return painter.DrawGlyph(character.code, pen, place.glyphSize, outline_ * layout_.Scale() + bold,
                             outlineColor_ * fade);
  }
  const Color color = character.color ? *character.color * fade : GetColor();
  if (character.bold) painter.DrawGlyph(character.code, pen, place.glyphSize, bold, color);
  painter.DrawGlyph(character.code, pen, place.glyphSize, 0, color);
}

}  // namespace kivo
