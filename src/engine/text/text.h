// A label: UTF-8 with the tags of rich_text.h, laid out in its object's rectangle. Unless told otherwise it is centred
// and dark brown, wraps, shrinks to fit, and lets touches through. It is laid out only when drawn or measured.
//
//   "Text": { "text": "<sprite name=\"gold\"> 120", "fontSize": 44, "color": "#FFFFFF", "outline": 6 }
#pragma once

#include "engine/draw/graphic.h"
#include "engine/text/text_layout.h"

namespace kivo {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Bottom, Middle, Top };

// Moves one character from its place in the layout, turning and scaling it about its middle.
struct CharacterPose {
  Vec2 offset{0, 0};
  float scale = 1;
  float rotation = 0;
};

class Text final : public Graphic {
 public:
  Text();
  static void Describe(Class<Text>& c);

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  std::string PlainText() const;  // as the player reads it: without tags and inline sprites
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  void SetRichText(bool rich);
  void SetAlign(TextAlign align) { align_ = align; }
  void SetWrap(bool wrap);
  void SetShrinkToFit(bool shrink) { shrinkToFit_ = shrink; }
  void SetOutlineColor(const Color& color) { outlineColor_ = color; }

  // Characters are counted with blanks, line breaks and inline sprites, and without tags.
  int CharacterCount() const { return static_cast<int>(Characters().size()); }
  // The character's place in the object's own space, before its pose. Throws when there is no such character.
  Rect CharacterBox(int index) const;
  // Any index has a pose, and keeps it when the text changes. The reference is good until the next call.
  CharacterPose& Pose(int index);
  void ResetPoses() { poses_.clear(); }

  // How many lines `text` would take in this label, unshrunk, when they wrap at `width`.
  int LineCount(std::string_view text, float width) const;
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  std::optional<Rect> LocalBounds() const override;  // with the outline
  // Where the lines are drawn, without their outline: within the box, or beyond it where they cannot shrink further.
  // Once characters are posed, the ink of the letters where their poses take it, as in an arch above the box.
  std::optional<Rect> LineBounds() const;
  void Paint(Painter& painter) const override;

 private:
  enum class Pass { Outline, Face };

  void Invalidate();
  const std::vector<StyledCharacter>& Characters() const;
  const TextLayout& Layout() const;
  Affine PoseTransform(size_t index) const;
  std::optional<Rect> InkOf(size_t index) const;
  void PaintCharacter(Painter& painter, size_t index, Pass pass) const;

  std::string text_;
  float fontSize_ = 40;
  bool richText_ = true;
  TextAlign align_ = TextAlign::Center;
  VerticalAlign verticalAlign_ = VerticalAlign::Middle;
  bool wrap_ = true;
  bool shrinkToFit_ = true;
  float minFontSize_ = 20;
  float lineSpacing_ = 1;
  bool fixedPitch_ = false;
  float outline_ = 0;  // its width at the full font size
  Color outlineColor_;
  std::vector<CharacterPose> poses_;

  mutable bool parsed_ = false;
  mutable std::vector<StyledCharacter> characters_;
  mutable std::optional<TextFormat> arrangedFor_;
  mutable TextLayout layout_;
};

}  // namespace kivo
